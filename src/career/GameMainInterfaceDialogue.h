#pragma once
// The main screen's story dialogue: the number of the dialogue line to start
// from when its panel is shown. The dialogue player itself comes later.
class GameMainInterfaceDialogue {
 public:
  static inline int textIndex = 0;

  static void Reset() { textIndex = 0; }
};
