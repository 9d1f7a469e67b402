/*
 * Drives one screen set at a time: Frame moves the first pending load on, then runs starts, fixed
 * steps, updates and routines. Each pass over components first lists the shown ones with their
 * serials and checks each again just before its hook, because an earlier hook may hide or destroy
 * it. Routines sit in one list that may grow while it is walked, so stopped entries are only
 * marked during that walk and erased after it.
 */
#include "platform/Runtime.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/ScreenSets.h"

namespace fc {
namespace {

thread_local Runtime* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 50;

}  // namespace

// Runtimes nest: the destructor makes the previous one current again, so they must end in the
// reverse order of their making.
Runtime::Runtime() : previous_(current) { current = this; }

Runtime::~Runtime() {
  routines_.clear();
  if (root_) root_->SetRunningRoot(false);
  root_.reset();
  loads_.clear();
  current = previous_;
}

Runtime* Runtime::Current() { return current; }

// The caller and the list share the load, so its progress and error stay readable after the
// runtime drops it.
std::shared_ptr<ScreenSetLoad> Runtime::LoadScreenSetAsync(const std::string& name, bool allowActivation) {
  auto load = std::make_shared<ScreenSetLoad>(name);
  load->allowSceneActivation = allowActivation;
  loads_.push_back(load);
  return load;
}

bool Runtime::LoadScreenSet(const std::string& name) {
  ScreenSetLoad load(name);
  if (!Build(load)) return false;
  Open(load);
  RunStarts();
  return true;
}

const ScreenSetLoad* Runtime::pendingLoad() const { return loads_.empty() ? nullptr : loads_.front().get(); }

// The tree reaches the load only once the builder has returned; if it throws, the half-built tree
// is destroyed here and the running set stays open.
bool Runtime::Build(ScreenSetLoad& load) {
  const ScreenSets::Builder* builder = ScreenSets::Find(load.name_);
  if (!builder) {
    load.error_ = "no screen set named \"" + load.name_ + "\"";
  } else {
    auto tree = std::make_unique<Node>(load.name_);
    try {
      (*builder)(*tree);
      load.built_ = std::move(tree);
      load.progress_ = 0.9f;
      return true;
    } catch (const std::exception& e) {
      load.error_ = "building screen set \"" + load.name_ + "\" failed: " + e.what();
    }
  }
  Log::Write(load.error_);
  load.done_ = true;
  return false;
}

void Runtime::Open(ScreenSetLoad& load) {
  if (root_) {
    root_->StopRunning();
    // Routines of the old set go with it.
    for (auto& r : routines_) r.stopped = true;
    // During the routine step the caller may be a routine itself, and erasing its entry would
    // destroy the frame that is running. RunRoutines drops the marked entries afterwards.
    if (!inRoutineStep_) DropStoppedRoutines();
    root_.reset();
  }
  root_ = std::move(load.built_);
  screenSetName_ = load.name_;
  load.progress_ = 1;
  load.done_ = true;
  root_->StartRunning();
}

void Runtime::MoveLoads() {
  if (loads_.empty()) return;
  // This copy keeps the load alive once it is erased from the list. A built load whose opening is
  // held stays in front and keeps later ones waiting.
  std::shared_ptr<ScreenSetLoad> load = loads_.front();
  if (!load->built_ && !load->done_ && !Build(*load)) {
    loads_.erase(loads_.begin());
    return;
  }
  if (load->allowSceneActivation) {
    loads_.erase(loads_.begin());
    Open(*load);
  }
}

bool Runtime::Shown(Component* c, uint64_t serial) const {
  return Component::Alive(c, serial) && c->node_ && c->node_->activeInHierarchy() && c->node_->running();
}

void Runtime::RunStarts() {
  if (!root_) return;
  auto shown = root_->ShownComponents();
  std::vector<uint64_t> serials;
  for (Component* c : shown) serials.push_back(c->serial_);
  for (size_t i = 0; i < shown.size(); ++i) {
    Component* c = shown[i];
    if (!Shown(c, serials[i]) || c->started_ || !c->awoken_) continue;
    // Set before the call, so a nested RunStarts cannot start this component twice.
    c->started_ = true;
    RunGuarded("Start", [&] { c->Start(); });
  }
}

void Runtime::RunFixedSteps(double dt) {
  // With steps of 0.02, a frame of 0.05 runs two and carries 0.01 over to the next frame. The 1e-9
  // below keeps rounding errors from delaying a step that is due.
  fixedAccumulator_ += dt;
  int steps = 0;
  while (fixedDeltaTime > 0 && fixedAccumulator_ + 1e-9 >= fixedDeltaTime) {
    fixedAccumulator_ -= fixedDeltaTime;
    if (++steps > kMaxFixedStepsPerFrame) {
      // A frame of 2 seconds has 100 steps due: 50 run and the rest are forgotten, so slow frames
      // do not pile up work.
      fixedAccumulator_ = 0;
      break;
    }
    if (!root_) continue;
    auto shown = root_->ShownComponents();
    std::vector<uint64_t> serials;
    for (Component* c : shown) serials.push_back(c->serial_);
    for (size_t i = 0; i < shown.size(); ++i) {
      Component* c = shown[i];
      if (!Shown(c, serials[i]) || !c->started_) continue;
      RunGuarded("FixedUpdate", [&] { c->FixedUpdate(); });
    }
  }
}

void Runtime::RunUpdates(double dt) {
  if (!root_) return;
  auto shown = root_->ShownComponents();
  std::vector<uint64_t> serials;
  for (Component* c : shown) serials.push_back(c->serial_);
  for (size_t i = 0; i < shown.size(); ++i) {
    Component* c = shown[i];
    if (!Shown(c, serials[i]) || !c->started_) continue;
    RunGuarded("Update", [&] { c->Update(dt); });
  }
}

void Runtime::StartRoutine(Component* owner, Routine routine) {
  if (!owner || !Shown(owner, owner->serial_)) {
    Log::Write("StartRoutine: the component is not shown in the running screen set; the routine does not start");
    return;
  }
  if (!routine.Resume()) {
    if (!routine.error().empty()) Log::Write("routine: " + routine.error());
    return;
  }
  // The routine has already run to its first wait. Noting this frame's number keeps RunRoutines
  // from resuming it before the next frame.
  routines_.push_back({owner, owner->serial_, std::move(routine), frameCount_});
}

void Runtime::StopRoutines(Component* owner) {
  for (auto& r : routines_)
    if (r.owner == owner) r.stopped = true;
  if (!inRoutineStep_) DropStoppedRoutines();
}

int Runtime::RoutineCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r.stopped; }));
}

void Runtime::DropStoppedRoutines() {
  std::erase_if(routines_, [](const RoutineEntry& r) { return r.stopped; });
}

void Runtime::RunRoutines(double dt) {
  inRoutineStep_ = true;
  // Walks by index because resuming may grow the list; entries added meanwhile carry this frame's
  // number and are skipped.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& r = routines_[i];
    if (r.stopped || r.lastFrame >= frameCount_) continue;
    if (!Shown(r.owner, r.serial)) {
      r.stopped = true;
      continue;
    }
    if (!r.routine.WaitOver(dt)) continue;
    r.lastFrame = frameCount_;
    // Resuming may start routines (the vector may grow), so no reference is
    // held across it; the frame is only destroyed outside this loop.
    bool more = routines_[i].routine.Resume();
    RoutineEntry& after = routines_[i];
    if (!more) {
      if (!after.routine.error().empty()) Log::Write("routine: " + after.routine.error());
      after.stopped = true;
    }
  }
  inRoutineStep_ = false;
  DropStoppedRoutines();
}

void Runtime::Frame(double dt) {
  if (dt < 0) dt = 0;
  // Counted up first, so routines started between two frames are due for a look in this one.
  ++frameCount_;
  time_ += dt;
  deltaTime_ = dt;
  MoveLoads();
  RunStarts();
  RunFixedSteps(dt);
  RunUpdates(dt);
  RunRoutines(dt);
}

}  // namespace fc
