// A press of the main screen's continue button through the real HTTP server,
// the way the page meets it: the event's POST, then the page's request for
// the view since the one it held. The press counts as shown when the POST's
// answer says the screen changed and the view that comes back is the one the
// answer named.
//  - BM_ContinuePressOverHttp: ordinary presses, from 8 August 2022 on.
//  - BM_LeagueDayPressOverHttp: the press of a league day's slot 1 that plays
//    the round (the user did not travel), on a world made anew each time.
// Goal: 2 ms each (goal_ms); `shown` is the share of presses whose own view
// showed their effect.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/GameHost.h"
#include "app/ScreenSetCatalog.h"
#include "app/WebServer.h"
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/MainScreen.h"
#include "loop/ContinueBtn.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "world/DevWorld.h"
#include "world/Statics.h"

namespace {

uint64_t IdNamed(const nlohmann::json& node, const std::string& name) {
  if (node.is_object()) {
    if (node.value("name", "") == name && node.contains("id")) return node["id"].get<uint64_t>();
    for (const auto& [key, value] : node.items())
      if (uint64_t id = IdNamed(value, name)) return id;
  } else if (node.is_array()) {
    for (const auto& value : node)
      if (uint64_t id = IdNamed(value, name)) return id;
  }
  return 0;
}

// A new career's world on `day` (0 = 1 August) at `slot`, its main screen served on a loopback port.
class Served {
 public:
  Served(int day, int slot) {
    fc::Log::SetEcho(false);
    fc::ResetAllStatics();
    fc::RandomSource::StopRecording();
    fc::RegisterScreenSets();
    // Built here, before the game thread starts: the screen set then finds it.
    DevWorld::Build(2022, 1);
    for (int i = 0; i < day; ++i) GameDate::ADDDay();
    GameDate::currentTime = slot;
    ContinueBtn::isParticipateInPreompetitionTrainingOrTravelTime = false;
    host_ = std::make_unique<fc::GameHost>(main_screen::kScreenSetName);
    ok_ = host_->Start();
    server_ = std::make_unique<fc::WebServer>(*host_, fc::WebServer::FindWebDir(), "");
    ok_ = ok_ && server_->Bind("127.0.0.1", 0);
    if (!ok_) return;
    serving_ = std::thread([this] { server_->Run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
    client_->Get("/app.js");  // the page's connection stands before the first press
    fc::GameHost::View view = host_->LatestView();
    version_ = view.version;
    button_ = IdNamed(nlohmann::json::parse(*view.json), "continueBtn");
  }
  ~Served() {
    client_.reset();
    if (server_) server_->Stop();
    if (serving_.joinable()) serving_.join();
    if (host_) host_->Stop();
    fc::ResetAllStatics();
  }
  bool ok() const { return ok_ && button_ != 0; }

  // One press as the page sends it; false when refused. `shown`: its own view showed its effect.
  bool Press(bool& shown) {
    const std::string body = "{\"node\":" + std::to_string(button_) + ",\"kind\":\"press\"}";
    auto res = client_->Post("/api/event", body, "application/json");
    if (!res || res->status != 200) return false;
    const auto answer = nlohmann::json::parse(res->body);
    const uint64_t named = answer["version"].get<uint64_t>();
    auto view = client_->Get("/api/view?since=" + std::to_string(version_));
    if (!view || view->status != 200) return false;
    version_ = nlohmann::json::parse(view->body).value("version", uint64_t{0});
    shown = answer["changed"].get<bool>() && version_ == named;
    return true;
  }

 private:
  std::unique_ptr<fc::GameHost> host_;
  std::unique_ptr<fc::WebServer> server_;
  std::thread serving_;
  std::unique_ptr<httplib::Client> client_;
  uint64_t version_ = 0;
  uint64_t button_ = 0;
  bool ok_ = false;
};

int FirstLeagueDay() {
  DevWorld::Build(2022, 1);
  int day = -1;
  for (size_t i = 0; i < GameSchedule::scheduleDates.size() && day < 0; ++i)
    if (GameSchedule::scheduleDates[i].time2 == "青训营比赛日") day = static_cast<int>(i);
  fc::ResetAllStatics();
  return day;
}

void BM_ContinuePressOverHttp(benchmark::State& state) {
  Served served(7, 0);  // Monday 8 August: ordinary days up to Friday
  if (!served.ok()) {
    state.SkipWithError("the main screen could not be served");
    return;
  }
  int presses = 0, shown = 0;
  for (auto _ : state) {
    bool seen = false;
    if (!served.Press(seen)) {
      state.SkipWithError("the press was refused");
      break;
    }
    ++presses;
    shown += seen ? 1 : 0;
  }
  state.counters["goal_ms"] = 2;
  state.counters["shown"] = presses > 0 ? static_cast<double>(shown) / presses : 0;
}
BENCHMARK(BM_ContinuePressOverHttp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

void BM_LeagueDayPressOverHttp(benchmark::State& state) {
  const int day = FirstLeagueDay();
  if (day < 0) {
    state.SkipWithError("no league day in the plan");
    return;
  }
  int presses = 0, shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto served = std::make_unique<Served>(day, 1);
    if (!served->ok()) {
      state.SkipWithError("the main screen could not be served");
      break;
    }
    state.ResumeTiming();
    bool seen = false;
    const bool pressed = served->Press(seen);
    state.PauseTiming();
    served.reset();
    state.ResumeTiming();
    if (!pressed) {
      state.SkipWithError("the press was refused");
      break;
    }
    ++presses;
    shown += seen ? 1 : 0;
  }
  state.counters["goal_ms"] = 2;
  state.counters["shown"] = presses > 0 ? static_cast<double>(shown) / presses : 0;
}
BENCHMARK(BM_LeagueDayPressOverHttp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
