#pragma once
// The registry of screen sets: a name ("MainInterface", "CreatePeople",
// "Game", test and developer sets) and the builder that makes the set's node
// tree with its components, widget references filled in.
#include <functional>
#include <string>
#include <vector>

namespace fc {

class Node;

class ScreenSets {
 public:
  using Builder = std::function<void(Node& root)>;
  // Registers (or replaces) a builder under a name.
  static void Register(const std::string& name, Builder builder);
  // The builder of that name, or nullptr.
  static const Builder* Find(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace fc
