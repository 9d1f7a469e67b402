#pragma once
// Save records: one record object's JSON text wrapped as the only string of one
// MS-NRBF stream. A save file is one or more records back to back.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Json.h"

namespace fc {

class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A failure of the file system carries its cause (such as "permission
  // denied" or "no space"), so that the game can say what went wrong.
  SaveError(const std::string& what, std::error_code cause) : std::runtime_error(what), cause(cause) {}
  std::error_code cause;
};

// Appends the 23 + k + n bytes of one record holding `json` to `out`.
void AppendRecord(std::string& out, std::string_view json);

// Collects the records of one file.
class RecordWriter {
 public:
  template <class T>
  void Write(const T& record) {
    AppendRecord(bytes_, ToJson(record));
  }
  void WriteText(std::string_view json) { AppendRecord(bytes_, json); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Takes the records of one file, one after the other. Every problem is a
// SaveError that names the source and the record.
class RecordReader {
 public:
  RecordReader(std::string_view bytes, std::string source)
      : bytes_(bytes), source_(std::move(source)) {}

  // The JSON text of the next record.
  std::string_view ReadText();
  // Overwrites `target` from the next record.
  template <class T>
  void Read(T& target) {
    std::string_view text = ReadText();
    try {
      FromJson(text, target);
    } catch (const JsonError& e) {
      throw SaveError(Where() + ": " + e.what());
    }
  }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::size_t Position() const { return pos_; }
  int RecordsRead() const { return records_; }

 private:
  std::string Where() const;
  [[noreturn]] void Fail(const std::string& problem) const;
  uint8_t Byte();
  int32_t Int32();

  std::string_view bytes_;
  std::string source_;
  std::size_t pos_ = 0;
  int records_ = 0;
};

}  // namespace fc
