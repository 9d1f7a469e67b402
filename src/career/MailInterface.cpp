#include "career/MailInterface.h"

void MailInterface::Reset() { mails.clear(); }
