#pragma once
// The screen runtime: holds the running screen set, loads the next one
// (asynchronously, with progress and a held opening), and runs each frame:
// starts, fixed steps, frame updates and routines. One per game thread.
//
// Order within one frame:
//   1. a pending screen-set load moves on (built: progress 0.9; opened: 1);
//      opening replaces the running set: OnHide of the old set's shown
//      components, the old tree goes, then the new set's Awake (tree order),
//      OnShow (tree order);
//   2. Start of every shown component that has not had it (tree order);
//   3. FixedUpdate of shown components, once per fixed step that is due;
//   4. Update(dt) of shown components (tree order);
//   5. routines whose wait is over are resumed (in the order started).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Routine.h"

namespace fc {

// One asynchronous load of a screen set.
class ScreenSetLoad {
 public:
  explicit ScreenSetLoad(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // 0 when asked for, 0.9 once built (and held while the opening is not
  // allowed), 1 once the set has opened.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // The opening waits while this is false.
  bool allowSceneActivation = true;
  // Why the load failed ("" when it did not).
  const std::string& error() const { return error_; }

 private:
  friend class Runtime;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  std::string error_;
  std::unique_ptr<Node> built_;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this thread's game (the latest one made), or nullptr.
  static Runtime* Current();

  // Asks for a screen set; it is built in the next frame and opens then, or
  // later when the opening is held.
  std::shared_ptr<ScreenSetLoad> LoadScreenSetAsync(const std::string& name, bool allowActivation = true);
  // Builds and opens a screen set at once, with its start-up and Start hooks
  // (program start, tests). False for an unknown name or a failed build.
  bool LoadScreenSet(const std::string& name);
  // The load in progress (the first one asked for), or nullptr.
  const ScreenSetLoad* pendingLoad() const;

  Node* root() const { return root_.get(); }
  const std::string& screenSetName() const { return screenSetName_; }

  // Runs one frame of `dt` seconds.
  void Frame(double dt);
  double fixedDeltaTime = 0.02;
  double time() const { return time_; }
  // The time of the frame that runs now (or ran last), in seconds.
  double deltaTime() const { return deltaTime_; }
  uint64_t frameCount() const { return frameCount_; }

  void StartRoutine(Component* owner, Routine routine);
  void StopRoutines(Component* owner);
  int RoutineCount() const;

  // Quitting the app: the game thread ends after publishing the last view.
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  struct RoutineEntry {
    Component* owner;
    uint64_t serial;
    Routine routine;
    uint64_t lastFrame;
    bool stopped = false;
  };
  void MoveLoads();
  bool Build(ScreenSetLoad& load);
  void Open(ScreenSetLoad& load);
  void RunStarts();
  void RunFixedSteps(double dt);
  void RunUpdates(double dt);
  void RunRoutines(double dt);
  void DropStoppedRoutines();
  bool Shown(Component* c, uint64_t serial) const;

  std::unique_ptr<Node> root_;
  std::string screenSetName_;
  std::vector<std::shared_ptr<ScreenSetLoad>> loads_;
  std::vector<RoutineEntry> routines_;
  double time_ = 0;
  double deltaTime_ = 0;
  double fixedAccumulator_ = 0;
  uint64_t frameCount_ = 0;
  bool quit_ = false;
  bool inRoutineStep_ = false;
  Runtime* previous_ = nullptr;
};

}  // namespace fc
