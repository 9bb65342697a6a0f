/* The GBA's display as main.c draws on it: the registers it sets and reads,
   and mode 3's screen, a 240x160 bitmap in video RAM, two bytes a pixel. */
#ifndef VIDEO_H
#define VIDEO_H

#include <stdint.h>

#define SCREEN_WIDTH 240
#define SCREEN_HEIGHT 160

/* Colours as the screen takes them, 0bBBBBBGGGGGRRRRR. */
#define GREEN 0x03E0
#define BLUE 0x7C00

#define DISPLAY_CONTROL (*(volatile uint16_t*)0x04000000)
#define MODE_3 0x0003
#define BACKGROUND_2 0x0400
/* The line the display is drawing: SCREEN_HEIGHT and after, none (blank). */
#define VERTICAL_COUNT (*(volatile uint16_t*)0x04000006)
#define SCREEN ((volatile uint16_t*)0x06000000)

#endif
