# On POSIX tarvok takes the title from the whole path (build/game.gba gives
# "build/game"): pass TITLE and CODE. With no file argument it prints its usage
# and ends with 0, so an empty IMAGE must stop make here.
IMAGE ?= game.gba
ifeq ($(strip $(IMAGE)),)
$(error IMAGE is empty)
endif

$(IMAGE): game.elf
	$(OBJCOPY) -O binary $< $@
	tarvok $@ MYGAME AMGE
