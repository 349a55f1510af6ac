/* The exports as the host calls them: its register convention (arguments 1-3 in
 * EAX, EDX, ECX, the rest pushed left to right, the callee pops them, a Boolean
 * in AL). Each thunk re-pushes the arguments for the cdecl function
 * Tovalu<Export> of exports.cc and returns with the host's pop count. cdecl
 * keeps EBX, ESI, EDI and EBP, so the thunks never touch them except EBP in the
 * frame of the thirteen-argument thunks, which restores it. */

        .text

/* An export with up to three arguments, all in registers: push them right to
 * left for cdecl, call, drop them again; nothing to pop for the host. */
.macro REGISTER_EXPORT name, register_arguments
        .globl  _\name
        .p2align 4
_\name:
  .if \register_arguments >= 3
        pushl   %ecx
  .endif
  .if \register_arguments >= 2
        pushl   %edx
  .endif
  .if \register_arguments >= 1
        pushl   %eax
  .endif
        call    _Tovalu\name
  .if \register_arguments > 0
        addl    $(4 * \register_arguments), %esp
  .endif
        ret
.endm

/* ExportRead and ExportWrite: three register and ten stack arguments. The host
 * pushed arguments 4..13 left to right, so above the saved EBP and the return
 * address lie 13 at 8(%ebp) up to 4 at 44(%ebp); cdecl wants 13 pushed first. */
.macro TRANSFER_EXPORT name
        .globl  _\name
        .p2align 4
_\name:
        pushl   %ebp
        movl    %esp, %ebp
  .irp offset, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44
        pushl   \offset(%ebp)
  .endr
        pushl   %ecx
        pushl   %edx
        pushl   %eax
        call    _Tovalu\name
        leave
        ret     $40
.endm

        REGISTER_EXPORT ExportTovaluName, 1
        REGISTER_EXPORT ExportBaseVersion, 0
        REGISTER_EXPORT ExportEditorInformation, 1
        REGISTER_EXPORT ExportEIFromSettings, 2
        REGISTER_EXPORT ExportOpenFile, 3
        REGISTER_EXPORT ExportSaveToFile, 3
        REGISTER_EXPORT ExportLoadSat, 2
        REGISTER_EXPORT ExportSaveSat, 2
        REGISTER_EXPORT ExportCheckSat, 0
        TRANSFER_EXPORT ExportRead
        TRANSFER_EXPORT ExportWrite
        REGISTER_EXPORT ConvertProcedure, 3
        REGISTER_EXPORT SetDefaultChannelParams, 2
        REGISTER_EXPORT ExportSetMemoryManager, 3
