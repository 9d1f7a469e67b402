/*
 * Frames JSON text as binary records and takes it out again. AppendRecord writes a fixed header, a
 * length prefix and the text; ReadText walks the same layout with Byte and Int32, which advance
 * the shared pos_ and throw through Fail when the bytes run out.
 */
#include "platform/SaveRecord.h"

#include "platform/Utf8.h"

namespace fc {
namespace {

// Shifting the unsigned value puts the low byte first on any host: 1 becomes 01 00 00 00, -1
// becomes FF FF FF FF.
void PutInt32(std::string& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

}  // namespace

void AppendRecord(std::string& out, std::string_view json) {
  // 23 fixed bytes plus up to 5 for the length prefix.
  out.reserve(out.size() + json.size() + 28);
  out += '\x00';  // SerializedStreamHeader
  PutInt32(out, 1);   // RootId
  PutInt32(out, -1);  // HeaderId
  PutInt32(out, 1);   // MajorVersion
  PutInt32(out, 0);   // MinorVersion
  out += '\x06';      // BinaryObjectString
  PutInt32(out, 1);   // ObjectId
  // Seven bits per byte, lowest group first, the high bit set while more follow: 300 becomes AC
  // 02.
  uint64_t n = json.size();
  while (n >= 0x80) {
    out += static_cast<char>((n & 0x7F) | 0x80);
    n >>= 7;
  }
  out += static_cast<char>(n);
  out.append(json);
  out += '\x0B';  // MessageEnd
}

std::string RecordReader::Where() const {
  return source_ + ": record " + std::to_string(records_ + 1);
}

void RecordReader::Fail(const std::string& problem) const {
  throw SaveError(Where() + ": " + problem + " at byte " + std::to_string(pos_));
}

uint8_t RecordReader::Byte() {
  if (pos_ >= bytes_.size()) Fail("file ends inside the record");
  return static_cast<uint8_t>(bytes_[pos_++]);
}

int32_t RecordReader::Int32() {
  if (bytes_.size() - pos_ < 4) {
    pos_ = bytes_.size();
    Fail("file ends inside the record");
  }
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
  pos_ += 4;
  return static_cast<int32_t>(u);
}

std::string_view RecordReader::ReadText() {
  if (pos_ >= bytes_.size()) Fail("no record here: the file has ended");
  if (Byte() != 0x00) {
    // Step back so that the error gives the offset of the wrong byte.
    --pos_;
    Fail("expected the stream header 0x00");
  }
  Int32();  // RootId
  Int32();  // HeaderId
  if (Int32() != 1) Fail("major version is not 1");
  Int32();  // MinorVersion
  if (Byte() != 0x06) {
    --pos_;
    Fail("expected a string object 0x06");
  }
  Int32();  // ObjectId
  uint64_t n = 0;
  for (int shift = 0;; shift += 7) {
    // Shifts 0 to 28 allow five bytes; a sixth is refused.
    if (shift > 28) Fail("length prefix longer than five bytes");
    uint8_t b = Byte();
    n |= static_cast<uint64_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  if (n > 0x7FFFFFFFu) Fail("length " + std::to_string(n) + " is out of range");
  // Checked before pos_ moves, so it never passes the end and the subtractions here and in Int32
  // cannot wrap.
  if (n > bytes_.size() - pos_) Fail("length " + std::to_string(n) + " runs past the end of the file");
  // A view into the reader's input, valid only as long as those bytes are.
  std::string_view text = bytes_.substr(pos_, n);
  pos_ += n;
  if (!IsValidUtf8(text)) Fail("text is not valid UTF-8");
  if (Byte() != 0x0B) {
    --pos_;
    Fail("expected the message end 0x0B");
  }
  ++records_;
  return text;
}

}  // namespace fc
