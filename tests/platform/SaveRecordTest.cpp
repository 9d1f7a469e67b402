/*
 * Checks how structs become saved bytes and come back. ToJson turns the members listed in
 * SAVE_FIELDS into compact JSON, RecordWriter wraps each text in a binary string record, and
 * RecordReader and FromJson undo both steps; SaveFile puts a run of such records on disk. The
 * tests climb the same layers: exact bytes, length prefixes, JSON in both directions, refused
 * input, then whole files. Filled supplies the shared sample, and several tests depend on its
 * particular values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/AppData.h"
#include "platform/SaveFile.h"
#include "platform/SaveRecord.h"

using namespace fc;

namespace {

struct SaveBeginnerPanel {
  bool isBeginner = false;
  SAVE_FIELDS(SaveBeginnerPanel, isBeginner)
};

struct Inner {
  int level = 0;
  std::string name;
  std::vector<int> marks;
  SAVE_FIELDS(Inner, level, name, marks)
};

struct Member {};  // stands for a component referenced by a list

// JSON members come out in the SAVE_FIELDS order, which the check for i at the start of the text
// relies on.
struct Sample {
  int i = 0;
  int64_t big = 0;
  double d = 0;
  float f = 0;
  bool flag = false;
  std::string text;
  Inner inner;
  std::vector<Inner> list;
  std::array<int, 3> fixed{};
  std::vector<Member*> refs;
  std::vector<std::vector<std::string>> grid;
  SAVE_FIELDS(Sample, i, big, d, f, flag, text, inner, list, fixed, refs, grid)
};

Sample Filled() {
  Sample s;
  s.i = -2147483647 - 1;
  s.big = 9007199254740993LL;  // beyond what a double holds exactly
  s.d = 0.1 + 0.2;
  s.f = 1.1f;
  s.flag = true;
  s.text = "周一 \"quoted\" back\\slash\nline\ttab\x01";
  s.inner = {15, "中锋", {1, 2, 3}};
  s.list = {{1, "A", {}}, {2, "前腰", {9}}};
  s.fixed = {4, 5, 6};
  // Static, so the pointers in refs stay valid after the function returns.
  static Member members[3];
  s.refs = {&members[0], &members[1], &members[2]};
  s.grid = {{"x", "y"}, {}};
  return s;
}

// Prints bytes as upper-case pairs parted by spaces, so 0x0B becomes 0B. The loop variable is
// unsigned because a negative char would index before the start of digits.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace

TEST(SaveRecord, BeginnerRecordIsTheDocumentedFortyThreeBytes) {
  SaveBeginnerPanel panel{true};
  std::string json = ToJson(panel);
  EXPECT_EQ(json, "{\"isBeginner\":true}");
  RecordWriter writer;
  writer.Write(panel);
  const std::string& bytes = writer.Bytes();
  // 17 header bytes, the 06 that marks a string object, four more bytes, one length byte, 19 bytes
  // of JSON and the closing 0B: 17 + 1 + 4 + 1 + 19 + 1 = 43.
  ASSERT_EQ(bytes.size(), 43u);
  EXPECT_EQ(Hex(bytes.substr(0, 23)), "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 06 01 00 00 00 13");
  EXPECT_EQ(bytes.substr(23, 19), json);
  EXPECT_EQ(static_cast<unsigned char>(bytes[42]), 0x0B);
}

TEST(SaveRecord, LengthPrefixesAndRecordSizes) {
  struct Case {
    size_t n;
    std::string prefix;
  };
  // Seven bits of the length go in each byte, lowest first, with the top bit set while more
  // follow. 300 is 2 * 128 + 44, so it gives 44 + 128 = AC and then 02.
  const Case cases[] = {{0, "00"}, {19, "13"}, {127, "7F"}, {128, "80 01"}, {300, "AC 02"}, {16384, "80 80 01"}};
  for (const auto& c : cases) {
    std::string bytes;
    AppendRecord(bytes, std::string(c.n, 'x'));
    size_t k = (c.prefix.size() + 1) / 3;
    // 22 bytes stand before the prefix and one end byte after the text, hence 23.
    EXPECT_EQ(bytes.size(), 23 + k + c.n) << c.n;
    EXPECT_EQ(Hex(bytes.substr(22, k)), c.prefix) << c.n;
    RecordReader reader(bytes, "mem");
    EXPECT_EQ(reader.ReadText().size(), c.n);
    EXPECT_TRUE(reader.AtEnd());
  }
  std::string chinese;
  AppendRecord(chinese, "周一");
  EXPECT_EQ(static_cast<unsigned char>(chinese[22]), 6);  // bytes, not characters
}

TEST(SaveRecord, RoundTripsEveryKindOfField) {
  Sample s = Filled();
  std::string json = ToJson(s);
  EXPECT_EQ(json.find(' ' + std::string("\"")), std::string::npos);
  EXPECT_NE(json.find("\"text\":\"周一 \\\"quoted\\\" back\\\\slash\\nline\\ttab\\u0001\""), std::string::npos);
  EXPECT_NE(json.find("\"big\":9007199254740993"), std::string::npos);
  EXPECT_NE(json.find("\"d\":0.30000000000000004"), std::string::npos);
  EXPECT_EQ(json.substr(0, 5), "{\"i\":");

  Sample back;
  FromJson(json, back);
  // Comparing the texts also covers the members not checked one by one below, and shows that null
  // refs and filled ones are written alike.
  EXPECT_EQ(ToJson(back), json);
  EXPECT_EQ(back.big, s.big);
  EXPECT_EQ(back.d, s.d);
  EXPECT_EQ(back.f, s.f);
  EXPECT_EQ(back.text, s.text);
  EXPECT_EQ(back.list[1].name, "前腰");
  ASSERT_EQ(back.refs.size(), 3u);  // placeholders: the count survives, the objects do not
  for (auto* r : back.refs) EXPECT_EQ(r, nullptr);
}

TEST(SaveRecord, ReadingOverwritesMemberByMember) {
  Sample target = Filled();
  FromJson(R"({"i":5,"unknown":{"deep":[1,{"x":null}]},"inner":{"name":"后腰"},"list":[],"refs":[null],"extra":"x"})",
           target);
  EXPECT_EQ(target.i, 5);
  EXPECT_EQ(target.big, 9007199254740993LL);  // missing member keeps the field
  EXPECT_EQ(target.inner.name, "后腰");
  EXPECT_EQ(target.inner.level, 15);  // nested record: only the members present change
  EXPECT_TRUE(target.list.empty());   // a list replaces the whole content
  EXPECT_EQ(target.refs.size(), 1u);
  Sample escaped;
  FromJson(R"({"text":"\u5468\u4e00 \ud83d\ude00 \/"})", escaped);
  EXPECT_EQ(escaped.text, "周一 😀 /");
}

TEST(SaveRecord, BadTextsAreRefusedWithTheProblemNamed) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"[1,2]", "expected an object"},
      {"{\"i\":\"five\"}", "expected an integer (member \"i\")"},
      {"{\"i\":1.5}", "expected an integer"},
      {"{\"i\":4294967296}", "integer out of range"},
      {"{\"flag\":1}", "expected true or false"},
      {"{\"text\":5}", "expected a string"},
      {"{\"fixed\":[1,2]}", "shorter"},
      {"{\"fixed\":[1,2,3,4]}", "longer"},
      {"{\"list\":{}}", "expected a list"},
      {"{\"d\":1e999}", "number out of range"},
      {"{\"i\":1", "expected ',' or '}'"},
      {"{\"i\":1} x", "unexpected text after"},
      {"{\"text\":\"\\ud800\"}", "unpaired surrogate"},
      {"{\"text\":\"a\x01\"}", "control character"},
      {"{\"d\":NaN}", "expected a number"},
  };
  for (const auto& c : cases) {
    Sample s;
    try {
      FromJson(c.text, s);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << c.text << " -> " << e.what();
    }
  }
  // The brackets sit under an unknown member, so this goes through the skipping of values.
  // Recursing once per bracket without a limit could exhaust the stack before an error was thrown.
  std::string deep(100000, '[');
  Sample s;
  EXPECT_THROW(FromJson("{\"x\":" + deep + "}", s), JsonError);
}

TEST(SaveRecord, DamagedRecordsAreRefused) {
  std::string good;
  AppendRecord(good, "{\"isBeginner\":true}");
  struct Case {
    std::string bytes;
    const char* problem;
  };
  // Offsets follow the 43-byte layout: 0 to 16 are the header, with the major version from 9, 17
  // is the object mark, 22 the length prefix, and the last byte the end mark.
  std::string wrongHeader = good;
  wrongHeader[0] = 0x01;
  std::string wrongObject = good;
  wrongObject[17] = 0x07;
  std::string wrongEnd = good;
  wrongEnd.back() = 0x0C;
  std::string longPrefix = good.substr(0, 22) + "\x80\x80\x80\x80\x80\x01";
  // A well-formed prefix for 268435455 bytes with nothing behind it, so the length has to be
  // checked against what is left.
  std::string hugeLength = good.substr(0, 22) + "\xFF\xFF\xFF\x7F";
  // C3 opens a two-byte character but 28 cannot continue it; length and end byte are right, so the
  // text alone is at fault.
  std::string notUtf8 = good.substr(0, 22) + "\x02\xC3\x28\x0B";
  std::string version2 = good;
  version2[9] = 2;
  const Case cases[] = {
      {good.substr(0, 30), "runs past the end"},
      {good.substr(0, 10), "file ends inside the record"},
      {good.substr(0, 42), "file ends inside the record"},
      {wrongHeader, "stream header"},
      {wrongObject, "string object"},
      {wrongEnd, "message end"},
      {longPrefix, "longer than five bytes"},
      {hugeLength, "runs past the end"},
      {notUtf8, "not valid UTF-8"},
      {version2, "major version"},
  };
  for (const auto& c : cases) {
    RecordReader reader(c.bytes, "player.txt");
    try {
      SaveBeginnerPanel p;
      reader.Read(p);
      ADD_FAILURE() << "accepted a damaged record: " << c.problem;
    } catch (const SaveError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("player.txt"), std::string::npos) << what;
      EXPECT_NE(what.find(c.problem), std::string::npos) << what;
    }
  }
  RecordReader wrongType(good, "x.txt");
  Sample s;
  try {
    wrongType.Read(s);
  } catch (const SaveError& e) {
    ADD_FAILURE() << e.what();  // an unknown member is skipped, not an error
  }
  std::string textNotObject;
  // The record is intact and its JSON valid, yet a string cannot fill a struct; this too surfaces
  // as a SaveError.
  AppendRecord(textNotObject, "\"just a string\"");
  RecordReader notObject(textNotObject, "y.txt");
  EXPECT_THROW(notObject.Read(s), SaveError);
}

TEST(SaveFile, RecordsBackToBackInOneFile) {
  Sample a = Filled();
  SaveBeginnerPanel b{true};
  SaveFile::Write("Loading0/teams.txt", [&](RecordWriter& w) {
    w.Write(a);
    w.Write(b);
  });
  EXPECT_TRUE(std::filesystem::exists(AppData::Dir() / "game_SaveData" / "Loading0" / "teams.txt"));
  EXPECT_FALSE(std::filesystem::exists(AppData::Dir() / "game_SaveData" / "Loading0" / "teams.txt.tmp"));

  size_t firstEnd = 0;
  bool found = SaveFile::Read("Loading0/teams.txt", [&](RecordReader& r) {
    Sample back;
    r.Read(back);
    firstEnd = r.Position();
    SaveBeginnerPanel panel;
    r.Read(panel);
    EXPECT_TRUE(panel.isBeginner);
    EXPECT_TRUE(r.AtEnd());
    try {
      r.Read(panel);  // a reader that needs more records than the file holds
      ADD_FAILURE();
    } catch (const SaveError& e) {
      EXPECT_NE(std::string(e.what()).find("record 3"), std::string::npos) << e.what();
    }
  });
  EXPECT_TRUE(found);
  // Writing the first record alone gives its size, which must be where the reader stood after it:
  // a read takes one record and nothing of the next.
  RecordWriter first;
  first.Write(a);
  EXPECT_EQ(firstEnd, first.Bytes().size());

  EXPECT_FALSE(SaveFile::Read("Loading5/player.txt", [](RecordReader&) { ADD_FAILURE(); }));
  EXPECT_THROW(SaveFile::PathOf("../outside.txt"), SaveError);
}

TEST(SaveFile, FailedWriteLeavesTheOldFile) {
  SaveFile::Write("Loading1/time.txt", [](RecordWriter& w) { w.Write(SaveBeginnerPanel{true}); });
  // The exception comes after a record was already written, so new data must not touch the old
  // file until the callback has returned. The error also passes through Write to the caller.
  EXPECT_THROW(SaveFile::Write("Loading1/time.txt",
                               [](RecordWriter& w) {
                                 w.Write(SaveBeginnerPanel{false});
                                 throw SaveError("disk full");
                               }),
               SaveError);
  // Starts as false, so the check also fails if the file is gone.
  SaveBeginnerPanel back;
  SaveFile::Read("Loading1/time.txt", [&](RecordReader& r) { r.Read(back); });
  EXPECT_TRUE(back.isBeginner);
}
