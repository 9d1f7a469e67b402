/*
 * Copies the career's news into this record for writing, and hands the stored items over to the
 * career on loading.
 */
#include "saves/SaveHotNews.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string NewsFile() { return SaveSlot::File(SlotState::Running().index, "hotNew.txt"); }
}  // namespace

void SaveHotNews::SaveHotNewsInformation(const NewsState& from) {
  hotNews.assign(from.hotNews.begin(), from.hotNews.end());
  fc::SaveFile::Write(NewsFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveHotNews::LoadHotNewsInformation(NewsState& into) {
  bool found = fc::SaveFile::Read(NewsFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  into.hotNews.clear();
  // The items are moved, not copied, so the record's own list is not to be relied on afterwards.
  if (found) into.hotNews = std::move(hotNews);
}
