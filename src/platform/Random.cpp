#include "platform/Random.h"

#include <deque>
#include <random>

#include "platform/Log.h"

namespace fc {
namespace {

struct SourceState {
  std::deque<double> script;
  bool recording = false;
  std::vector<RandomDraw> asked;
};

SourceState& Source() {
  static SourceState state;
  return state;
}

}  // namespace

int Random::NextWatched(int lo, int hi) {
  RandomDraw draw{false, lo, hi, 0};
  int result;
  if (hi <= lo) {
    if (hi < lo) Log::Write("Random.Next: reversed range " + std::to_string(lo) + ".." + std::to_string(hi));
    result = lo;
  } else if (RandomSource::Scripted(draw)) {
    result = static_cast<int>(draw.value);
  } else {
    result = PickIn(lo, hi);
  }
  draw.value = result;
  RandomSource::Record(draw);
  return result;
}

double Random::NextDoubleWatched() {
  RandomDraw draw{true, 0, 1, 0};
  double result;
  if (RandomSource::Scripted(draw)) {
    result = draw.value;
  } else {
    result = PickReal();
  }
  draw.value = result;
  RandomSource::Record(draw);
  return result;
}

void RandomSource::Seed(uint64_t seed) { counter_ = seed; }

void RandomSource::SeedFromEntropy() {
  std::random_device device;
  counter_ = (static_cast<uint64_t>(device()) << 32) ^ device();
}

void RandomSource::Script(std::vector<double> draws) {
  auto& s = Source();
  s.script.assign(draws.begin(), draws.end());
  s.recording = true;
  s.asked.clear();
  Rewatch();
}

void RandomSource::ClearScript() {
  auto& s = Source();
  s.script.clear();
  s.asked.clear();
  Rewatch();
}

size_t RandomSource::ScriptRemaining() { return Source().script.size(); }

const std::vector<RandomDraw>& RandomSource::Asked() { return Source().asked; }

void RandomSource::Reset() {
  auto& s = Source();
  counter_ = 0x5EED5EED5EEDull;
  s.script.clear();
  s.recording = true;
  s.asked.clear();
  Rewatch();
}

void RandomSource::StopRecording() {
  auto& s = Source();
  s.recording = false;
  s.asked.clear();
  s.asked.shrink_to_fit();
  Rewatch();
}

void RandomSource::Rewatch() {
  const auto& s = Source();
  watched_ = s.recording || !s.script.empty();
}


bool RandomSource::Scripted(RandomDraw& draw) {
  auto& s = Source();
  if (s.script.empty()) return false;
  draw.value = s.script.front();
  s.script.pop_front();
  if (s.script.empty()) Rewatch();
  return true;
}

void RandomSource::Record(const RandomDraw& draw) {
  auto& s = Source();
  // Only tests read the record; keep it bounded so a long run never grows it.
  if (s.recording && s.asked.size() < 1000000) s.asked.push_back(draw);
}

}  // namespace fc
