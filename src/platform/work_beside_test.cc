/*
 * Checks WorkBeside on the system platform, where the work runs on another thread, and on the fake
 * platform, where the constructor runs it; on both, Finish hands on what the work threw.
 */
#include "platform/work_beside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/fake/fake_platform.h"
#include "platform/system_platform.h"

namespace tovalu {
namespace {

TEST(WorkBesideTest, RunsOnAnotherThreadAndFinishWaitsForIt) {
  std::atomic<bool> done = false;
  std::thread::id worker;
  WorkBeside work(SystemPlatform(), [&] {
    // The sleep keeps the worker busy when Finish is called, so a Finish that did not wait would
    // fail the checks below.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    worker = std::this_thread::get_id();
    done = true;
  });
  work.Finish();
  EXPECT_TRUE(done);
  EXPECT_NE(worker, std::this_thread::get_id());
}

void ExpectFinishThrowsWhatTheWorkThrew(Platform& platform) {
  WorkBeside work(platform, [] { throw std::runtime_error("disk full"); });
  try {
    work.Finish();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "disk full");
  }
}

TEST(WorkBesideTest, FinishThrowsWhatTheWorkThrew) {
  ExpectFinishThrowsWhatTheWorkThrew(SystemPlatform());
  FakePlatform fake;
  // The fake runs the work at once, so the failure is already stored when Finish is called.
  ExpectFinishThrowsWhatTheWorkThrew(fake);
}

TEST(WorkBesideTest, GoingWithoutFinishWaitsAndDropsTheFailure) {
  std::atomic<bool> done = false;
  {
    WorkBeside work(SystemPlatform(), [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = true;
      throw std::runtime_error("dropped");
    });
  }
  // done being set shows the destructor waited, and getting here shows the failure was dropped
  // rather than thrown.
  EXPECT_TRUE(done);
}

TEST(WorkBesideTest, TheFakePlatformRunsTheWorkAtOnce) {
  FakePlatform platform;
  bool done = false;
  WorkBeside work(platform, [&] { done = true; });
  EXPECT_TRUE(done);
  work.Finish();
}

}  // namespace
}  // namespace tovalu
