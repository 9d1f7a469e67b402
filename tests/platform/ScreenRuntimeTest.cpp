// The screen runtime through the driver: start-up order, show handlers,
// templates, routines and fades over advanced time, held loading.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Button.h"
#include "platform/Curve.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/NodeTemplate.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"

using namespace fc;

namespace {

// Shared log of the hooks in the order they ran. SetUp empties it for each test, and tests clear
// it again to look at one step alone.
std::vector<std::string> calls;

// Records every hook it gets, named after its node.
struct Recorder : Component {
  std::string Who() const { return node()->name(); }
  void Awake() override { calls.push_back("Awake " + Who()); }
  void Start() override { calls.push_back("Start " + Who()); }
  void OnShow() override { calls.push_back("OnShow " + Who()); }
  void OnHide() override { calls.push_back("OnHide " + Who()); }
  void Update(double) override { calls.push_back("Update " + Who()); }
  void FixedUpdate() override { calls.push_back("Fixed " + Who()); }
};

// Shows another panel from inside its own show handler.
struct Opener : Component {
  // Must be set before the node is shown, because OnShow uses it without a null check.
  Node* other = nullptr;
  void OnShow() override {
    calls.push_back("opener shows");
    other->SetActive(true);
    calls.push_back("opener done");
  }
};

// Stands for state kept in statics, which has to outlive a change of screen set.
struct Static {
  static inline int counter = 0;
};

class ScreenRuntime : public testing::Test {
 protected:
  // Registers a set with a hidden panel between two shown nodes, so the recorded order shows both
  // tree order and which nodes are passed over.
  void SetUp() override {
    calls.clear();
    ScreenSets::Register("Hooks", [](Node& root) {
      root.AddChild("A")->AddComponent<Recorder>();
      Node* panel = root.AddChild("Panel");
      panel->AddComponent<Recorder>();
      panel->AddChild("Inner")->AddComponent<Recorder>();
      panel->SetActiveFlag(false);
      root.AddChild("B")->AddComponent<Recorder>();
    });
  }
  Runtime runtime;
  Driver driver{runtime};
};

TEST_F(ScreenRuntime, StartUpRunsAwakeThenShowThenStartThenFramesInTreeOrder) {
  // One fixed step is as long as the frame, so the frame makes exactly one.
  runtime.fixedDeltaTime = 1.0 / 60;
  ASSERT_TRUE(runtime.LoadScreenSet("Hooks"));
  driver.Frame(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake A", "Awake B", "OnShow A", "OnShow B", "Start A", "Start B",
                                             "Fixed A", "Fixed B", "Update A", "Update B"}));

  // A hidden panel's components wake at their first showing, start before
  // their first frame, and show again on every showing.
  calls.clear();
  driver.Find("Panel")->SetActive(true);
  // No Start yet: that waits for the next frame, so code run by the showing cannot count on it.
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake Panel", "Awake Inner", "OnShow Panel", "OnShow Inner"}));
  calls.clear();
  driver.Find("Panel")->SetActive(false);
  driver.Find("Panel")->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnHide Panel", "OnHide Inner", "OnShow Panel", "OnShow Inner"}));
  calls.clear();
  runtime.fixedDeltaTime = 1;  // no fixed step in this frame
  driver.Frame(1.0 / 60);
  // Only the panel's components still owe a Start; A and B had theirs in the first frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"Start Panel", "Start Inner", "Update A", "Update Panel",
                                             "Update Inner", "Update B"}));
}

TEST_F(ScreenRuntime, AShowInsideAHandlerRunsTheShownHandlerAtOnce) {
  ScreenSets::Register("Open", [](Node& root) {
    Node* second = root.AddChild("Second");
    second->AddComponent<Recorder>();
    // Both nodes start hidden, so loading runs none of their show handlers and the log holds just
    // what Show causes.
    second->SetActiveFlag(false);
    Node* first = root.AddChild("First");
    first->SetActiveFlag(false);
    first->AddComponent<Opener>()->other = second;
  });
  ASSERT_TRUE(runtime.LoadScreenSet("Open"));
  calls.clear();
  driver.Find("First")->Show();
  // Second wakes and shows between the two opener entries: the nested SetActive runs to its end
  // before it returns, rather than being queued.
  EXPECT_EQ(calls, (std::vector<std::string>{"opener shows", "Awake Second", "OnShow Second", "opener done"}));
}

TEST_F(ScreenRuntime, TemplatesMakeAndDestroyNodesAtOnceAndWakeInARunningSet) {
  ASSERT_TRUE(runtime.LoadScreenSet("Hooks"));
  NodeTemplate row("Row", [](Node& n) {
    n.AddComponent<Recorder>();
    n.AddChild("Label")->AddComponent<Text>("行");
  });
  Node* list = driver.Find("B");
  calls.clear();
  for (int i = 0; i < 3; ++i) row.Instantiate(*list);
  EXPECT_EQ(list->ChildCount(), 3);
  // No frame has run, so the row woke inside Instantiate.
  EXPECT_EQ(calls.front(), "Awake Row");
  EXPECT_EQ(list->GetChild(2)->Find("Label")->GetComponent<Text>()->text, "行");
  EXPECT_EQ(list->GetComponentsInChildren<Text>().size(), 3u);

  calls.clear();
  list->GetChild(1)->Destroy();
  EXPECT_EQ(list->ChildCount(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnHide Row"}));

  // Two records on one node, in the order attached; a destroyed one goes at once.
  Node* holder = driver.Find("A");
  auto* second = holder->AddComponent<Recorder>();
  EXPECT_EQ(holder->GetComponents<Recorder>().size(), 2u);
  holder->DestroyComponent(second);
  EXPECT_EQ(holder->GetComponents<Recorder>().size(), 1u);
}

// Fades an image out along a curve, then hides its node after a pause.
struct Fader : Component {
  Image* image = nullptr;
  int frames = 0;
  // Each pass waits a frame, then adds a fixed 0.1 whatever the real frame time, so callers must
  // advance in steps of 0.1 for duration to mean seconds. With duration 0.5 it makes five passes,
  // alpha going 0.8, 0.6, 0.4, 0.2, 0 on a line from 1 to 0.
  Routine FadeOut(Curve curve, double duration) {
    double t = 0;
    while (t < duration) {
      co_await NextFrame();
      t += 0.1;
      image->color.a = static_cast<float>(curve.Evaluate(t / duration));
    }
    co_await WaitForSeconds(1.0);
    node()->SetActive(false);
  }
  Routine CountFrames() {
    for (;;) {
      ++frames;
      co_await NextFrame();
    }
  }
};

TEST_F(ScreenRuntime, RoutinesWaitForFramesAndSecondsAndStopWhenHidden) {
  ScreenSets::Register("Fade", [](Node& root) {
    Node* cover = root.AddChild("Cover");
    cover->AddComponent<Fader>()->image = cover->AddComponent<Image>("", Color::Black());
  });
  ASSERT_TRUE(runtime.LoadScreenSet("Fade"));
  Node* cover = driver.Find("Cover");
  auto* fader = cover->GetComponent<Fader>();
  // Started first, so it is also resumed first in a frame; the last count below depends on it.
  fader->StartRoutine(fader->FadeOut(Curve::Linear(0, 1, 1, 0), 0.5));
  fader->StartRoutine(fader->CountFrames());
  EXPECT_EQ(fader->frames, 1);  // a routine runs at once up to its first wait
  EXPECT_EQ(runtime.RoutineCount(), 2);

  driver.Advance(0.5, 0.1);  // five frames: the curve has run out
  EXPECT_FLOAT_EQ(fader->image->color.a, 0.0f);
  EXPECT_EQ(fader->frames, 6);
  driver.Advance(0.9, 0.1);
  EXPECT_TRUE(cover->activeSelf());
  driver.Advance(0.1, 0.1);  // a full second after the fade ended
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_EQ(runtime.RoutineCount(), 0);  // hiding stopped the frame counter too
  // 6 + 9 = 15: in the tenth frame the fade hides the node before the counter gets its turn, so
  // that frame is not counted.
  EXPECT_EQ(fader->frames, 15);
}

TEST(Curve, EvaluatesLinearAndEasedSegmentsAndHoldsTheEnds) {
  Curve linear = Curve::Linear(0, 0, 2, 1);
  Curve eased = Curve::EaseInOut(0, 0, 1, 1);
  EXPECT_DOUBLE_EQ(linear.Evaluate(-1), 0);
  EXPECT_DOUBLE_EQ(linear.Evaluate(1), 0.5);
  EXPECT_DOUBLE_EQ(linear.Evaluate(3), 1);
  EXPECT_DOUBLE_EQ(eased.Evaluate(0.5), 0.5);
  // The eased curve starts slower than a straight line, which would give 0.1 here.
  EXPECT_LT(eased.Evaluate(0.1), 0.1);
  EXPECT_DOUBLE_EQ(Curve().Evaluate(1), 0);
}

TEST_F(ScreenRuntime, AHeldLoadStaysAtNinetyPercentUntilAllowedAndStaticsLiveOn) {
  ScreenSets::Register("Next", [](Node& root) { root.AddChild("N")->AddComponent<Recorder>(); });
  // A step longer than the frames run here, which keeps Fixed entries out of the log.
  runtime.fixedDeltaTime = 10;
  ASSERT_TRUE(runtime.LoadScreenSet("Hooks"));
  Static::counter = 7;
  auto load = runtime.LoadScreenSetAsync("Next", false);
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);
  // More frames do not help: without permission, loading stops at 0.9 and the old set stays the
  // current one.
  for (int i = 0; i < 5; ++i) driver.Frame();
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(runtime.screenSetName(), "Hooks");
  EXPECT_NE(driver.Snapshot().find("\"progress\":0.9"), std::string::npos);

  load->allowSceneActivation = true;
  calls.clear();
  driver.Frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(runtime.screenSetName(), "Next");
  // One frame does the whole change: the old nodes hide before the new one wakes, and the new one
  // also starts and updates in it.
  EXPECT_EQ(calls, (std::vector<std::string>{"OnHide A", "OnHide B", "Awake N", "OnShow N", "Start N", "Update N"}));
  EXPECT_EQ(Static::counter, 7);
  EXPECT_EQ(driver.Find("A"), nullptr);

  // An unknown name still finishes, with the error set and the current set untouched, so a caller
  // has to look at error and not at isDone alone.
  auto missing = runtime.LoadScreenSetAsync("NoSuchSet");
  driver.Frame();
  EXPECT_TRUE(missing->isDone());
  EXPECT_NE(missing->error().find("NoSuchSet"), std::string::npos);
  EXPECT_EQ(runtime.screenSetName(), "Next");
}

// Throws from its handlers: the error goes to the log, the game goes on.
struct Faulty : Component {
  void Update(double) override { throw std::runtime_error("伤病替补人数不够"); }
};

TEST_F(ScreenRuntime, AnErrorInAHandlerIsLoggedAndTheFrameGoesOn) {
  ScreenSets::Register("Faulty", [](Node& root) {
    // The faulty node comes first, so R's update can only be logged if the frame carried on past
    // the exception.
    root.AddChild("F")->AddComponent<Faulty>();
    root.AddChild("R")->AddComponent<Recorder>();
  });
  ASSERT_TRUE(runtime.LoadScreenSet("Faulty"));
  calls.clear();
  driver.Frame();
  EXPECT_TRUE(Log::Contains("伤病替补人数不够"));
  EXPECT_EQ(calls.back(), "Update R");
}

}  // namespace
