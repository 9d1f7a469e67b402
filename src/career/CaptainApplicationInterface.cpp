/*
 * Handles the user's request to take or give up the captaincy, and shows the club's members and
 * the captain's name. CaptainConfirmBtn reads the chosen index, runs the weekly settlement, passes
 * control to Apply or Resign and ends with the absenteeism step. The captain is stored as a
 * position in the club's character list, so both paths change an index, not a pointer. The fields
 * year, month and day hold the date that office::IsOpen tests before an application is considered.
 * The member list is built anew at each showing and emptied on hiding.
 */
#include "career/CaptainApplicationInterface.h"

#include <algorithm>

#include "career/OfficeRequest.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

// The club's captain, or null (logged) when the club names none.
Character* CaptainOf(const Team& club) {
  // Covers a negative index, one past the end of the list and an empty place in it. The size is
  // cast to int so that the comparison stays signed.
  if (club.captain >= 0 && club.captain < static_cast<int>(club.characters.size()) &&
      club.characters[club.captain] != nullptr)
    return club.characters[club.captain];
  fc::Log::Write("captaincy: the user's club has no captain");
  return nullptr;
}

}  // namespace

void CaptainApplicationInterface::OnShow() {
  // No choice is made yet, so the confirm button does nothing until index becomes 0 or 1.
  index = -1;
  const Team* club = world::UserClub();
  const Character* captain = club != nullptr ? CaptainOf(*club) : nullptr;
  fc::SetText(captainName, captain != nullptr ? captain->characterName : "");
}

void CaptainApplicationInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}

// Index 0 applies and 1 resigns. Club and player are checked here because Apply and Resign
// dereference both without a check of their own. The settlement and the absenteeism step run
// whatever the answer is, even when Apply or Resign returns early.
void CaptainApplicationInterface::CaptainConfirmBtn() {
  if (index != 0 && index != 1) return;
  Team* club = world::UserClub();
  if (club == nullptr || LoadPlayer::playerCharacter == nullptr) return;
  office::WeeklySettlementFirst(weeklySettlementPanel);
  if (index == 0)
    Apply();
  else
    Resign();
  ContinueBtn::Absenteeism();
}

void CaptainApplicationInterface::SayCaptainAlready() {
  office::CoachSays("你这是喝大了吗？难道你忘了你就是队长袖标的拥有者？");
  fc::SetShown(Dialogue, true);
  // The popup text is fixed, so its number has to be changed together with the amount subtracted
  // below.
  fc::SetText(popupText, "主教练信任值-2");
  LoadPlayer::playerCharacter->SubTrustValueOfHeadCoach(2);
  fc::SetShown(popupPanel, true);
}

// The test for already being captain comes before the date test, so that user gets the trust
// penalty even while applications are closed. With no captain, or the user not found in the club,
// it ends without an answer.
void CaptainApplicationInterface::Apply() {
  Team& club = *world::UserClub();
  Character& user = *LoadPlayer::playerCharacter;
  Character* captain = CaptainOf(club);
  const int userIndex = office::UserIndex(club);
  if (captain == nullptr || userIndex < 0) return;
  if (captain == &user) {
    SayCaptainAlready();
    return;
  }
  if (!office::IsOpen(year, month, day)) {
    office::CoachSays("我已经和你说得很明白了，目前我不想和你讨论这个话题。");
    fc::SetShown(Dialogue, true);
    return;
  }
  // CaptaincyBefore also serves as the sort order in Resign, where equals do not come before one
  // another. A user who ranks level with the captain therefore gets the armband.
  if (!office::CaptaincyBefore(*captain, user)) {
    office::Set(year, month, day, {9999, 8, 1});
    club.captain = userIndex;
    office::CoachSays("恭喜你，下场比赛你就可以佩戴上队长袖标。");
    fc::SetText(popupText, "前队长好感度-2");
  } else {
    // After a refusal the next application is tested against the coming 1 August, before the two
    // players are compared again.
    office::Set(year, month, day, office::NextFirstAugust());
    user.temporaryAttitude.temporaryAttitude.push_back({-1, -2});
    office::CoachSays("我很欣赏你勇于担责的表现，不过目前的你还没有达到我的要求，下个赛季我们再来讨论这个事情吧。");
    fc::SetText(popupText, "心态-1，队长好感度-1");
  }
  fc::SetShown(popupPanel, true);
  fc::SetShown(Dialogue, true);
}

void CaptainApplicationInterface::Resign() {
  Team& club = *world::UserClub();
  Character& user = *LoadPlayer::playerCharacter;
  // Also true when the club has no captain, since null differs from the user's address.
  if (CaptainOf(club) != &user) {
    office::CoachSays("你还不是队长。");
    fc::SetShown(Dialogue, true);
    return;
  }
  // Collects positions because club.captain needs one. Empty places are left out since the sort
  // dereferences its entries, and the user is left out so the armband cannot come straight back.
  std::vector<int> others;
  for (size_t i = 0; i < club.characters.size(); ++i)
    if (club.characters[i] != nullptr && club.characters[i] != &user) others.push_back(static_cast<int>(i));
  // With nobody to take over, captain and date both stay unchanged; the date is set only after
  // this check.
  if (others.empty()) {
    fc::Log::Write("captaincy: no team-mate can take the armband");
    return;
  }
  office::Set(year, month, day, office::NextFirstAugust());
  // The front entry becomes captain. The stable sort keeps list order among equals: if 2 and 5 are
  // level and both rank ahead of 0, player 2 is chosen.
  std::stable_sort(others.begin(), others.end(), [&club](int a, int b) {
    return office::CaptaincyBefore(*club.characters[a], *club.characters[b]);
  });
  club.captain = others.front();
  office::CoachSays("球员" + user.characterName + "卸任队长，球队更新球员" + club.characters[club.captain]->characterName +
                    "为队长");
  fc::SetShown(Dialogue, true);
}

// Starts with all panels closed and index -1, for which OpenPanel does nothing.
void Captain_permissionsInterface::OnShow() {
  index = -1;
  for (fc::Node* panel : allPanels)
    fc::SetShown(panel, false);
}

void Captain_permissionsInterface::OpenPanel() {
  if (index >= 0 && index < static_cast<int>(allPanels.size())) fc::SetShown(allPanels[index], true);
}

void Captain_permissionsInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}

// GetTeamMember appends rows without clearing old ones, so it relies on OnHide having emptied the
// list.
void TeamMembers::OnShow() {
  fc::SetShown(card.detailedInformationPanel, false);
  const Team* club = world::UserClub();
  const Character* captain = club != nullptr ? CaptainOf(*club) : nullptr;
  fc::SetText(captainNameText, captain != nullptr ? captain->characterName : "");
  GetTeamMember();
}

// The child count ends the loop, so Destroy has to take the child out of its parent at once.
void TeamMembers::OnHide() {
  if (memberPanel == nullptr) return;
  while (memberPanel->ChildCount() > 0) memberPanel->GetChild(memberPanel->ChildCount() - 1)->Destroy();
}

void TeamMembers::GetTeamMember() {
  const Team* club = world::UserClub();
  if (club == nullptr || memberPanel == nullptr || !memberPrefab) return;
  for (size_t i = 0; i < club->characters.size(); ++i) {
    const Character* m = club->characters[i];
    if (m == nullptr) continue;
    fc::Node* row = memberPrefab.Instantiate(*memberPanel);
    auto texts = row->GetComponentsInChildren<fc::Text>();
    if (texts.size() >= 2) {
      texts[0]->text = fc::Utf8First(m->position.position1, 2);
      texts[1]->text = m->characterName;
      if (m == LoadPlayer::playerCharacter) texts[1]->color = fc::Color::Yellow();
    }
    // The user's own row gets no listener, so a press there does not open a card.
    if (auto* button = row->GetComponent<fc::Button>(); button != nullptr && m != LoadPlayer::playerCharacter) {
      // The listener keeps its own copy of the position and looks the member up again when
      // pressed, which is why OpenDetailedInformationPanel checks the range once more.
      const int member = static_cast<int>(i);
      button->onClick.AddListener([this, member] { OpenDetailedInformationPanel(member); });
    }
  }
}

void TeamMembers::OpenDetailedInformationPanel(int index) {
  const Team* club = world::UserClub();
  if (club == nullptr || memberPanel == nullptr || index < 0 || index >= static_cast<int>(club->characters.size()))
    return;
  for (int r = 0; r < memberPanel->ChildCount(); ++r) {
    auto texts = memberPanel->GetChild(r)->GetComponentsInChildren<fc::Text>();
    if (texts.size() < 2) continue;
    const bool isUser = r < static_cast<int>(club->characters.size()) && club->characters[r] == LoadPlayer::playerCharacter;
    // Repainting all rows takes the green off an earlier choice and gives the user's row its
    // yellow back.
    texts[1]->color = r == index ? office::kChosenGreen : isUser ? fc::Color::Yellow() : fc::Color::White();
  }
  const Character* m = club->characters[index];
  if (m != nullptr) card.Fill(*m, m->teamPosition, allCharacterImages);
}

void TeamMembers::ClosePanel() {
  fc::SetShown(backPanel, true);
  fc::SetShown(closePanel, false);
}
