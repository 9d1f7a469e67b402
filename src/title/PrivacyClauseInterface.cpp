#include "title/PrivacyClauseInterface.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/SaveFile.h"
#include "slot_screens/ScreenParts.h"
#include "saves/SlotSave.h"

namespace {
constexpr const char* kFile = "privacyClause.txt";
}  // namespace

void PrivacyClauseInterface::LoadPrivacyClauseInformation() {
  isPrivacyClause = false;
  try {
    fc::SaveFile::Read(kFile, [&](fc::RecordReader& r) { r.Read(*this); });
  } catch (const std::exception& e) {
    // A damaged consent file counts as no consent: the panel asks again.
    fc::Log::Write(std::string("privacyClause.txt: ") + e.what());
    isPrivacyClause = false;
  }
}

void PrivacyClauseInterface::SavePrivacyClauseInformation() {
  fc::SaveFile::Write(kFile, [&](fc::RecordWriter& w) { w.Write(*this); });
}

void PrivacyClauseInterface::Awake() {
  LoadPrivacyClauseInformation();
  node()->SetActive(!isPrivacyClause);
}

void PrivacyClauseInterface::YesBtn() {
  isPrivacyClause = true;
  try {
    SavePrivacyClauseInformation();
  } catch (const std::exception& e) {
    // The game goes on with the consent given; only the next start asks again.
    screen_parts::ReportError(messagePanel, "无法保存你的同意记录：" + slot_save::WriteCause(e) + "。下次启动游戏时会再次询问。");
    fc::Log::Write(std::string("privacyClause.txt: ") + e.what());
  }
  node()->Hide();
}

void PrivacyClauseInterface::NoBtn() {
  isPrivacyClause = false;
  if (auto* runtime = fc::Runtime::Current()) runtime->Quit();
}
