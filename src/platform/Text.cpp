/*
 * Writes a label's text, colour and size as one JSON object.
 */
#include "platform/Text.h"

namespace fc {

void Text::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("text").String(text);
  out.Key("color").ColorValue(color);
  out.Key("size").Int(fontSize);
  out.EndObject();
}

}  // namespace fc
