#pragma once
// The display mode the game asks for: a resolution and full screen or
// windowed. The page reflects it (full screen where the browser allows).
namespace fc {

class Display {
 public:
  static void SetResolution(int width, int height, bool fullScreen);
  static int width() { return width_; }
  static int height() { return height_; }
  static bool fullScreen() { return fullScreen_; }
  // Program-start values: 1920 x 1080, windowed.
  static void Reset();

 private:
  static inline int width_ = 1920;
  static inline int height_ = 1080;
  static inline bool fullScreen_ = false;
};

}  // namespace fc
