// The window that the matching screen and the news board share: a paper box of one size in the
// centred 240 box, with dark ink and one padding.
#pragma once

#include "framework/graphics/graphics.h"
#include "game/screens/runtime/my_form_base.h"

namespace game::online_window {

inline constexpr int kWidth = 230;
inline constexpr int kHeight = 196;
inline constexpr WindowOptions kOptions{.sideSpace = 6,
                                        .topSpace = 6,
                                        .bottomSpace = 6,
                                        .barArwSpace = -1,
                                        .flag = MyFormBase::WNDFLAG_BOX,
                                        .page = 0,
                                        .pageMax = -1};
inline constexpr int kInk = Graphics::GetColorOfRGB(30, 30, 30);
inline constexpr int kPad = 4;

}  // namespace game::online_window
