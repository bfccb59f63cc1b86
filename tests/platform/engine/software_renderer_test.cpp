/*
 * Checks that the thread limit goes into LP_NUM_THREADS when the variable is unset, and that a
 * value already there, even 0, is kept.
 */
#include "platform/engine/software_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

TEST(SoftwareRenderer, LimitsItsThreadsUnlessTheUserChoseANumber) {
  unsetenv("LP_NUM_THREADS");
  LimitSoftwareRasterThreads();
  EXPECT_EQ(std::string(getenv("LP_NUM_THREADS")), std::to_string(kSoftwareRasterThreads));

  setenv("LP_NUM_THREADS", "0", 1);
  LimitSoftwareRasterThreads();
  EXPECT_EQ(std::string(getenv("LP_NUM_THREADS")), "0");
}

}  // namespace
}  // namespace platform
