/*
 * Configures the shared dialogue engine for the story conversations: which line features are on,
 * which pictures and partner name it uses, and which functions apply a line's effect or flag. The
 * constructor passes this configuration and the saved line id to the engine.
 */
#include "career/CharacterDialogueInterface.h"

#include <cstdlib>

#include "career/Manager_officeInterface.h"
#include "footballer/Character.h"

// For the experience effects and 体力值 the sign picks the call and Sub gets the magnitude: -3 on 体力值
// calls SubBrawn(3), and 0 also takes the Sub branch. An unknown name changes nothing.
void CharacterDialogueInterface::ApplyEffect(Character& user, const std::string& name, int value) {
  const bool up = value >= 1;
  const int amount = std::abs(value);
  if (name == "稳定性经验") {
    if (up)
      user.mentality.AddDeterminacyEXP(value);
    else
      user.mentality.SubDeterminacyEXP(amount);
  } else if (name == "心态经验") {
    if (up)
      user.mentality.AddAttitudeEXP(value);
    else
      user.mentality.SubAttitudeEXP(amount);
  } else if (name == "体能经验") {
    if (up)
      user.AddStaminaEXP(value);
    else
      user.SubStaminaEXP(amount);
  } else if (name == "体力值") {
    if (up)
      user.ADDBrawn(value);
    else
      user.SubBrawn(amount);
  } else if (name == "心态") {
    // Lasts until the next new season, whatever its sign.
    user.temporaryAttitude.temporaryAttitude.push_back({value, -2});
  }
}

void CharacterDialogueInterface::SetFlag(const std::string& key, bool value) {
  if (key == "2") Manager_officeInterface::isLwzPlot2 = value;
  if (key == "3") Manager_officeInterface::isLwzPlot3 = value;
}

const DialogueConfig& CharacterDialogueInterface::Config() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const DialogueConfig config = [] {
    DialogueConfig c;
    c.scriptName = "story script";
    c.spokenFields = 8;
    c.backgrounds = {{"地图", 0}, {"经理办公室", 1}};
    c.partnerSpeaker = "林晚舟";
    c.choices = c.pictures = c.flags = c.placeholders = c.effectList = true;
    c.applyEffect = &CharacterDialogueInterface::ApplyEffect;
    c.setFlag = &CharacterDialogueInterface::SetFlag;
    return c;
  }();
  return config;
}

CharacterDialogueInterface::CharacterDialogueInterface() : DialogueEngine(Config(), textIndex) {}
