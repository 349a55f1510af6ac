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

/* The host's progress window as the transfer exports use it. The eleventh
 * argument of ExportRead and ExportWrite is the address of a variable that
 * holds the address of this object, or NULL when there is no window. Each
 * function gets `context`; the status text is a zero-terminated 8-bit text.
 *
 * A window whose magic is TOVALU_PROGRESS_WINDOW_MAGIC_RESULT also has
 * `transfer_ended`, which the export calls once, as it ends, with the
 * transfer's result: 2 when it was done (read: the backup was opened or, for
 * a call with a file name, located; write: the set reached the stick whole),
 * 1 when the read failed, 0 when nothing was done (cancelled, no stick, or a
 * failure the user has been told of). An export that ends by an error does
 * not call it. With TOVALU_PROGRESS_WINDOW_MAGIC the field is not read. */
typedef struct TovaluProgressWindow {
  uint32_t magic;
  void* context;
  void(TOVALU_REGISTER_CALL* hide)(void* context);
  void(TOVALU_REGISTER_CALL* set_status_text)(void* context, const char* text);
  void(TOVALU_REGISTER_CALL* repaint_status)(void* context);
  void(TOVALU_REGISTER_CALL* transfer_ended)(void* context, int32_t result);
} TovaluProgressWindow;

#define TOVALU_PROGRESS_WINDOW_MAGIC 0x31575054u        /* "TPW1" */
#define TOVALU_PROGRESS_WINDOW_MAGIC_RESULT 0x32575054u /* "TPW2" */

/* The host's message form, as far as the conversion uses it. ConvertProcedure
 * takes the address of a variable that holds a pointer to one (a null pointer:
 * no form, the text is not shown). The form has a label, a control below it
 * and a button, and is centred in an area of the host's window; sizes are in
 * pixels. To show a text the plug-in calls set_label, after which the host has
 * sized the label to the text (label_width, label_height); it then places the
 * control, sizes and centres the form (left, top, width, height and
 * client_height), hides the button and calls show: without waiting
 * (modal 0) when control_tag is positive, else modally, so that it returns
 * when the user has closed the form. The callbacks use the C convention. */
typedef struct TovaluMessageForm TovaluMessageForm;
struct TovaluMessageForm {
  int32_t tag; /* the host's language index */
  int32_t area_left, area_top, area_height, area_width;
  int32_t left, top, width, height, client_height;
  int32_t label_top, label_width, label_height;
  int32_t control_top, control_height, control_tag;
  int32_t button_visible;
  void* host_data; /* the host's own */
  /* Sets the label's font (a Windows character set and a face name) and
   * text, and sizes the label to it. */
  void (*set_label)(TovaluMessageForm* form, int32_t charset, const char* face,
                    const char* text);
  /* Lets the host's pending window messages run. */
  void (*process_messages)(TovaluMessageForm* form);
  int32_t (*is_visible)(TovaluMessageForm* form);
  void (*show)(TovaluMessageForm* form, int32_t modal);
};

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
