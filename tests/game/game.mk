# Builds the test program's ELF as a game's Makefile would, then the image by
# one of the README's recipes: make -f game.mk RECIPE=prepare.mk [BROKEN=1]
AS := arm-none-eabi-as
LD := arm-none-eabi-ld
OBJCOPY := arm-none-eabi-objcopy
HERE := $(dir $(lastword $(MAKEFILE_LIST)))
BROKEN ?= 0

include $(HERE)$(RECIPE)

game.elf: $(HERE)crt0.s $(HERE)gba.ld
	$(AS) --defsym BROKEN=$(BROKEN) -o game.o $(HERE)crt0.s
	$(LD) -T $(HERE)gba.ld -o $@ game.o
