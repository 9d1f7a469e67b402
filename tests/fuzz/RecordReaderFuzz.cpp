// Feeds arbitrary bytes to the save-record reader: it must refuse them with a
// SaveError and never crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SaveRecord.h"

namespace {

struct Nested {
  int level = 0;
  std::string name;
  std::vector<double> values;
  SAVE_FIELDS(Nested, level, name, values)
};

struct Target {
  int a = 0;
  int64_t b = 0;
  bool c = false;
  std::string d;
  Nested e;
  std::vector<Nested> f;
  std::array<int, 2> g{};
  std::vector<Nested*> h;
  SAVE_FIELDS(Target, a, b, c, d, e, f, g, h)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fc::RecordReader reader(bytes, "fuzz");
  try {
    while (!reader.AtEnd()) {
      Target t;
      reader.Read(t);
      std::string again = fc::ToJson(t);
      Target u;
      fc::FromJson(again, u);  // whatever was read writes a text that reads back
      if (fc::ToJson(u) != again) __builtin_trap();
    }
  } catch (const fc::SaveError&) {
  }
  return 0;
}
