/*
 * Orders and trims the shared mailbox, lists it as rows and shows one mail in a detail view, where
 * it can be answered once or deleted. Every relisting goes through GetMail, which sorts before it
 * builds rows, so row indexes refer to the sorted list. mailIndex remembers the opened mail for
 * Answer, which stores the attitude in the mail and locks the buttons.
 */
#include "career/MailInterface.h"

#include <algorithm>

#include "calendar/GameSchedule.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace {

constexpr int kYes = 1;
constexpr int kNo = 2;

}  // namespace

// Assigning into the running state keeps the mails reference bound to the same vector.
void MailInterface::Reset() { MailState::Running() = MailState{}; }

void MailInterface::SortAndCut() {
  std::stable_sort(mails.begin(), mails.end(), [](const Mail& a, const Mail& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
  });
  // Works only after the sort, because resize drops from the end: of 23 mails the three oldest go.
  if (mails.size() > kMaxMails) mails.resize(kMaxMails);
}

void MailInterface::OnShow() { GetMail(); }

void MailInterface::GetMail() {
  // Runs before the null check, so the mailbox is trimmed even when there is no node to hold rows.
  SortAndCut();
  if (!mailContext) return;
  while (mailContext->ChildCount() > 0) {
    fc::Node* row = mailContext->GetChild(mailContext->ChildCount() - 1);
    row->Hide();
    row->Destroy();
  }
  if (!mailPrefab) return;
  for (size_t i = 0; i < mails.size(); ++i) {
    const Mail& mail = mails[i];
    fc::Node* row = mailPrefab.Instantiate(*mailContext);
    if (auto* status = row->GetComponent<fc::Image>()) status->sprite = mailStatus[mail.IsRead ? 1 : 0];
    auto texts = row->GetComponentsInChildren<fc::Text>();
    if (texts.size() >= 3) {
      texts[0]->text = mail.title;
      texts[1]->text = std::to_string(mail.year) + "年" + std::to_string(mail.month) + "月" + std::to_string(mail.day) + "日";
      texts[2]->text = mail.fromName;
    }
    auto buttons = row->GetComponentsInChildren<fc::Button>();
    const int index = static_cast<int>(i);
    if (buttons.size() >= 2) {
      // Both listeners keep the row's index, which holds until the list is next changed or sorted.
      buttons[0]->onClick.AddListener([this, index] { OpenMailBtn(index); });
      buttons[1]->onClick.AddListener([this, index] { DeleteMailBtn(index); });
    }
  }
}

void MailInterface::OpenMailBtn(int index) {
  if (index < 0 || index >= static_cast<int>(mails.size())) return;
  mailIndex = index;
  Mail& mail = mails[index];
  if (contextText) contextText->text = mail.context;
  if (fromNameText) fromNameText->text = mail.fromName;
  mail.IsRead = true;
  if (mail.attitudeForMail == kYes || mail.attitudeForMail == kNo) {
    if (attitudeForMailIamge) {
      attitudeForMailIamge->sprite = attitudeImages[mail.attitudeForMail == kYes ? 0 : 1];
      attitudeForMailIamge->color = fc::Color::White();
    }
    SetAnswerButtons(false);
  } else if (mail.attitudeForMail == 0) {
    if (attitudeForMailIamge) attitudeForMailIamge->color = fc::Color::Clear();
    // An unanswered mail can still be opened after its answer days have passed, but its buttons
    // are then locked.
    SetAnswerButtons(GameSchedule::IsGameDateBeforeOfTime(mail.year, mail.month, mail.day, kAnswerDays));
  }
  // One binding at a time: the delete button deletes the mail shown.
  if (deleteBtn)
    if (auto* button = deleteBtn->GetComponent<fc::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this, index] { DeleteMailBtn(index); });
    }
  if (detailContextPanel) detailContextPanel->Show();
}

void MailInterface::DeleteMailBtn(int index) {
  // Erasing moves every later mail down one place, so the rows must be rebuilt at once for their
  // indexes to match. An index out of range deletes nothing, yet the relisting and closing still
  // happen.
  if (index >= 0 && index < static_cast<int>(mails.size())) mails.erase(mails.begin() + index);
  GetMail();
  if (detailContextPanel) detailContextPanel->Hide();
}

void MailInterface::CloseMailConTextPanel() {
  GetMail();
  if (detailContextPanel) detailContextPanel->Hide();
}

void MailInterface::CloseMailPanel() {
  if (detailContextPanel) detailContextPanel->Hide();
  if (mailPanel) mailPanel->Hide();
  if (gameMainInterfacePanel) gameMainInterfacePanel->Show();
}

void MailInterface::attitudeForMail0() { Answer(kYes); }
void MailInterface::attitudeForMail1() { Answer(kNo); }

void MailInterface::Answer(int attitude) {
  if (mailIndex < 0 || mailIndex >= static_cast<int>(mails.size())) return;
  Mail& mail = mails[mailIndex];
  // A given answer is final: a second press changes neither the mail nor the mark.
  if (mail.attitudeForMail != 0) return;
  if (attitudeForMailIamge) {
    attitudeForMailIamge->sprite = attitudeImages[attitude == kYes ? 0 : 1];
    attitudeForMailIamge->color = fc::Color::White();
  }
  mail.attitudeForMail = attitude;
  SetAnswerButtons(false);
}

void MailInterface::SetAnswerButtons(bool enabled) {
  const std::array<std::pair<fc::Node*, int>, 4> buttons = {
      {{agreeBtn, 0}, {disagreeBtn, 1}, {acceptBtn, 2}, {rejectBtn, 3}}};
  for (auto [node, picture] : buttons) {
    if (!node) continue;
    if (auto* button = node->GetComponent<fc::Button>()) button->interactable = enabled;
    // The locked pictures start at 4, in the same order: reject uses 3 when enabled and 7 when
    // locked.
    if (auto* image = node->GetComponent<fc::Image>()) image->sprite = chooseBtnImages[enabled ? picture : picture + 4];
  }
}
