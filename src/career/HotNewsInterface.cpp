/*
 * Shows the shared news list as rows and one item in a detail view, where the user can agree or
 * disagree once. Opening an item records its index in hotNewIndex, and the answer buttons act on
 * the item at that index. An answer is stored in the item first and then turned into changes of
 * fans, money or determinacy by the item's type. Rows are snapshots of the list, rebuilt on show
 * and when the detail view closes.
 */
#include "career/HotNewsInterface.h"

#include <algorithm>
#include <limits>

#include "calendar/GameSchedule.h"
#include "footballer/Character.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

namespace {

constexpr int kAgreed = 1;
constexpr int kDisagreed = 2;

// The calendar news: the start and end of seasons, transfer windows and the
// winter break.
bool IsCalendarNews(const std::string& type) {
  return type == "SeasonStart" || type == "TransferPeriodStart" || type == "TransferPeriodEnd" ||
         type == "WinterBreakStart" || type == "SeasonEnd";
}

// A draw lo..hi, both ends included.
int DrawInclusive(fc::Random& rng, int lo, int hi) { return rng.Next(lo, hi + 1); }

// Adds in 64 bits and clamps to the int range, so a sum past the limit stops at the limit instead
// of overflowing. A negative amount takes fans away.
void AddFans(Character& user, int64_t amount) {
  const int64_t fans = static_cast<int64_t>(user.fansNumber) + amount;
  user.fansNumber = static_cast<int>(std::clamp<int64_t>(fans, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
}

// A type that matches no branch changes nothing, so a new news type has no effect until it is
// added here.
void Agree(Character& user, const std::string& type) {
  fc::Random rng;
  if (type == "Goals2Win") {
    AddFans(user, 1000 * DrawInclusive(rng, 1, 3));
  } else if (type == "Goals2Draw") {
    // The draw can be 0, so agreeing after a draw brings 0, 1000 or 2000 fans.
    AddFans(user, 1000 * DrawInclusive(rng, 0, 2));
  } else if (type == "WinningStreak5") {
    user.money += 10000;
  } else if (type == "WinningStreak8") {
    user.mentality.AddDeterminacyEXP(10000);
  } else if (type == "WinningStreak10") {
    user.money += 50000;
    user.mentality.AddDeterminacyEXP(20000);
  } else if (type == "Championship") {
    AddFans(user, 20000);
  } else if (IsCalendarNews(type)) {
    AddFans(user, 1000 * DrawInclusive(rng, 0, 1));
  }
}

// The winning-streak types have no branch here: disagreeing with them costs nothing.
void Disagree(Character& user, const std::string& type) {
  if (type == "Goals2Win" || type == "Goals2Draw") {
    AddFans(user, -5000);
  } else if (type == "Championship") {
    // Floored at zero: 30000 fans less 50000 leaves 0.
    user.fansNumber = std::max(0, user.fansNumber - 50000);
  } else if (IsCalendarNews(type)) {
    AddFans(user, -2000);
  }
}

}  // namespace

// Assigns into the running state instead of replacing it, so the hotNews reference stays bound to
// the same vector.
void HotNewsInterface::Reset() { NewsState::Running() = NewsState{}; }

void HotNewsInterface::OnShow() { GetHotNews(); }

void HotNewsInterface::GetHotNews() {
  if (!hotNewsContext) return;
  // Removes rows from the end. ChildCount is read again each round, so the loop relies on Destroy
  // detaching the row at once.
  while (hotNewsContext->ChildCount() > 0) {
    fc::Node* row = hotNewsContext->GetChild(hotNewsContext->ChildCount() - 1);
    row->Hide();
    row->Destroy();
  }
  if (!hotNewsPrefab) return;
  for (size_t i = 0; i < hotNews.size(); ++i) {
    const HotNews& item = hotNews[i];
    fc::Node* row = hotNewsPrefab.Instantiate(*hotNewsContext);
    auto texts = row->GetComponentsInChildren<fc::Text>();
    if (texts.size() >= 2) {
      texts[0]->text = std::to_string(item.month) + "月" + std::to_string(item.day) + "日";
      texts[0]->color = item.IsRead ? fc::Color::Grey() : fc::Color::Red();
      texts[1]->text = item.titlecontext;
    }
    auto buttons = row->GetComponentsInChildren<fc::Button>();
    const int index = static_cast<int>(i);
    // The listener keeps the index, not the item, so a row fits the list only as it stood at this
    // rebuild. Code that reorders hotNews has to call GetHotNews again.
    if (!buttons.empty()) buttons[0]->onClick.AddListener([this, index] { OpenHotNewsBtn(index); });
  }
}

void HotNewsInterface::OpenHotNewsBtn(int index) {
  if (index < 0 || index >= static_cast<int>(hotNews.size())) return;
  hotNewIndex = index;
  HotNews& item = hotNews[index];
  if (titleText) titleText->text = item.title;
  if (timeText)
    timeText->text = std::to_string(item.year) + "年" + std::to_string(item.month) + "月" + std::to_string(item.day) + "日";
  if (contextText) contextText->text = item.context;
  item.IsRead = true;
  if (item.attitudeForMail == kAgreed || item.attitudeForMail == kDisagreed) {
    ShowMark(item.attitudeForMail);
    SetAnswerButtons(false);
  } else if (item.attitudeForMail == 0) {
    // The image is shared by all items, so the mark of an answered item opened earlier has to be
    // made invisible.
    if (attitudeForMailIamge) attitudeForMailIamge->color = fc::Color::Clear();
    SetAnswerButtons(GameSchedule::IsGameDateBeforeOfTime(item.year, item.month, item.day, kAnswerDays));
  }
  if (detailContextPanel) detailContextPanel->Show();
}

void HotNewsInterface::CloseHotNewsConTextPanel() {
  // Relisting turns the date of the item just read from red to grey.
  GetHotNews();
  if (detailContextPanel) detailContextPanel->Hide();
}

void HotNewsInterface::CloseHotNewsPanel() {
  if (detailContextPanel) detailContextPanel->Hide();
  if (hotNewsPanel) hotNewsPanel->Hide();
  if (gameMainInterfacePanel) gameMainInterfacePanel->Show();
}

void HotNewsInterface::attitudeForHotNew0() { Answer(kAgreed); }
void HotNewsInterface::attitudeForHotNew1() { Answer(kDisagreed); }

void HotNewsInterface::Answer(int attitude) {
  if (hotNewIndex < 0 || hotNewIndex >= static_cast<int>(hotNews.size())) return;
  HotNews& item = hotNews[hotNewIndex];
  // Only 0 means unanswered. This check keeps an answer's effect from being applied twice.
  if (item.attitudeForMail != 0) return;
  ShowMark(attitude);
  item.attitudeForMail = attitude;
  SetAnswerButtons(false);
  ApplyAnswer(item.type, attitude == kAgreed);
}

void HotNewsInterface::ApplyAnswer(const std::string& type, bool agree) {
  Character* user = LoadPlayer::playerCharacter;
  // Without a footballer the answer stays recorded in the item but has no effect.
  if (!user) return;
  if (agree)
    Agree(*user, type);
  else
    Disagree(*user, type);
}

void HotNewsInterface::ShowMark(int attitude) {
  if (!attitudeForMailIamge) return;
  attitudeForMailIamge->sprite = attitudeImages[attitude == kAgreed ? 0 : 1];
  attitudeForMailIamge->color = fc::Color::White();
}

void HotNewsInterface::SetAnswerButtons(bool enabled) {
  const std::array<std::pair<fc::Node*, int>, 2> buttons = {{{agreeBtn, 0}, {disagreeBtn, 1}}};
  for (auto [node, picture] : buttons) {
    if (!node) continue;
    if (auto* button = node->GetComponent<fc::Button>()) button->interactable = enabled;
    // The locked pictures sit two places after the enabled ones: disagree uses 1 when enabled and
    // 3 when locked.
    if (auto* image = node->GetComponent<fc::Image>()) image->sprite = chooseBtnImages[enabled ? picture : picture + 2];
  }
}
