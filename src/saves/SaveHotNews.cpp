#include "saves/SaveHotNews.h"

#include "platform/SaveFile.h"
#include "saves/LoadingInformation.h"
#include "saves/SaveSlot.h"

namespace {
std::string NewsFile() { return SaveSlot::File(LoadingInformation::index, "hotNew.txt"); }
}  // namespace

void SaveHotNews::SaveHotNewsInformation() {
  hotNews.assign(HotNewsInterface::hotNews.begin(), HotNewsInterface::hotNews.end());
  fc::SaveFile::Write(NewsFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveHotNews::LoadHotNewsInformation() {
  bool found = fc::SaveFile::Read(NewsFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  HotNewsInterface::hotNews.clear();
  if (found) HotNewsInterface::hotNews = std::move(hotNews);
}
