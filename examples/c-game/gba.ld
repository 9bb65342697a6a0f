/* A game in C on the GBA's memory: the code and constants in cartridge space,
   where the GBA runs them from; the variables in the work RAM inside the
   processor (IWRAM), the fastest, their initial values kept in the cartridge
   after the code for crt0.s to copy; the stacks at the top of IWRAM. */
ENTRY(_start)
MEMORY
{
    rom (rx) : ORIGIN = 0x08000000, LENGTH = 32M    /* cartridge space */
    ewram (rw) : ORIGIN = 0x02000000, LENGTH = 256K /* work RAM on the board */
    iwram (rw) : ORIGIN = 0x03000000, LENGTH = 32K  /* work RAM in the processor */
}
SECTIONS
{
    .text : { KEEP(*(.text.start)) *(.text .text.*) *(.rodata .rodata.*) . = ALIGN(4); } >rom
    .data : { __data_start = .; *(.data .data.*) . = ALIGN(4); __data_end = .; } >iwram AT>rom
    __data_load = LOADADDR(.data);
    .bss (NOLOAD) : { __bss_start = .; *(.bss .bss.* COMMON) . = ALIGN(4); __bss_end = .; } >iwram
    /* What a game puts in the section .ewram (large buffers, say): not cleared. */
    .ewram (NOLOAD) : { *(.ewram .ewram.*) } >ewram
    /DISCARD/ : { *(.ARM.attributes) *(.comment) }
}
/* The BIOS keeps IWRAM's last 0x60 bytes (its own stack and the address of a
   game's interrupt handler); below them the interrupt stack, 0xA0 bytes, then
   the stack of main, which grows down towards .bss. */
__sp_irq = ORIGIN(iwram) + LENGTH(iwram) - 0x60;
__sp_system = __sp_irq - 0xA0;
ASSERT(__bss_end + 0x400 <= __sp_system, "gba.ld: .data and .bss leave the stack less than 1 KiB of IWRAM")
