#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/Cache.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(Cache, KeysDifferInEachFieldAndInLetterCase) {
  Cache<int> cache;
  int value = -1;
  EXPECT_FALSE(cache.Find({"hall", "1"}, value));
  EXPECT_EQ(value, -1);

  EXPECT_TRUE(cache.Insert({"hall", "1"}, 1));
  EXPECT_TRUE(cache.Insert({"hall", "1"}, 2));
  EXPECT_TRUE(cache.Insert({"hall", "1", 3}, 3));
  EXPECT_TRUE(cache.Insert({"Hall", "1"}, 4));
  EXPECT_TRUE(cache.Insert({"hall1", ""}, 5));

  const auto found = [&](const CacheKey& key) {
    int stored = 0;
    return cache.Find(key, stored) ? stored : 0;
  };
  EXPECT_EQ(List(found({"hall", "1"}), found({"hall", "1", 3}), found({"Hall", "1"}),
                 found({"hall1", ""}), found({"hall", "1", -3})),
            List(1, 3, 4, 5, 0));

  EXPECT_TRUE(cache.Replace({"hall", "1"}, 6));
  EXPECT_EQ(found({"hall", "1"}), 6);
}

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
