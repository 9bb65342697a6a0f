/* A first game in C: a box that moves across a green screen, a pixel a frame,
   from its start. Its start and colour are initialised variables and its
   frame count a zeroed one, which crt0.s sets up: a screen that shows the box
   at its start, then moving, shows that it did. Both are volatile, so that
   each frame reads them from memory, and writes the count there, as a game's
   variables shared with an interrupt handler are. */
#include "video.h"

#define BACKGROUND GREEN
#define SIZE 16 /* the box's side, in pixels */

/* In .data: its values are in the cartridge until crt0.s copies them. */
static volatile struct {
    int x, y;
    uint16_t colour;
} box = {.x = 40, .y = 72, .colour = BLUE};

/* In .bss: crt0.s clears it. */
static volatile int frames;

static void fill(int x, int y, int width, int height, uint16_t colour)
{
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            SCREEN[row * SCREEN_WIDTH + column] = colour;
        }
    }
}

/* Until the display has drawn a frame's last line: what changes from here,
   in the blank before the next frame, changes between two frames. */
static void wait_for_blank(void)
{
    while (VERTICAL_COUNT >= SCREEN_HEIGHT) {}
    while (VERTICAL_COUNT < SCREEN_HEIGHT) {}
}

int main(void)
{
    DISPLAY_CONTROL = MODE_3 | BACKGROUND_2;
    fill(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, BACKGROUND);
    int shown = box.x;
    for (;;) {
        int x = box.x + frames;
        if (x > SCREEN_WIDTH - SIZE) { /* at the right edge: back to the start */
            frames = 0;
            x = box.x;
        }
        wait_for_blank();
        fill(shown, box.y, SIZE, SIZE, BACKGROUND);
        fill(x, box.y, SIZE, SIZE, box.colour);
        shown = x;
        frames = frames + 1;
    }
}
