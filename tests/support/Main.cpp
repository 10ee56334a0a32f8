/*
 * Runs all tests under one `LogCapture`, so the root logger has an appender throughout.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const Orvane::LogCapture keepsStderrClean;
  return RUN_ALL_TESTS();
}
