/*
 * Writes an image's sprite name and tint as one JSON object.
 */
#include "platform/Image.h"

namespace fc {

void Image::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("sprite").String(sprite);
  out.Key("color").ColorValue(color);
  out.EndObject();
}

}  // namespace fc
