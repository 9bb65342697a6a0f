@ A first Game Boy Advance program: the cartridge header as a start-up file
@ lays it out for tarvok, then a screen of one colour, so that an emulator
@ shows that the program ran.
@
@ The header's logo block, title and game code are left empty, for tarvok to
@ fill in. tarvok writes a header only when the check byte it finds at 0xBD is
@ right for the bytes 0xA0-0xBC as they are, so this one is worked out from
@ the placeholders: with 0xA0 to 0xBC all zero but the fixed value 0x96 at
@ 0xB2, that is 0x51. Assembled with --defsym BROKEN=1, the check byte is off
@ by one, and the build shows how it stops on such a header.
    .ifndef BROKEN
    .set    BROKEN, 0
    .endif
    .equ    FIXED, 0x96             @ the value every header holds at 0xB2
    .equ    COLOUR, 0x03E0          @ green, as the screen takes it: 0bBBBBBGGGGGRRRRR

    .section .text.start, "ax"
    .arm
    .global _start
_start:
    b       main                    @ 0x00: entry point, past the header
    .fill   156, 1, 0               @ 0x04: logo block, filled in by tarvok
    .fill   12, 1, 0                @ 0xA0: game title, filled in by tarvok
    .fill   4, 1, 0                 @ 0xAC: game code, filled in by tarvok
    .fill   2, 1, 0                 @ 0xB0: maker code
    .byte   FIXED                   @ 0xB2: fixed value
    .fill   10, 1, 0                @ 0xB3: unit code, device type, reserved, version
    .byte   (0 - FIXED - 0x19 + BROKEN) & 0xFF @ 0xBD: check byte of 0xA0-0xBC
    .fill   2, 1, 0                 @ 0xBE: reserved

main:                               @ 0xC0
    mov     r0, #0x04000000         @ the display control register
    mov     r1, #0x0400             @ background 2 shown,
    orr     r1, r1, #3              @ in mode 3: a 240x160 bitmap, 2 bytes a pixel
    strh    r1, [r0]
    mov     r0, #0x06000000         @ video RAM, where that bitmap is
    ldr     r1, =COLOUR | COLOUR << 16 @ two pixels a word
    mov     r2, #240 * 160 / 2
fill:
    str     r1, [r0], #4
    subs    r2, r2, #1
    bne     fill
wait:
    b       wait
    .pool
