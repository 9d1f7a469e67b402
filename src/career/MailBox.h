#pragma once
// The career's mailbox: creators append their mails, the mail screen orders
// and trims the list when it opens.
#include <string>
#include <vector>

#include "platform/FieldList.h"

// One mail, dated by the game clock on the day it was sent.
struct Mail {
  std::string title;
  std::string fromName;
  int year = 0;
  int month = 0;
  int day = 0;
  int attitudeForMail = 0;  // 0 not answered, 1 yes, 2 no
  std::string context;
  bool IsRead = false;
  SAVE_FIELDS(Mail, title, fromName, year, month, day, attitudeForMail, context, IsRead)
};

// The mailbox's part of the career record.
struct MailState {
  std::vector<Mail> mails;
  static MailState& Running();
};
