#pragma once
// The mail screen and the career's mailbox: creators append their mails, the
// screen orders and trims the list when it opens.
#include <array>
#include <string>
#include <vector>

#include "career/MailBox.h"
#include "platform/Component.h"
#include "platform/NodeTemplate.h"

namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

class MailInterface : public fc::Component {
 public:
  using Mail = ::Mail;

  static constexpr size_t kMaxMails = 20;
  // The days after a mail's own date on which it can still be answered.
  static constexpr int kAnswerDays = 15;

  fc::Node* mailPanel = nullptr;
  fc::Node* gameMainInterfacePanel = nullptr;
  fc::Node* mailContext = nullptr;  // holds the list rows
  fc::NodeTemplate mailPrefab;      // a row: an image, subject, date and sender texts, open and delete buttons
  // 0 unread, 1 read.
  std::array<std::string, 2> mailStatus;
  fc::Node* detailContextPanel = nullptr;
  fc::Text* contextText = nullptr;
  fc::Text* fromNameText = nullptr;
  fc::Node* deleteBtn = nullptr;
  fc::Image* attitudeForMailIamge = nullptr;
  // 0 answered yes, 1 answered no.
  std::array<std::string, 2> attitudeImages;
  fc::Node* disagreeBtn = nullptr;
  fc::Node* agreeBtn = nullptr;
  fc::Node* acceptBtn = nullptr;
  fc::Node* rejectBtn = nullptr;
  // 0..3 agree, disagree, accept, reject enabled; 4..7 the same locked.
  std::array<std::string, 8> chooseBtnImages;
  static inline std::vector<Mail>& mails = MailState::Running().mails;
  int mailIndex = 0;

  void OnShow() override;
  // Sorts the mailbox newest first, keeps the 20 newest and rebuilds the rows.
  void GetMail();
  // Opens mail `index` in the detail view and marks it read.
  void OpenMailBtn(int index);
  // Deletes mail `index`, relists and closes the detail view.
  void DeleteMailBtn(int index);
  void CloseMailConTextPanel();
  void CloseMailPanel();
  // Answer the mail in the detail view with yes (agree, accept) or no.
  void attitudeForMail0();
  void attitudeForMail1();

  // Newest first by date; mails of one date keep their order.
  static void SortAndCut();

  // The program-start values: an empty mailbox.
  static void Reset();

 private:
  void SetAnswerButtons(bool enabled);
  void Answer(int attitude);
};
