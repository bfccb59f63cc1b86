/*
 * Makes the waiting form by handing the frame count to SubForm.
 */
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/sub_form.h"

game::FormPtr game::Screens::Wait(int frames) { return SubForm::MakeWait(frames); }
