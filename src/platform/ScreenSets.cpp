/*
 * Keeps the screen set builders in one map keyed by name, so Names lists them in sorted order.
 */
#include "platform/ScreenSets.h"

#include <map>

namespace fc {
namespace {

// Built on first use, so registering during static initialisation works too.
std::map<std::string, ScreenSets::Builder>& Registry() {
  static std::map<std::string, ScreenSets::Builder> registry;
  return registry;
}

}  // namespace

void ScreenSets::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

const ScreenSets::Builder* ScreenSets::Find(const std::string& name) {
  auto it = Registry().find(name);
  // The pointer survives later registrations, as map entries do not move.
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenSets::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Registry()) names.push_back(name);
  return names;
}

}  // namespace fc
