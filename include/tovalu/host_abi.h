/* TovaluSTC: what a host needs to load the plug-in and exchange objects with
 * it.
 *
 * On 32-bit Windows every export uses the host's register convention: the first
 * three arguments in EAX, EDX, ECX, the rest pushed left to right, the callee
 * pops them, a Boolean comes back in AL. On Linux the same names use the C
 * convention.
 *
 * Strings are reference-counted 8-bit strings: a pointer to the first
 * character, the 32-bit length at -4, the reference count at -8 (-1 = a
 * constant that is never counted or freed), a zero byte after the last
 * character; the empty string is NULL.
 */
#ifndef TOVALU_HOST_ABI_H_
#define TOVALU_HOST_ABI_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__i386__) && defined(_WIN32)
#define TOVALU_REGISTER_CALL __attribute__((regparm(3)))
#else
#define TOVALU_REGISTER_CALL
#endif

/* The host's memory manager, handed over with ExportSetMemoryManager; every
 * string and string-list block that crosses the boundary then comes from it. */
typedef void*(TOVALU_REGISTER_CALL* TovaluGetMem)(int32_t size);
typedef int32_t(TOVALU_REGISTER_CALL* TovaluFreeMem)(
    void* block); /* 0 = done */
typedef void*(TOVALU_REGISTER_CALL* TovaluReallocMem)(void* block,
                                                      int32_t size);

/* The string-list object that the plug-in creates for the host (the URL list of
 * an open). It is one block from the shared memory manager; `items` is the
 * address of another block holding `capacity` 32-bit string addresses, of which
 * the first `count` are in use. A host that takes the object over frees each
 * string, the items block and the object itself. */
typedef struct TovaluStringList {
  uint32_t magic; /* TOVALU_STRING_LIST_MAGIC */
  int32_t count;
  int32_t capacity;
  uint32_t items;
} TovaluStringList;

#define TOVALU_STRING_LIST_MAGIC 0x314C5354u /* "TSL1" */

/* The exports' names. */
#define TOVALU_EXPORT_NAMES(X)                                                \
  X(ExportTovaluName)                                                         \
  X(ExportBaseVersion) X(ExportEditorInformation) X(ExportEIFromSettings)     \
      X(ExportOpenFile) X(ExportSaveToFile) X(ExportLoadSat) X(ExportSaveSat) \
          X(ExportCheckSat) X(ExportRead) X(ExportWrite) X(ConvertProcedure)  \
              X(SetDefaultChannelParams)

#ifdef __cplusplus
}
#endif

#endif /* TOVALU_HOST_ABI_H_ */
