/* The cartridge's code and data, from the start of cartridge space. */
ENTRY(_start)
SECTIONS
{
    . = 0x08000000;
    .text : { KEEP(*(.text.start)) *(.text*) *(.rodata*) }
    /DISCARD/ : { *(.ARM.attributes) *(.comment) }
}
