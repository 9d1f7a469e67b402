#include "platform/SaveFile.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/AppData.h"

namespace fc {
namespace fs = std::filesystem;

fs::path SaveFile::PathOf(std::string_view relative) {
  fs::path rel(relative);
  while (!rel.empty() && rel.has_root_path()) rel = rel.relative_path();
  for (const auto& part : rel)
    if (part == "..") throw SaveError(std::string(relative) + ": path leaves the save folder");
  return AppData::Dir() / "game_SaveData" / rel;
}

bool SaveFile::Exists(std::string_view relative) {
  std::error_code ec;
  return fs::is_regular_file(PathOf(relative), ec);
}

void SaveFile::Write(std::string_view relative, const std::function<void(RecordWriter&)>& fill) {
  fs::path path = PathOf(relative);
  RecordWriter writer;
  fill(writer);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) throw SaveError(path.string() + ": cannot create the folder: " + ec.message());
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw SaveError(temp.string() + ": cannot create the file");
    const std::string& bytes = writer.Bytes();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      throw SaveError(temp.string() + ": cannot write the file");
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw SaveError(path.string() + ": cannot replace the file: " + ec.message());
  }
}

bool SaveFile::Read(std::string_view relative, const std::function<void(RecordReader&)>& read) {
  fs::path path = PathOf(relative);
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;
  if (!fs::is_regular_file(path, ec)) throw SaveError(path.string() + ": not a file");
  auto size = fs::file_size(path, ec);
  if (ec) throw SaveError(path.string() + ": cannot read the file: " + ec.message());
  if (size > kMaxFileSize) throw SaveError(path.string() + ": file too large (" + std::to_string(size) + " bytes)");
  std::string bytes(static_cast<size_t>(size), '\0');
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SaveError(path.string() + ": cannot open the file");
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
      throw SaveError(path.string() + ": cannot read the file");
  }
  RecordReader reader(bytes, path.string());
  read(reader);
  return true;
}

}  // namespace fc
