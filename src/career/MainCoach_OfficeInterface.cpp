/*
 * Plays the office conversation line by line, fills the office screen with the current figures of
 * the coach and the footballer, and handles the question to the coach. The dialogue steps through
 * dialogueTexts by dialogueIndex and goes back to the main screen when the lines run out. A
 * question moves trust by a random amount and then closes the request until its cool-down date.
 */
#include "career/MainCoach_OfficeInterface.h"

#include <array>
#include <string>

#include "career/OfficeRequest.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

void MainCoach_OfficeDialogue::OnShow() {
  // NextDialogueText advances before it reads, so -1 makes the first line index 0.
  dialogueIndex = -1;
  NextDialogueText();
}

void MainCoach_OfficeDialogue::NextDialogueText() {
  ++dialogueIndex;
  // An empty list also ends here, on the first call.
  if (dialogueIndex >= static_cast<int>(dialogueTexts.size())) {
    BackBtn();
    return;
  }
  const DialogueText& line = dialogueTexts[dialogueIndex];
  if (line.Type == "Coach") {
    const Team* club = world::UserClub();
    fc::SetText(nameText, "主教练:" + (club != nullptr ? club->coach.coachName : std::string()));
  } else if (line.Type == "Member") {
    const Character* user = LoadPlayer::playerCharacter;
    fc::SetText(nameText, user != nullptr ? user->characterName : std::string());
  } else {
    // A line of another type is not shown: the previous name and text stay, and the next call
    // moves on to the following line.
    return;
  }
  fc::SetText(dialogueText, line.Text);
}

void MainCoach_OfficeDialogue::BackBtn() {
  fc::SetShown(clubPanel, false);
  fc::SetShown(gameMainInterface, true);
  fc::SetShown(Dialogue, false);
}

void MainCoach_OfficeInterface::OnShow() {
  for (fc::Node* panel : allPanels)
    fc::SetShown(panel, false);
  const Team* club = world::UserClub();
  const Character* user = LoadPlayer::playerCharacter;
  // The panels are already hidden by now; without a club or a footballer the texts keep what they
  // held.
  if (club == nullptr || user == nullptr) return;
  fc::SetText(mainCoachName, club->coach.coachName);
  fc::SetText(mainCoachRank, club->coach.rank);
  fc::SetText(mainCoachLineup, club->coach.lineup.lineupName);
  fc::SetText(mainCoachStyle, club->coach.style);
  fc::SetText(mainCoachTrustValue, std::to_string(user->trustValueOfHeadCoach));
  fc::SetText(teamPosition, user->seasonTeamPosition);
  fc::SetText(position, user->position.position1);
  fc::SetText(penaltyOrder, std::to_string(user->penaltyOrder));
  fc::SetText(freeKickOrder, std::to_string(user->freeKickOrder));
  fc::SetText(uniformNumber, std::to_string(user->uniformNumber));
}

void MainCoach_OfficeInterface::OpenPanel(int index) {
  if (index >= 0 && index < static_cast<int>(allPanels.size()) && allPanels[index] != nullptr)
    allPanels[index]->Show();
}

void MainCoach_OfficeInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}

void MainCoach_OfficeInterface::AskQuestions() {
  static constexpr std::array<const char*, 5> kPopups = {"主教练信任值-2", "主教练信任值-1", "主教练信任值无变化",
                                                         "主教练信任值+1", "主教练信任值+2"};
  static constexpr std::array<const char*, 3> kAnswers = {
      "我喜欢有上进心的人，有什么问题你尽管提出来。", "时不时的请教一下问题是十分优秀的举动，我会为你解疑答惑的。",
      "战术体系方面的事情我可以对你指导一二。"};
  Character* user = LoadPlayer::playerCharacter;
  if (user == nullptr) return;
  office::WeeklySettlementFirst(weeklySettlementPanel);
  if (office::IsOpen(year, month, day)) {
    fc::Random rng;
    fc::SetShown(popupPanel, true);
    // The upper end is excluded, so the draw is 0 to 4. It picks the popup and, less 2, is the
    // change of trust: 0 takes 2, 2 changes nothing, 4 adds 2.
    const int trust = rng.Next(0, 5);
    fc::SetText(popupText, kPopups[trust]);
    if (trust < 2) user->SubTrustValueOfHeadCoach(2 - trust);
    if (trust > 2) user->AddTrustValueOfHeadCoach(trust - 2);
    office::CoachSays(kAnswers[rng.Next(0, 3)]);
    // Only an answered question starts the cool-down; a refusal leaves the date as it was.
    office::Set(year, month, day, office::PlanDaysAhead(8));
  } else {
    office::CoachSays("目前我不想和你讨论这个话题，请过一段时间再来吧");
  }
  fc::SetShown(Dialogue, true);
  ContinueBtn::Absenteeism();
}
