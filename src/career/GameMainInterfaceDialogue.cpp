#include "career/GameMainInterfaceDialogue.h"

#include "club/Coach.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

// "主教练:" and the head coach of the user's club, read when the line shows.
std::string HeadCoachName() {
  const Team* club = world::UserClub();
  return "主教练:" + (club ? club->coach.coachName : std::string());
}

}  // namespace

void GameMainInterfaceDialogue::ApplyEffect(Character& user, const std::string& name, int value) {
  if (name == "主教练信任值") {
    // A loss of trust goes through the floored subtraction: trust never
    // drops below 0.
    if (value >= 0)
      user.AddTrustValueOfHeadCoach(value);
    else
      user.SubTrustValueOfHeadCoach(-value);
  } else if (name == "稳定性经验值") {
    user.mentality.AddDeterminacyEXP(value);
  } else if (name == "体能经验值") {
    user.AddStaminaEXP(value);
  } else if (name == "金钱") {
    user.money += value;
  }
}

const DialogueConfig& GameMainInterfaceDialogue::Config() {
  static const DialogueConfig config = [] {
    DialogueConfig c;
    c.scriptName = "main-screen script";
    c.spokenFields = 7;
    c.backgrounds = {{"训练场", 0}, {"健身房", 1}, {"心理辅导室", 2}, {"更衣室", 3}};
    c.partnerSpeaker = "教练";
    c.partnerName = &HeadCoachName;
    c.applyEffect = &GameMainInterfaceDialogue::ApplyEffect;
    return c;
  }();
  return config;
}

GameMainInterfaceDialogue::GameMainInterfaceDialogue() : DialogueEngine(Config(), textIndex) {}
