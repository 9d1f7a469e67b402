#pragma once
// The story dialogue panel: the conversations with 林晚舟 that the map and the
// manager's office start. It plays its script with the shared dialogue engine,
// configured with answer buttons, the full picture, story flags, the {0}/{1}
// placeholders and a list of effects per line.
#include "career/DialogueEngine.h"
#include "career/StoryState.h"

class CharacterDialogueInterface : public DialogueEngine {
 public:
  // The id of the next line to show; set by the triggers and by the script.
  static inline int& textIndex = StoryState::Running().characterDialogueTextIndex;

  // The engine's fields under this panel's names.
  fc::Node*& characterDialoguePanel = panel;
  fc::Text*& characterNameText = speakerNameText;
  fc::Node*& characterImage = partnerImage;

  CharacterDialogueInterface();

  // What a line's effect does to the footballer (exposed for tests).
  static void ApplyEffect(Character& user, const std::string& name, int value);
  static void SetFlag(const std::string& key, bool value);
  static const DialogueConfig& Config();

  static void Reset() { textIndex = 0; }
};
