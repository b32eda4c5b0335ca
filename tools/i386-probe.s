# The smallest i386 Linux program: exit(42) through the 32-bit system call
# gate. tools/i386-route runs it to learn whether the kernel runs i386 code
# itself.
        .globl _start
_start:
        movl    $1, %eax        # __NR_exit of the i386 system call table
        movl    $42, %ebx
        int     $0x80
