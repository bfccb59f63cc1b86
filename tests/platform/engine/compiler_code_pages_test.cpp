#include "platform/engine/compiler_code_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

using Range = CompilerCodePages::Range;

// A listing as the kernel gives it, with the compiler's library mapped in its usual four parts
// beside the mappings that must never be given back: the code that the compiler made (anonymous),
// another library's code, and the compiler's written data.
constexpr const char* kMaps =
    "55d0c0a00000-55d0c0b00000 r-xp 00002000 08:01 11 /usr/bin/game\n"
    "7f0000000000-7f0000400000 r--p 00000000 08:01 42 /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
    "7f0000400000-7f0006800000 r-xp 00400000 08:01 42 /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
    "7f0006800000-7f0007000000 r--p 06800000 08:01 42 /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
    "7f0007000000-7f0007010000 rw-p 07000000 08:01 42 /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
    "7f0007010000-7f0007020000 ---p 00000000 00:00 0 \n"
    "7f0008000000-7f0008100000 r-xp 00000000 00:00 0 \n"
    "7f0008100000-7f0008200000 rwxp 00000000 00:00 0 \n"
    "7f0009000000-7f0009100000 r-xp 00000000 08:01 43 /usr/lib/x86_64-linux-gnu/libc.so.6\n"
    "7f0009200000-7f0009300000 r-xp 00000000 08:01 44 /opt/libLLVM/lib/helper.so\n"
    "7f000a000000-7f000a100000 r-xs 00000000 08:01 45 /usr/lib/libLLVM-shared.so\n"
    "7f000b000000-7f000b100000 r-xp 00000000 08:01 46 /usr/lib/llvm-18/lib/libLLVM.so.18.1\n";

TEST(CompilerCodePagesTest, TakesOnlyTheCompilersUnwrittenCode) {
  const std::vector<Range> expected = {{0x7f0000400000, 0x7f0006800000},
                                       {0x7f000b000000, 0x7f000b100000}};
  EXPECT_EQ(CompilerCodePages::CodeIn(kMaps), expected);
}

TEST(CompilerCodePagesTest, SkipsLinesThatDoNotParse) {
  const char* maps =
      "not a mapping\n"
      "7f0000400000 r-xp 00400000 08:01 42 /usr/lib/libLLVM-15.so.1\n"
      "7f0006800000-7f0000400000 r-xp 00400000 08:01 42 /usr/lib/libLLVM-15.so.1\n"
      "7f00004zzzzz-7f0006800000 r-xp 00400000 08:01 42 /usr/lib/libLLVM-15.so.1\n"
      "\n"
      "7f0000400000-7f0006800000 r-xp 00400000 08:01 42 /usr/lib/libLLVM-15.so.1";
  const std::vector<Range> expected = {{0x7f0000400000, 0x7f0006800000}};
  EXPECT_EQ(CompilerCodePages::CodeIn(maps), expected);
}

[[gnu::noinline]] int CodeThatRunsAgain(int value) { return value * 3 + 1; }

// The pages of code given back come in again from the file when the code next runs.
TEST(CompilerCodePagesTest, CodeGivenBackStillRuns) {
  const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto code = reinterpret_cast<uintptr_t>(&CodeThatRunsAgain);
  const uintptr_t page = code / pageSize * pageSize;
  const CompilerCodePages pages({{page, page + pageSize}});
  int (*const volatile run)(int) = &CodeThatRunsAgain;
  EXPECT_EQ(run(4), 13);
  pages.GiveBack();
  EXPECT_EQ(run(5), 16);
}

}  // namespace
}  // namespace platform
