#pragma once
// A colour with alpha, each channel 0..1, as widgets carry it.
namespace fc {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  // The game's yellow: the user's own name in every list, and the marked values.
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
};

}  // namespace fc
