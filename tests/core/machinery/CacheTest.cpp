#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/Cache.h"

namespace Orvane {
namespace {

TEST(Cache, CallersWhoMissTogetherFetchOnce) {
  Cache<int> cache;
  int fetches = 0;
  const auto ask = [&] {
    int value = 0;
    EXPECT_TRUE(cache.FindOrFetch({.first = "hall"}, value, [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      value = ++fetches;
      return true;
    }));
    EXPECT_EQ(value, 1);
  };

  std::thread other(ask);
  ask();
  other.join();
  EXPECT_EQ(fetches, 1);
}

}  // namespace
}  // namespace Orvane
