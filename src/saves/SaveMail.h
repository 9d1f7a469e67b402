#pragma once
// The mailbox of a slot ("mail.txt"): a copy of the career's mailbox.
#include <vector>

#include "career/MailBox.h"
#include "platform/FieldList.h"

class SaveMail {
 public:
  std::vector<Mail> mails;
  SAVE_FIELDS(SaveMail, mails)

  // Copies every mail and writes slot LoadingInformation::index.
  void SaveMailInformation(const MailState& from = MailState::Running());
  // The slot's mails become the mailbox; none when the file is missing.
  void LoadMailInformation(MailState& into = MailState::Running());
};
