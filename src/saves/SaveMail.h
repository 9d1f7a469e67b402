#pragma once
// The mailbox of a slot ("mail.txt"): a copy of MailInterface::mails.
#include <vector>

#include "career/MailInterface.h"
#include "platform/FieldList.h"

class SaveMail {
 public:
  std::vector<MailInterface::Mail> mails;
  SAVE_FIELDS(SaveMail, mails)

  // Copies every mail and writes slot LoadingInformation::index.
  void SaveMailInformation();
  // The slot's mails become MailInterface::mails; none when the file is missing.
  void LoadMailInformation();
};
