#pragma once
// Random Chinese personal names: a surname from the classical surname list
// followed directly by a male or a female given name.
#include <array>
#include <string>

class RandomName {
 public:
  static const std::array<std::string, 508> surName;
  static const std::array<std::string, 191> boyName;
  static const std::array<std::string, 188> girlName;

  static std::string GetBoyName();
  static std::string GetGirlName();
};
