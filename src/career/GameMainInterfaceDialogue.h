#pragma once
// The main screen's dialogue panel: the conversations with the head coach on
// fixed story dates and after a contract is signed. It plays its script with
// the shared dialogue engine, configured for "#" and "END" lines only, one
// effect per line, no placeholders and no story flags.
#include "career/DialogueEngine.h"
#include "career/StoryState.h"

class GameMainInterfaceDialogue : public DialogueEngine {
 public:
  // The id of the next line to show; set by the loop and the contract signing.
  static inline int& textIndex = StoryState::Running().mainDialogueTextIndex;

  // The engine's fields under this panel's names.
  fc::Node*& gameMainInterfaceDialoguePanel = panel;
  fc::Text*& CoachNameText = speakerNameText;
  fc::Node*& coachImage = partnerImage;

  GameMainInterfaceDialogue();

  // What a line's effect does to the footballer (exposed for tests).
  static void ApplyEffect(Character& user, const std::string& name, int value);
  static const DialogueConfig& Config();

  static void Reset() { textIndex = 0; }
};
