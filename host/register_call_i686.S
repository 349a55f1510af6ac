/* CallRegisterConvention (see register_call.h): the host's side of an export
 * call. EAX, EDX, ECX carry arguments and EBX, ESI, EDI, EBP carry canaries, so
 * no register is left for our frame during the call: the frame's address waits
 * in `caller_frame`, whose previous value (that of a call in progress further
 * out, should the callee call back into us) is kept on our stack. */
#include "host/register_call.h"

        .bss
        .p2align 2
caller_frame:   /* ESP before the stack arguments of the innermost call */
        .space  4
call_target:    /* the callee; read once, at the call */
        .space  4

        .text
        .globl  _CallRegisterConvention
        .p2align 4
_CallRegisterConvention:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        pushl   caller_frame
        movl    %esp, caller_frame
        /* Our frame now: 0 outer caller_frame, 4 EDI, 8 ESI, 12 EBX, 16 EBP,
         * 20 return address, 24 function, 28 arguments, 32 count, 36 check. */
        movl    24(%esp), %eax
        movl    %eax, call_target
        movl    28(%esp), %esi
        movl    32(%esp), %edi

        /* Arguments 4..count, pushed left to right. */
        movl    $3, %ebx
1:      cmpl    %edi, %ebx
        jge     2f
        pushl   (%esi,%ebx,4)
        incl    %ebx
        jmp     1b

        /* Arguments 1..3 in EAX, EDX, ECX; zero where there are fewer. */
2:      xorl    %eax, %eax
        xorl    %edx, %edx
        xorl    %ecx, %ecx
        cmpl    $1, %edi
        jl      3f
        movl    (%esi), %eax
        cmpl    $2, %edi
        jl      3f
        movl    4(%esi), %edx
        cmpl    $3, %edi
        jl      3f
        movl    8(%esi), %ecx

3:      movl    $TOVALU_CANARY_EBX, %ebx
        movl    $TOVALU_CANARY_ESI, %esi
        movl    $TOVALU_CANARY_EDI, %edi
        movl    $TOVALU_CANARY_EBP, %ebp
        call    *call_target

        /* EAX holds the result; EDX and ECX are free to use. */
        movl    %esp, %edx
        subl    caller_frame, %edx
        movl    caller_frame, %esp
        movl    36(%esp), %ecx
        testl   %ecx, %ecx
        jz      4f
        movl    %edx, TOVALU_CHECK_STACK_OFFSET(%ecx)
        movl    %ebx, TOVALU_CHECK_EBX(%ecx)
        movl    %esi, TOVALU_CHECK_ESI(%ecx)
        movl    %edi, TOVALU_CHECK_EDI(%ecx)
        movl    %ebp, TOVALU_CHECK_EBP(%ecx)

4:      popl    caller_frame
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret
