#pragma once
// Where the opponent team card meets the main screen: the side (0 or 1) of
// the user's next fixture that the card shows. Until the main screen holds
// its own side the value lives here; the main screen's opener sets it just
// before showing the card.
class OpponentCardSeams {
 public:
  static inline int teamIndex = -1;

  // The program-start value.
  static void Reset() { teamIndex = -1; }
};
