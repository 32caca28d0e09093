/* The parts of the example program. */
#ifndef TRAMU_EXAMPLE_H
#define TRAMU_EXAMPLE_H

#include <stdint.h>

#define FRAME_WIDTH 480
#define FRAME_HEIGHT 320

/* Draws the frame through the canvas exports. */
void draw_scene(int64_t canvas);

/* A recorded picture replayed along the hills and a kite the host draws through a drawable. */
void draw_recorded(int64_t canvas);

/* A card of render nodes at (left, top): rounded clip, elevation shadow, a turned child, an alpha layer. */
void draw_layered_card(int64_t canvas, float left, float top);

/* A small pixel-art boat decoded from a PNG file and drawn on the sea. */
void draw_boat(int64_t canvas);

/* Encodes what the surface shows as a PNG file; returns 0 on success. */
int write_frame_png(int64_t surface, const char* path);

#endif
