/*
 * Shows a club's set-piece order as rows of names and lets the user ask for another place in it.
 * Select remembers a row and repaints; Request turns that row into a place, checks the date, rolls
 * against Chance and, when granted, renumbers the members and sorts the list. OrderOf supplies the
 * fields, dates and coach's lines, so the same steps serve free kicks and penalties. Rows count
 * from 0, places from 1.
 */
#include "career/SetPieceOrderInterface.h"

#include <algorithm>

#include "career/OfficeRequest.h"
#include "club/Team.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

// Moving up costs ten points a place: from 5 to 2 the chance is 50 - 30 = 20, or 40 for the
// captain. Moving down or staying keeps the full base. A long climb can fall below zero, as from 8
// to 2 with -10, and then no roll succeeds.
int SetPieceOrderInterface::Chance(bool isCaptain, int p, int q) {
  const int base = isCaptain ? 70 : 50;
  return q < p ? base - 10 * (p - q) : base;
}

void SetPieceOrderInterface::OnShow() {
  // FillRows only turns buttons off, for the user's own row, so they are all turned on again
  // before it runs.
  for (fc::Button* button : characterBtns)
    if (button != nullptr) button->interactable = true;
  selectIndex = -1;
  FillRows();
}

void SetPieceOrderInterface::Select(int index) {
  selectIndex = index;
  FillRows();
}

void SetPieceOrderInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}

void SetPieceOrderInterface::FillRows() {
  Team* club = world::UserClub();
  if (club == nullptr) return;
  const Order order = OrderOf(*club);
  const std::vector<int>& list = *order.list;
  const int members = static_cast<int>(club->characters.size());
  for (size_t r = 0; r < characterName.size(); ++r) {
    fc::Text* text = characterName[r];
    fc::Button* button = r < characterBtns.size() ? characterBtns[r] : nullptr;
    const int row = static_cast<int>(r);
    const bool listed = row < members && r < list.size() && list[r] >= 0 && list[r] < members &&
                        club->characters[list[r]] != nullptr;
    if (!listed) {
      if (text != nullptr) {
        text->text.clear();
        text->color = fc::Color::White();
      }
      if (button != nullptr) button->node()->Hide();
      continue;
    }
    const Character* m = club->characters[list[r]];
    if (button != nullptr) button->node()->Show();
    if (text == nullptr) continue;
    text->text = m->characterName;
    text->color = fc::Color::White();
    if (m == LoadPlayer::playerCharacter) {
      text->color = fc::Color::Yellow();
      if (button != nullptr) button->interactable = false;
    }
    // Set last, so the chosen colour wins over the user's yellow.
    if (selectIndex >= 0 && selectIndex == row) text->color = office::kChosenGreen;
  }
}

void SetPieceOrderInterface::Request() {
  if (selectIndex < 0) return;
  Team* club = world::UserClub();
  Character* user = LoadPlayer::playerCharacter;
  if (club == nullptr || user == nullptr) return;
  const Order order = OrderOf(*club);
  office::WeeklySettlementFirst(weeklySettlementPanel);
  // Asking too early costs a point of trust and ends here, leaving the stored date as it was.
  if (!office::IsOpen(*order.year, *order.month, *order.day)) {
    fc::SetText(popupText, "主教练信任值-1");
    fc::SetShown(popupPanel, true);
    user->SubTrustValueOfHeadCoach(1);
    office::CoachSays("我不明白为什么你要如此频繁的请求更换顺位，现在还不到讨论它的时候。");
    fc::SetShown(Dialogue, true);
    return;
  }
  const int members = static_cast<int>(club->characters.size());
  // The sort below reads a member through every entry, so one bad index ends the request before
  // any place changes.
  const bool broken = std::any_of(order.list->begin(), order.list->end(), [club, members](int m) {
    return m < 0 || m >= members || club->characters[m] == nullptr;
  });
  if (order.list->empty() || broken) {
    fc::Log::Write("set-piece order: the user's club has an empty or broken order");
    return;
  }
  const bool isCaptain = club->captain >= 0 && club->captain < static_cast<int>(club->characters.size()) &&
                         club->characters[club->captain] == user;
  const int p = user->*order.place;
  const int q = selectIndex + 1;
  fc::Random rng;
  if (rng.Next(0, 100) < Chance(isCaptain, p, q)) {
    // The members between the two places move over by one: from 5 to 2, places 2, 3 and 4 become
    // 3, 4 and 5; from 2 to 5, places 3, 4 and 5 become 2, 3 and 4.
    for (Character* m : club->characters) {
      if (m == nullptr || m == user) continue;
      int& place = m->*order.place;
      if (q < p && place >= q && place <= p - 1) ++place;
      if (q > p && place >= p + 1 && place <= q) --place;
    }
    user->*order.place = q;
    office::Set(*order.year, *order.month, *order.day, office::NextFirstAugust());
    office::CoachSays(order.granted);
    fc::SetShown(Dialogue, true);
    std::stable_sort(order.list->begin(), order.list->end(), [club, &order](int a, int b) {
      return club->characters[a]->*order.place < club->characters[b]->*order.place;
    });
  } else {
    office::Set(*order.year, *order.month, *order.day, office::PlanDaysAhead(15));
    office::CoachSays(order.refused);
    fc::SetShown(Dialogue, true);
  }
}

// The date pointers lead into the running office state, because year, month and day are references
// to its fields; Request writes through them.
SetPieceOrderInterface::Order FreeKickOrderInterface::OrderOf(Team& club) const {
  return {&Character::freeKickOrder, &club.freeKickOrderList, &year, &month, &day, "新的任意球排位已经完成。",
          "我能理解你的自信，不过现在还不是做出调整的时候。"};
}

SetPieceOrderInterface::Order PenaltyOrderInterface::OrderOf(Team& club) const {
  return {&Character::penaltyOrder, &club.penaltyOrderList, &year, &month, &day, "我已经更新了主发点球的顺位。",
          "你的能力还不足以胜任这个顺位，我没有办法做出更改。"};
}
