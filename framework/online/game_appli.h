// One entry of the maker's list of apps.
#pragma once

#include "framework/base/string.h"

namespace fw {

struct GameAppli {
  static constexpr int kNotReleased = -1;

  int Pid = 0;
  String Language = "";  // "ja", "en", or empty for every language
  String Name = "";
  String AndPkg = "";
  int AndPrice = 0;
  int AndDate = kNotReleased;  // a date stamp
  String IOSPkg = "";
  String IOSId = "";
  int IOSPrice = 0;
  int IOSDate = kNotReleased;
};

}  // namespace fw
