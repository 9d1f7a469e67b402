// The front end's two figures for a screen of about 500 nodes:
//  - from an event arriving to the new snapshot being published (goal: under 5 ms),
//    on the game host directly and through the HTTP server on loopback;
//  - serialising the snapshot (goal: under 1 ms);
//  - the change view of one changed text beside the whole view (goal: under
//    1 KB and under 0.1 ms, the capture of the screen included), and the same
//    change as a JSON Patch (RFC 6902) diff of the two snapshots, measured for
//    comparison.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <thread>

#include "app/GameHost.h"
#include "app/ViewState.h"
#include "app/WebServer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Snapshot.h"
#include "platform/Text.h"

namespace {

int presses = 0;
fc::Text* firstGoals = nullptr;  // the text that the change views change

// 1 + 1 + 83 rows of 6 nodes = 500 nodes: a row holds an emblem, a name,
// two figures, and a button with its label, like a league table.
void BuildBenchScreen(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  fc::Node* table = root.AddChild("Table");
  table->AddComponent<fc::Layout>("column");
  for (int i = 0; i < 83; ++i) {
    fc::Node* row = table->AddChild("Row" + std::to_string(i));
    row->AddComponent<fc::Layout>("row");
    row->AddChild("Emblem")->AddComponent<fc::Image>("emblem/" + std::to_string(i % 16 + 1));
    row->AddChild("Name")->AddComponent<fc::Text>("明日之星青年队" + std::to_string(i));
    row->AddChild("Points")->AddComponent<fc::Text>(std::to_string(i * 3));
    auto* count = row->AddChild("Goals")->AddComponent<fc::Text>("<color=#2e7d32ff>0</color>");
    if (i == 0) firstGoals = count;
    fc::Node* button = row->AddChild("Button");
    button->AddComponent<fc::Button>()->onClick.AddPersistentListener(
        [count] { count->text = "<color=#2e7d32ff>" + std::to_string(++presses) + "</color>"; });
  }
}

int CountNodes(const fc::Node& n) {
  int count = 1;
  for (const auto& c : n.children()) count += CountNodes(*c);
  return count;
}

void BM_SnapshotOf500Nodes(benchmark::State& state) {
  fc::ScreenSets::Register("Bench", BuildBenchScreen);
  fc::Runtime runtime;
  runtime.LoadScreenSet("Bench");
  size_t bytes = 0;
  for (auto _ : state) {
    std::string json = fc::SnapshotJson(runtime);
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["nodes"] = CountNodes(*runtime.root());
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SnapshotOf500Nodes)->Unit(benchmark::kMicrosecond);

void BM_FullViewOf500Nodes(benchmark::State& state) {
  fc::ScreenSets::Register("Bench", BuildBenchScreen);
  fc::Runtime runtime;
  runtime.LoadScreenSet("Bench");
  size_t bytes = 0;
  for (auto _ : state) {
    auto view = fc::ViewState::Capture(runtime, nullptr);
    std::string json = view->FullJson(1);
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullViewOf500Nodes)->Unit(benchmark::kMicrosecond);

// One text changes between two views: capture the screen again beside the
// previous view and write what changed.
void BM_ChangeViewOfOneText(benchmark::State& state) {
  fc::ScreenSets::Register("Bench", BuildBenchScreen);
  fc::Runtime runtime;
  runtime.LoadScreenSet("Bench");
  auto previous = fc::ViewState::Capture(runtime, nullptr);
  uint64_t version = 1;
  size_t bytes = 0;
  for (auto _ : state) {
    firstGoals->text = "<color=#2e7d32ff>" + std::to_string(++presses) + "</color>";
    auto now = fc::ViewState::Capture(runtime, previous.get());
    std::string json = now->ChangeJson(*previous, version, version + 1);
    ++version;
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
    previous = std::move(now);
  }
  state.counters["change_bytes"] = static_cast<double>(bytes);
  state.counters["goal_bytes"] = 1024;
  state.counters["goal_us"] = 100;
}
BENCHMARK(BM_ChangeViewOfOneText)->Unit(benchmark::kMicrosecond);

// The same change as a JSON Patch: both snapshots parsed and diffed.
void BM_JsonPatchOfOneText(benchmark::State& state) {
  fc::ScreenSets::Register("Bench", BuildBenchScreen);
  fc::Runtime runtime;
  runtime.LoadScreenSet("Bench");
  std::string before = fc::SnapshotJson(runtime);
  size_t bytes = 0;
  for (auto _ : state) {
    firstGoals->text = "<color=#2e7d32ff>" + std::to_string(++presses) + "</color>";
    std::string after = fc::SnapshotJson(runtime);
    std::string patch = nlohmann::json::diff(nlohmann::json::parse(before), nlohmann::json::parse(after)).dump();
    bytes = patch.size();
    benchmark::DoNotOptimize(patch.data());
    before = std::move(after);
  }
  state.counters["patch_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonPatchOfOneText)->Unit(benchmark::kMicrosecond);

uint64_t FirstButton(const fc::GameHost::View& view) {
  auto json = nlohmann::json::parse(*view.json);
  return json["view"]["root"]["children"][0]["children"][0]["children"][4]["id"].get<uint64_t>();
}

void BM_EventToPublishedView(benchmark::State& state) {
  fc::ScreenSets::Register("Bench", BuildBenchScreen);
  fc::GameHost host("Bench");
  host.Start();
  uint64_t button = FirstButton(host.LatestView());
  for (auto _ : state) {
    auto answer = host.Submit({"press", button, nullptr}).get();
    if (!answer.result.ok()) state.SkipWithError(answer.result.message.c_str());
    benchmark::DoNotOptimize(answer.version);
  }
  host.Stop();
}
BENCHMARK(BM_EventToPublishedView)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_HttpEventToPublishedView(benchmark::State& state) {
  fc::ScreenSets::Register("Bench", BuildBenchScreen);
  fc::GameHost host("Bench");
  host.Start();
  uint64_t button = FirstButton(host.LatestView());
  fc::WebServer server(host, fc::WebServer::FindWebDir(), "");
  if (!server.Bind("127.0.0.1", 0)) {
    state.SkipWithError("cannot bind a loopback port");
    return;
  }
  std::thread serving([&] { server.Run(); });
  httplib::Client client("127.0.0.1", server.port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const std::string body = "{\"node\":" + std::to_string(button) + ",\"kind\":\"press\"}";
  for (auto _ : state) {
    auto res = client.Post("/api/event", body, "application/json");
    if (!res || res->status != 200) state.SkipWithError("the event was not accepted");
  }
  client.stop();
  server.Stop();
  serving.join();
  host.Stop();
}
BENCHMARK(BM_HttpEventToPublishedView)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
