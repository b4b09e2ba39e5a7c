#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/jobs/JobSystem.h"
#include "platform/ui/Slider.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

using test::SceneFixture;

struct Recorder : Component {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void awake() override { log->push_back("awake"); }
  void onEnable() override { log->push_back("enable"); }
  void start() override { log->push_back("start"); }
  void fixedUpdate() override { log->push_back("fixed"); }
  void update() override { log->push_back("update"); }
  void lateUpdate() override { log->push_back("late"); }
  void onDisable() override { log->push_back("disable"); }
  void onDestroy() override { log->push_back("destroy"); }
};

class LifecycleTest : public SceneFixture {};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
  std::vector<std::string> log;
  Node* n = scene.createNode("n");
  scene.addComponent<Recorder>(n, &log);
  setTimeScale(1.0f);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "fixed", "update", "late"}));
  log.clear();
  n->setActive(false);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"disable"}));
  log.clear();
  n->setActive(true);
  scene.destroy(n);
  frames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"enable", "fixed", "update", "late", "disable", "destroy"}));
  EXPECT_EQ(scene.find("n"), nullptr);
}

TEST_F(LifecycleTest, FixedStepsFollowTimeScaleAndStepLength) {
  struct Counter : Component {
    int n = 0;
    void fixedUpdate() override {
      ++n;
      scene().time().setFixedDeltaTime(scene().time().timeScale() / 50.0f);
    }
  };
  auto* c = scene.addComponent<Counter>(scene.createNode("c"));
  for (float ts : {0.1f, 0.5f, 1.0f, 3.0f}) {
    setTimeScale(ts);
    c->n = 0;
    frames(50);  // one real second
    EXPECT_NEAR(c->n, 50, 1) << "time scale " << ts;
  }
  setTimeScale(0.0f);
  c->n = 0;
  frames(10);
  EXPECT_EQ(c->n, 0);
  // A very slow frame is cut short rather than spiralling.
  setTimeScale(1.0f);
  frames(1, 5.0f);
  EXPECT_LE(loop.fixedStepsLastFrame(), FrameLoop::kMaxFixedStepsPerFrame);
  EXPECT_LE(c->n, FrameLoop::kMaxFixedStepsPerFrame);
}

TEST_F(LifecycleTest, FindFirstAndSameNodeLookup) {
  struct A : Component {};
  struct B : Component {};
  Node* hidden = scene.createNode("hidden");
  auto* a0 = scene.addComponent<A>(hidden);
  hidden->setActive(false);
  Node* n = scene.createNode("n");
  auto* a1 = scene.addComponent<A>(n);
  auto* b = scene.addComponent<B>(n);
  EXPECT_EQ(scene.findFirst<A>(), a1);
  EXPECT_EQ(scene.findFirst<A>(true), a0);
  EXPECT_EQ(b->getComponent<A>(), a1);
  EXPECT_EQ(scene.findAll<A>(true).size(), 2u);
}

// Destruction tells every component of the subtree before any node of it is
// freed, and callbacks that destroy or build more nodes are safe.
TEST_F(LifecycleTest, DestroyingASubtreeIsSafeForItsOwnCallbacks) {
  struct Parent : Component {
    Node* part = nullptr;
    std::string* seen;
    explicit Parent(std::string* s) : seen(s) {}
    void awake() override { part = scene().createNode("part", &node()); }
    void onDisable() override { *seen += "disable:" + part->name() + ";"; }
    void onDestroy() override {
      *seen += "destroy:" + part->name() + ";";
      scene().destroy(part);  // already going with its parent: ignored
    }
  };
  struct Child : Component {
    std::string* seen;
    explicit Child(std::string* s) : seen(s) {}
    void onDestroy() override { *seen += "child;"; }
  };
  std::string seen;
  Node* root = scene.createNode("root");
  auto* p = scene.addComponent<Parent>(root, &seen);
  scene.addComponent<Child>(p->part, &seen);
  frames(1);
  scene.destroy(root);
  frames(1);
  EXPECT_EQ(seen, "disable:part;destroy:part;child;");
  EXPECT_EQ(scene.find("root"), nullptr);
  EXPECT_EQ(scene.find("part"), nullptr);
  frames(1);
}

TEST_F(LifecycleTest, ActivationHooksMayAddComponentsAndNodes) {
  struct Grower : Component {
    int added = 0;
    void onEnable() override {
      if (added++ > 3) return;
      // Enough additions to move the node's component and child storage.
      for (int i = 0; i < 8; ++i) scene().createNode("leaf", &node());
      scene().addComponent<Component>(&node());
    }
  };
  Node* n = scene.createNode("n");
  auto* g = scene.addComponent<Grower>(n);
  n->setActive(false);
  n->setActive(true);
  EXPECT_GE(g->added, 2);
  EXPECT_GE(n->children().size(), 16u);
}

TEST(SliderTest, ClampsRoundsHalvesToEvenAndNotifiesOnlyOnChange) {
  Scene scene;
  auto* s = scene.addComponent<Slider>(scene.createNode("s"));
  std::vector<float> seen;
  s->onValueChanged.addListener([&](float v) { seen.push_back(v); });
  s->setMinValue(-75);
  s->setMaxValue(75);
  s->setWholeNumbers(true);
  const struct {
    float set, expect;
  } cases[] = {{37.5f, 38}, {26.5f, 26}, {-37.5f, -38}, {200, 75}, {-200, -75}, {10.2f, 10}};
  for (auto c : cases) {
    s->setValue(c.set);
    EXPECT_EQ(s->value(), c.expect) << c.set;
  }
  const size_t before = seen.size();
  s->setValue(10.4f);  // rounds to the value it already has
  EXPECT_EQ(seen.size(), before);
  s->setMaxValue(5);  // narrowing the range re-clamps and notifies
  EXPECT_EQ(s->value(), 5);
  EXPECT_EQ(seen.back(), 5);
}

struct SquareJob {
  std::vector<float>* out;
  void Execute(int i) { (*out)[static_cast<size_t>(i)] = static_cast<float>(i * i); }
};

TEST(JobSystemTest, ParallelForCoversEveryIndexInlineAndOnWorkers) {
  for (bool inlineMode : {true, false}) {
    JobSystem jobs(3);
    jobs.setInline(inlineMode);
    for (int round = 0; round < 200; ++round) {
      std::vector<float> out(37, -1.0f);
      SquareJob job{&out};
      auto h = jobs.schedule(job, 37, 5);
      jobs.complete(h);
      for (int i = 0; i < 37; ++i)
        ASSERT_EQ(out[static_cast<size_t>(i)], static_cast<float>(i * i));
    }
  }
}

struct CountingJob {
  std::vector<std::atomic<int>>* hits;
  void Execute(int i) { (*hits)[static_cast<size_t>(i)].fetch_add(1); }
};

// Jobs of different sizes back to back: a worker that is late with a claim on
// the previous job must neither run a batch of the next one twice nor lose one.
TEST(JobSystemTest, BackToBackJobsOfDifferentSizesRunEachIndexOnce) {
  JobSystem jobs(4);
  jobs.setInline(false);
  std::vector<std::atomic<int>> hits(64);
  CountingJob job{&hits};
  for (int round = 0; round < 2000; ++round) {
    const int count = round % 2 ? 4 : 64;
    for (int i = 0; i < count; ++i) hits[static_cast<size_t>(i)].store(0);
    jobs.run(job, count, 1);
    for (int i = 0; i < count; ++i) ASSERT_EQ(hits[static_cast<size_t>(i)].load(), 1) << round;
  }
}

// A batch job is called once per batch, and the batches cover [0, count)
// exactly once, inline and on workers.
struct BatchJob {
  std::vector<std::atomic<int>>* hits;
  std::atomic<int>* calls;
  void Execute(int) { ADD_FAILURE() << "a batch job runs per batch, not per index"; }
  void ExecuteBatch(int begin, int end) {
    calls->fetch_add(1);
    for (int i = begin; i < end; ++i) (*hits)[static_cast<size_t>(i)].fetch_add(1);
  }
};

TEST(JobSystemTest, BatchJobRunsOncePerBatch) {
  const struct {
    int count, batch, calls;
  } cases[] = {{16, 16, 1}, {9, 9, 1}, {37, 5, 8}, {4, 1, 4}, {0, 8, 0}};
  for (bool inlineMode : {true, false}) {
    JobSystem jobs(3);
    jobs.setInline(inlineMode);
    for (const auto& c : cases) {
      std::vector<std::atomic<int>> hits(64);
      std::atomic<int> calls{0};
      BatchJob job{&hits, &calls};
      jobs.run(job, c.count, c.batch);
      EXPECT_EQ(calls.load(), c.calls) << c.count << "/" << c.batch << " inline " << inlineMode;
      for (int i = 0; i < 64; ++i)
        ASSERT_EQ(hits[static_cast<size_t>(i)].load(), i < c.count ? 1 : 0) << i;
    }
  }
}

}  // namespace
}  // namespace sh
