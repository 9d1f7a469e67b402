#include "career/MainCoach_OfficeInterface.h"

#include <array>
#include <string>

#include "career/OfficeRequest.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/LoadPlayer.h"

namespace {

void SetText(fc::Text* text, const std::string& value) {
  if (text != nullptr) text->text = value;
}

}  // namespace

void MainCoach_OfficeDialogue::OnShow() {
  dialogueIndex = -1;
  NextDialogueText();
}

void MainCoach_OfficeDialogue::NextDialogueText() {
  ++dialogueIndex;
  if (dialogueIndex >= static_cast<int>(dialogueTexts.size())) {
    BackBtn();
    return;
  }
  const DialogueText& line = dialogueTexts[dialogueIndex];
  if (line.Type == "Coach") {
    const Team* club = ContinueBtn::UserClub();
    SetText(nameText, "主教练:" + (club != nullptr ? club->coach.coachName : std::string()));
  } else if (line.Type == "Member") {
    const Character* user = LoadPlayer::playerCharacter;
    SetText(nameText, user != nullptr ? user->characterName : std::string());
  } else {
    return;
  }
  SetText(dialogueText, line.Text);
}

void MainCoach_OfficeDialogue::BackBtn() {
  if (clubPanel != nullptr) clubPanel->Hide();
  if (gameMainInterface != nullptr) gameMainInterface->Show();
  if (Dialogue != nullptr) Dialogue->Hide();
}

void MainCoach_OfficeInterface::OnShow() {
  for (fc::Node* panel : allPanels)
    if (panel != nullptr) panel->Hide();
  const Team* club = ContinueBtn::UserClub();
  const Character* user = LoadPlayer::playerCharacter;
  if (club == nullptr || user == nullptr) return;
  SetText(mainCoachName, club->coach.coachName);
  SetText(mainCoachRank, club->coach.rank);
  SetText(mainCoachLineup, club->coach.lineup.lineupName);
  SetText(mainCoachStyle, club->coach.style);
  SetText(mainCoachTrustValue, std::to_string(user->trustValueOfHeadCoach));
  SetText(teamPosition, user->seasonTeamPosition);
  SetText(position, user->position.position1);
  SetText(penaltyOrder, std::to_string(user->penaltyOrder));
  SetText(freeKickOrder, std::to_string(user->freeKickOrder));
  SetText(uniformNumber, std::to_string(user->uniformNumber));
}

void MainCoach_OfficeInterface::OpenPanel(int index) {
  if (index >= 0 && index < static_cast<int>(allPanels.size()) && allPanels[index] != nullptr)
    allPanels[index]->Show();
}

void MainCoach_OfficeInterface::ClosePanel() {
  if (closePanel != nullptr) closePanel->Hide();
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
    if (popupPanel != nullptr) popupPanel->Show();
    const int trust = rng.Next(0, 5);
    SetText(popupText, kPopups[trust]);
    if (trust < 2) user->SubTrustValueOfHeadCoach(2 - trust);
    if (trust > 2) user->AddTrustValueOfHeadCoach(trust - 2);
    office::CoachSays(kAnswers[rng.Next(0, 3)]);
    office::Set(year, month, day, office::PlanDaysAhead(8));
  } else {
    office::CoachSays("目前我不想和你讨论这个话题，请过一段时间再来吧");
  }
  if (Dialogue != nullptr) Dialogue->Show();
  ContinueBtn::Absenteeism();
}
