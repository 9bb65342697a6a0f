@ A tiny Game Boy Advance program with the header a toolchain lays out before
@ the image is prepared: a branch over it, an empty logo block, title and game
@ code, 0x96 at 0xB2, and the check byte right for these fields. It copies its
@ own title and game code, as the prepared cartridge holds them, into work RAM
@ after the mark "TVOK", where a test reads them back, and then waits.
@ Assembled with --defsym BROKEN=1, its check byte is off by one.
    .ifndef BROKEN
    .set    BROKEN, 0
    .endif
    .section .text.start, "ax"
    .arm
    .global _start
_start:
    b       main                    @ 0x00: entry point, past the header
    .fill   156, 1, 0               @ 0x04: logo block, filled in by tarvok
    .fill   12, 1, 0                @ 0xA0: game title
    .fill   4, 1, 0                 @ 0xAC: game code
    .fill   2, 1, 0                 @ 0xB0: maker code
    .byte   0x96                    @ 0xB2: fixed value
    .fill   10, 1, 0                @ 0xB3: unit code, device type, reserved, version
    .byte   (0 - 0x96 - 0x19 + BROKEN) & 0xFF @ 0xBD: check byte of 0xA0-0xBC
    .fill   2, 1, 0                 @ 0xBE: reserved

main:                               @ 0xC0
    ldr     r0, =0x02000000         @ work RAM
    ldr     r1, =0x4B4F5654         @ "TVOK", little-endian
    str     r1, [r0], #4
    ldr     r2, =0x080000A0         @ the title, then the game code
    mov     r3, #16
copy:
    ldrb    r1, [r2], #1
    strb    r1, [r0], #1
    subs    r3, r3, #1
    bne     copy
wait:
    b       wait
    .pool
