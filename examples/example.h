/* The parts of the example program. */
#ifndef TRAMU_EXAMPLE_H
#define TRAMU_EXAMPLE_H

#include <stdint.h>

#define FRAME_WIDTH 480
#define FRAME_HEIGHT 320

/* Draws the frame through the canvas exports. */
void draw_scene(int64_t canvas);

/* Writes premultiplied RGBA rows as a PNG; returns 0 on success. */
int write_png(const char* path, int width, int height, const uint8_t* premultiplied_rgba);

#endif
