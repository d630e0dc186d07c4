/*
 * Tests how queued actions reach the main thread: a shared queue that any thread may add to, and
 * one queue per dispatcher, are both emptied during World::Step, the dispatcher's own first.
 * FrameCounter sits on the same object and has already counted the frame when the actions run, so
 * its count tells which frame an action ran in. The shared queue is static and keeps its content
 * between worlds, which is why the fixture drains it after each test.
 */
#include "framework/core/manager_update_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/log/log.h"
#include "platform/world/world.h"

namespace Qorv::Scripts {
namespace {

// Counts the frames whose Update ran, so a test can tell which frame an action ran in.
class FrameCounter : public plat::Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::GameObject* object = world_.CreateGameObject("Dispatcher");
    dispatcher_ = object->AddComponent<ManagerUpdateDispatcher>();
    frames_ = object->AddComponent<FrameCounter>();
  }
  // The shared queue outlives every test; leave nothing behind for the next one.
  void TearDown() override { ManagerUpdateDispatcher::actionCallBack().Drain(); }

  static ActionQueue& Shared() { return ManagerUpdateDispatcher::actionCallBack(); }

  plat::World world_;
  ManagerUpdateDispatcher* dispatcher_ = nullptr;
  FrameCounter* frames_ = nullptr;
};

// One entry per action run: who queued it, its place in that producer's order, and the thread it
// ran on.
struct Ran {
  int producer;
  int sequence;
  std::thread::id thread;
};

TEST_F(DispatcherTest, WorkFromFourThreadsRunsOnTheMainThreadInTheNextLateStepInProducerOrder) {
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 1000;
  std::vector<Ran> ran;  // touched only by the actions, on the main thread
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([p, &ran] {
      for (int i = 0; i < kPerProducer; ++i)
        Shared().Enqueue([p, i, &ran] { ran.push_back({p, i, std::this_thread::get_id()}); });
    });
  // Joined before the step, so all 4000 actions are already queued when the single pass begins.
  for (auto& t : producers) t.join();
  EXPECT_TRUE(ran.empty());

  world_.Step();

  ASSERT_EQ(ran.size(), static_cast<size_t>(kProducers * kPerProducer));
  // Holds the sequence number expected next from each producer. How the four producers interleave
  // isn't fixed, so only the order within each one is checked.
  int next[kProducers] = {};
  for (const Ran& r : ran) {
    EXPECT_EQ(r.thread, std::this_thread::get_id());
    EXPECT_EQ(r.sequence, next[r.producer]++) << "producer " << r.producer;
  }
}

TEST_F(DispatcherTest, ProducersRacingTheDrainLoseNothingAndKeepTheirOrder) {
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 1000;
  std::vector<Ran> ran;
  std::atomic<int> finished{0};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([p, &ran, &finished] {
      for (int i = 0; i < kPerProducer; ++i)
        Shared().Enqueue([p, i, &ran] { ran.push_back({p, i, std::this_thread::get_id()}); });
      // Counted after the thread's last Enqueue, so the main loop keeps stepping while any
      // producer still has work to add.
      ++finished;
    });
  while (finished.load() < kProducers) world_.Step();
  for (auto& t : producers) t.join();
  // Picks up actions queued after the last pass in the loop had begun.
  world_.Step();

  ASSERT_EQ(ran.size(), static_cast<size_t>(kProducers * kPerProducer));
  int next[kProducers] = {};
  for (const Ran& r : ran) EXPECT_EQ(r.sequence, next[r.producer]++);
}

TEST_F(DispatcherTest, InstanceQueueRunsFirstAndEnqueuesFromRunningActionsRunInTheSamePass) {
  std::vector<int> order;
  Shared().Enqueue([&] {
    order.push_back(3);
    // Goes in behind the action that records 4, which is already waiting, and so runs fifth.
    Shared().Enqueue([&] { order.push_back(5); });  // re-enters the shared queue
  });
  Shared().Enqueue([&] { order.push_back(4); });
  dispatcher_->actions().Enqueue([&] {
    order.push_back(1);
    // Joins the dispatcher's own queue while that is being emptied, so it runs before anything in
    // the shared one.
    dispatcher_->actions().Enqueue([&] { order.push_back(2); });
  });

  world_.Step();

  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Shared().Count(), 0u);
}

TEST_F(DispatcherTest, WorkAnotherThreadQueuesDuringAPassRunsInTheNextFrameInItsOrder) {
  constexpr int kDuringThePass = 100;
  std::vector<int> ran;  // touched only by the actions, on the main thread
  std::vector<int> frameOfAction;
  auto record = [&](int what) {
    ran.push_back(what);
    frameOfAction.push_back(frames_->updates);
  };
  // The two promises fix the order across threads: the pass starts, the producer queues its 100
  // actions, then the pass goes on.
  std::promise<void> passRunning;
  std::promise<void> producerDone;
  std::future<void> producerDoneSeen = producerDone.get_future();
  std::thread producer([&, go = passRunning.get_future()]() mutable {
    go.wait();
    // `i` is copied because the actions run after the loop has ended; `record` outlives them as a
    // local of the test.
    for (int i = 0; i < kDuringThePass; ++i) Shared().Enqueue([&record, i] { record(100 + i); });
    producerDone.set_value();
  });
  // The pass's first action lets the producer run and waits until it has queued everything.
  Shared().Enqueue([&] {
    record(0);
    passRunning.set_value();
    // The main thread waits here in the middle of an action, so Enqueue on the other thread must
    // be able to finish while a pass is running, or the test would hang.
    producerDoneSeen.wait();
  });
  Shared().Enqueue([&] { record(1); });

  world_.Step();
  producer.join();
  // Unlike work queued by a running action itself, work from another thread doesn't extend the
  // current pass.
  EXPECT_EQ(ran, (std::vector<int>{0, 1})) << "the pass ran only what was queued before it";
  EXPECT_EQ(Shared().Count(), static_cast<size_t>(kDuringThePass));

  world_.Step();
  ASSERT_EQ(ran.size(), static_cast<size_t>(2 + kDuringThePass));
  for (int i = 0; i < kDuringThePass; ++i) {
    EXPECT_EQ(ran[static_cast<size_t>(2 + i)], 100 + i);
    EXPECT_EQ(frameOfAction[static_cast<size_t>(2 + i)], 2);
  }
}

TEST_F(DispatcherTest, AThrowingActionEndsThePassAndTheRestRunNextFrame) {
  std::vector<int> frameOfAction;
  auto record = [&] { frameOfAction.push_back(frames_->updates); };
  Shared().Enqueue(record);
  Shared().Enqueue([] { throw std::runtime_error("ad callback failed"); });
  Shared().Enqueue(record);
  Shared().Enqueue(record);

  // The exception shows up in the log and doesn't leave Step.
  plat::LogCapture log;
  world_.Step();
  EXPECT_EQ(frameOfAction, (std::vector<int>{1}));
  EXPECT_TRUE(log.Contains("ad callback failed"));
  // Four were queued. The first ran and the second threw, and both are gone, so the failed action
  // isn't tried again.
  EXPECT_EQ(Shared().Count(), 2u);

  world_.Step();
  EXPECT_EQ(frameOfAction, (std::vector<int>{1, 2, 2}));
}

TEST_F(DispatcherTest, ActionsWaitWhileNoDispatcherIsLoaded) {
  int runs = 0;
  // The whole object goes, FrameCounter included, so neither `dispatcher_` nor `frames_` may be
  // used from here on.
  world_.DestroyImmediate(&dispatcher_->gameObject());
  Shared().Enqueue([&] { ++runs; });
  world_.Step();
  EXPECT_EQ(runs, 0);

  // A dispatcher added later takes over what is waiting in the shared queue, in its first frame.
  world_.CreateGameObject("Later")->AddComponent<ManagerUpdateDispatcher>();
  world_.Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(DispatcherTest, EmptyActionsAreRefusedAtEnqueue) {
  plat::LogCapture log;
  // A null pointer and a default-built Action are both empty. Each is turned down with false and
  // one log line, so nothing that can't be called gets as far as a pass.
  EXPECT_FALSE(Shared().Enqueue(nullptr));
  EXPECT_FALSE(dispatcher_->actions().Enqueue(Action{}));
  EXPECT_EQ(Shared().Count(), 0u);
  EXPECT_EQ(log.Lines().size(), 2u);
  world_.Step();  // nothing queued, nothing to fail
}

}  // namespace
}  // namespace Qorv::Scripts
