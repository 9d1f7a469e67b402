// Writing and reading a save record whose JSON text is about 1 MB.
// Goal: at least 100 MB/s written and 50 MB/s read on one core.
#include <benchmark/benchmark.h>

#include "platform/SaveRecord.h"

namespace {

struct Attribute {
  int EXP = 0;
  int level = 0;
  int maxEXP = 0;
  SAVE_FIELDS(Attribute, EXP, level, maxEXP)
};

struct Person {
  std::string name;
  std::string day;
  double grade = 0;
  int64_t money = 0;
  bool isUser = false;
  std::vector<Attribute> attributes;
  std::vector<std::string> notes;
  SAVE_FIELDS(Person, name, day, grade, money, isUser, attributes, notes)
};

struct Squad {
  std::vector<Person> people;
  SAVE_FIELDS(Squad, people)
};

Squad MakeSquad() {
  Squad squad;
  // The index i runs from 0 to 1399 and varies names, dates and figures from one person to the
  // next; nothing here is random, so both benchmarks work on the same squad.
  for (int i = 0; squad.people.size() < 1400; ++i) {
    Person p;
    p.name = "欧阳明" + std::to_string(i);
    // The last part stays within 1 to 28: i = 27 gives 28, and i = 28 starts again at 1.
    p.day = "2006-8-" + std::to_string(i % 28 + 1);
    p.grade = 12.3456789 * i / 7.0;
    p.money = 1234567890123LL + i;
    p.isUser = i == 0;
    // Twenty attributes a person, 28000 in the squad; level runs from 0 to 15 and then from 0 to
    // 3.
    for (int a = 0; a < 20; ++a) p.attributes.push_back({30000 + a * 1013 + i, a % 16, 999999});
    p.notes = {"青训营技巧训练", "休息", "旅程时间"};
    squad.people.push_back(std::move(p));
  }
  return squad;
}

void BM_WriteRecord(benchmark::State& state) {
  Squad squad = MakeSquad();
  size_t bytes = 0;
  for (auto _ : state) {
    fc::RecordWriter writer;
    writer.Write(squad);
    bytes = writer.Bytes().size();
    benchmark::DoNotOptimize(writer.Bytes().data());
  }
  // Each pass writes the same squad, so the last record's size times the number of passes is the
  // total written.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMillisecond);

void BM_ReadRecord(benchmark::State& state) {
  fc::RecordWriter writer;
  writer.Write(MakeSquad());
  const std::string& bytes = writer.Bytes();
  for (auto _ : state) {
    fc::RecordReader reader(bytes, "bench");
    // A new squad each pass, so that reading starts from empty vectors; destroying it is timed as
    // well.
    Squad squad;
    reader.Read(squad);
    benchmark::DoNotOptimize(squad.people.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["record_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMillisecond);

}  // namespace
