#pragma once
// The mail screen and the career's mailbox: creators append their mails, the
// screen orders and trims the list when it opens.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldList.h"

class MailInterface : public fc::Component {
 public:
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

  static inline std::vector<Mail> mails;

  // The program-start values: an empty mailbox.
  static void Reset();
};
