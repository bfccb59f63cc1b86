// Links go to the desktop's opener as one argument, never through a shell: a stand-in opener on
// the PATH writes down what it was given.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/desktop/desktop_link.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono_literals::operator""ms;

// Steps of 10 ms, so about two seconds at the longest.
constexpr int kPatienceSteps = 200;

class DesktopLinkTest : public testing::Test {
 protected:
  DesktopLinkTest() : path_(std::getenv("PATH")) {
    const std::string opener = folder_.Path() + "/xdg-open";
    // The script prints each argument in brackets on its own line. It writes to a .part file and
    // renames it when done, so that a reader waiting for the final name never finds it half
    // written.
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > "
                          << Given() << ".part\nmv " << Given() << ".part " << Given() << "\n";
    chmod(opener.c_str(), S_IRWXU);
  }
  ~DesktopLinkTest() override { setenv("PATH", path_.c_str(), 1); }

  void PathHoldsOnly(const std::string& folder) { setenv("PATH", folder.c_str(), 1); }
  std::string Given() const { return folder_.Path() + "/given"; }

  // Polls for the file, and gives an empty text if it never appears.
  std::string WhatTheOpenerGot() const {
    for (int step = 0; step < kPatienceSteps && !fs::exists(Given()); ++step) {
      std::this_thread::sleep_for(10ms);
    }
    std::stringstream text;
    text << std::ifstream(Given()).rdbuf();
    return text.str();
  }

  test::TempFolder folder_;
  test::TempFolder empty_;
  std::string path_;
};

TEST_F(DesktopLinkTest, TheLinkIsOneArgumentThatNoShellReads) {
  PathHoldsOnly(folder_.Path() + ":/usr/bin:/bin");
  // A shell would split this at the ampersand, semicolon and space, and run the touch, leaving a
  // file named ran.
  const std::string link = "http://127.0.0.1/a?x=1&y=$(touch " + folder_.Path() + "/ran);`id` z";
  EXPECT_TRUE(platform::OpenWithDesktop(link));
  EXPECT_EQ(WhatTheOpenerGot(), "[" + link + "]\n");
  EXPECT_FALSE(fs::exists(folder_.Path() + "/ran"));
}

TEST_F(DesktopLinkTest, WithoutAnOpenerTheLinkFails) {
  PathHoldsOnly(empty_.Path());
  EXPECT_FALSE(platform::OpenWithDesktop("http://127.0.0.1/"));
}

}  // namespace
