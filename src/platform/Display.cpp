/*
 * Stores the requested display mode; a zero or negative width or height keeps the previous one.
 */
#include "platform/Display.h"

namespace fc {

void Display::SetResolution(int width, int height, bool fullScreen) {
  if (width > 0) width_ = width;
  if (height > 0) height_ = height;
  fullScreen_ = fullScreen;
}

void Display::Reset() {
  width_ = 1920;
  height_ = 1080;
  fullScreen_ = false;
}

}  // namespace fc
