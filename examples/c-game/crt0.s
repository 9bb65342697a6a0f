@ The start-up file of a game in C: the cartridge header as the first game's
@ crt0.s lays it out for tarvok, then what C code needs before main can run,
@ which the GBA does not do for a cartridge: a stack for each mode the code
@ runs in, the initialised variables (.data) copied from the cartridge into
@ RAM, the zeroed ones (.bss) cleared, then main called in Thumb code.
@
@ The header's logo block, title and game code are left empty, for tarvok to
@ fill in, with the check byte that is right for them: with 0xA0 to 0xBC all
@ zero but the fixed value 0x96 at 0xB2, that is 0x51. Assembled with
@ --defsym BROKEN=1, the check byte is off by one.
    .ifndef BROKEN
    .set    BROKEN, 0
    .endif
    .equ    FIXED, 0x96             @ the value every header holds at 0xB2

    .section .text.start, "ax"
    .arm
    .global _start
_start:
    b       start                   @ 0x00: entry point, past the header
    .fill   156, 1, 0               @ 0x04: logo block, filled in by tarvok
    .fill   12, 1, 0                @ 0xA0: game title, filled in by tarvok
    .fill   4, 1, 0                 @ 0xAC: game code, filled in by tarvok
    .fill   2, 1, 0                 @ 0xB0: maker code
    .byte   FIXED                   @ 0xB2: fixed value
    .fill   10, 1, 0                @ 0xB3: unit code, device type, reserved, version
    .byte   (0 - FIXED - 0x19 + BROKEN) & 0xFF @ 0xBD: check byte of 0xA0-0xBC
    .fill   2, 1, 0                 @ 0xBE: reserved

    .equ    MODE_IRQ, 0xD2          @ interrupt mode, interrupts masked
    .equ    MODE_SYSTEM, 0xDF       @ system mode, where main runs, the same
start:                              @ 0xC0
    msr     cpsr_c, #MODE_IRQ       @ each mode has a stack of its own:
    ldr     sp, =__sp_irq           @ the tops are gba.ld's
    msr     cpsr_c, #MODE_SYSTEM
    ldr     sp, =__sp_system

    ldr     r0, =__data_load        @ .data's initial values, in the cartridge
    ldr     r1, =__data_start       @ to their place in RAM, a word at a time
    ldr     r2, =__data_end         @ (gba.ld aligns both ends to 4)
copy:
    cmp     r1, r2
    ldrlo   r3, [r0], #4
    strlo   r3, [r1], #4
    blo     copy

    ldr     r1, =__bss_start        @ .bss cleared, a word at a time
    ldr     r2, =__bss_end
    mov     r3, #0
clear:
    cmp     r1, r2
    strlo   r3, [r1], #4
    blo     clear

    ldr     r0, =main               @ bit 0 set: a Thumb function, which bx
    mov     lr, pc                  @ enters in Thumb state; lr is halt, in
    bx      r0                      @ ARM state, as the return's bx finds it
halt:
    b       halt                    @ main has returned: stay here
    .pool
