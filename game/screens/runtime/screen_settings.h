#pragma once

// The player's settings, as the touch values of GameView (VALUE_QUALITY, VALUE_BGM_VOLUME, ...)
// that the rows of the setting table name.

namespace game::ScreenSettings {

// A type that is no setting throws while Config::PRINT is on, and is ignored otherwise.
int Get(int type);
// Stores the value, in memory only, and puts it into effect.
void Set(int type, int value);

// Gives the mixer the saved levels of music and effects.
void ApplySoundLevels();
// While the orientation is set to automatic, passes that on to the application.
void FollowDeviceOrientation();

// What a change of each setting does once it is stored, as the setting table's rows name them.
void ApplyQuality(int previous, int quality);
void ApplyMusicLevel(int previous, int level);
void ApplyEffectLevel(int previous, int level);  // and plays the button at the new level
void ApplyOrientation(int previous, int orientation);
void ApplyZoomOut(int previous, int zoomOut);
void ApplyScreenMode(int previous, int mode);

}  // namespace game::ScreenSettings
