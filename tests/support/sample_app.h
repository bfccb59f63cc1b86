// A small application that uses each native service, for tests of the window and the play driver.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/app/application.h"

namespace test {

// Told what happens, as "quiz 4", "name Ada", "key select", "size 320x240" or "destroyed".
using SampleReport = std::function<void(const std::string& happening)>;

// Its one screen, MenuForm, is a column of buttons 100 units wide and 20 high: from the top left
// corner down, Quiz, 名前, Language, Share, Details (which opens DetailsForm), Leak and Fault.
std::unique_ptr<fw::IApplication> MakeSampleApp(SampleReport report);

}  // namespace test
