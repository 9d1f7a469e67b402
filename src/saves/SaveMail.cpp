#include "saves/SaveMail.h"

#include "platform/SaveFile.h"
#include "saves/LoadingInformation.h"
#include "saves/SaveSlot.h"

namespace {
std::string MailFile() { return SaveSlot::File(LoadingInformation::index, "mail.txt"); }
}  // namespace

void SaveMail::SaveMailInformation() {
  mails.assign(MailInterface::mails.begin(), MailInterface::mails.end());
  fc::SaveFile::Write(MailFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveMail::LoadMailInformation() {
  bool found = fc::SaveFile::Read(MailFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  MailInterface::mails.clear();
  if (found) MailInterface::mails = std::move(mails);
}
