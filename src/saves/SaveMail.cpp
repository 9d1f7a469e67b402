/*
 * Copies the career's mailbox into this record for writing, and replaces the mailbox with the
 * stored mails on loading.
 */
#include "saves/SaveMail.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string MailFile() { return SaveSlot::File(SlotState::Running().index, "mail.txt"); }
}  // namespace

void SaveMail::SaveMailInformation(const MailState& from) {
  mails.assign(from.mails.begin(), from.mails.end());
  fc::SaveFile::Write(MailFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveMail::LoadMailInformation(MailState& into) {
  bool found = fc::SaveFile::Read(MailFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  into.mails.clear();
  // Moving empties the record's hold on the mails; read the file again before using them from
  // here.
  if (found) into.mails = std::move(mails);
}
