#include "platform/Layout.h"

namespace fc {

void Layout::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("kind").String(kind);
  if (width > 0) out.Key("width").Int(width);
  if (height > 0) out.Key("height").Int(height);
  if (x != 0) out.Key("x").Number(x);
  if (y != 0) out.Key("y").Number(y);
  out.EndObject();
}

}  // namespace fc
