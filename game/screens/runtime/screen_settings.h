#pragma once

// The player's settings, as the touch values of GameView (VALUE_QUALITY, VALUE_BGM_VOLUME, ...).

namespace game::ScreenSettings {

// A type that is no setting throws while Config::PRINT is on, and is ignored otherwise.
int Get(int type);
// Stores the value, in memory only, and puts it into effect.
void Set(int type, int value);

// Gives the mixer the saved levels of music and effects.
void ApplySoundLevels();
// While the orientation is set to automatic, passes that on to the application.
void FollowDeviceOrientation();

}  // namespace game::ScreenSettings
