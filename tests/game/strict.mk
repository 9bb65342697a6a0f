# Also stops on a header whose check byte tarvok found broken (it leaves such a
# header alone and ends with 0); .DELETE_ON_ERROR removes the image then.
IMAGE ?= game.gba
ifeq ($(strip $(IMAGE)),)
$(error IMAGE is empty)
endif

.DELETE_ON_ERROR:
$(IMAGE): game.elf
	$(OBJCOPY) -O binary $< $@
	tarvok $@ MYGAME AMGE > $@.log || { cat $@.log; exit 1; }
	@cat $@.log; ! grep -q 'head broken' $@.log
