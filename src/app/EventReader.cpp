#include "app/EventReader.h"

#include <algorithm>

namespace fc {
namespace {

// The deepest nesting of arrays and objects in a JSON text, found before
// parsing so that no deeply nested value is ever built.
size_t NestingDepth(const std::string& text) {
  size_t depth = 0;
  size_t deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (inString) {
      if (ch == '\\')
        ++i;
      else if (ch == '"')
        inString = false;
    } else if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((ch == ']' || ch == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

// An event is one object with a node id, a kind and, for some kinds, a plain
// value (text, number or true/false); nothing else is taken.
bool ReadEvent(const std::string& text, GameHost::Event& event, std::string& error) {
  if (NestingDepth(text) > 1) {
    error = "an event is one flat object: {\"node\": id, \"kind\": ..., \"value\": ...}";
    return false;
  }
  nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    error = "the event is not a JSON object";
    return false;
  }
  for (const auto& [key, field] : body.items()) {
    if (key != "node" && key != "kind" && key != "value") {
      error = "an event has no field \"" + key + "\"";
      return false;
    }
  }
  if (!body.contains("node") || !body["node"].is_number_unsigned() || !body.contains("kind") ||
      !body["kind"].is_string()) {
    error = "an event needs a node id and a kind";
    return false;
  }
  event = {body["kind"].get<std::string>(), body["node"].get<uint64_t>(),
           body.contains("value") ? body["value"] : nlohmann::json()};
  return true;
}

}  // namespace fc
