#pragma once

#include <cstdint>
#include <memory>

namespace fw {
class Graphics;
class ResourceManager;
class Seb;
}  // namespace fw

// The framework's own resource set, and the drawings made from it that several screens share.
namespace fw::Zozovura {

// The set lists its animations in this order.
enum : int {
  BUTTON_LANGUAGE,
  CONNECTING_BG,
  CONNECTING_ANIM,
  BALLOON,
  BUTTON_CANCEL,
  RANKING,
  LINKED,
  UNLINKED,
  SAFEAREA_BG,
  IPHONEX,
  SCREEN_CURSOR,
  BUTTON_MIGRATION,
  DATA_TRANSFER,
  BUTTONS,
  WINDOW,
  PRIVACY_POLICY,
  CURRENCY_POLICY,
  AUTO_SAVE,
  DAVADAZI,
};
enum : int { SCREEN_CURSOR_WINDOW, SCREEN_CURSOR_FINGER, SCREEN_CURSOR_DAVADAZI };

inline constexpr int kNoticeTouchId = 3;

// These throw when the set, or that animation of it, has not been loaded.
ResourceManager& Resource();
Seb& Animation(int id);

ResourceManager* FindResource();
void SetResource(std::shared_ptr<ResourceManager> resource);

inline Seb& ButtonLanguage() { return Animation(BUTTON_LANGUAGE); }
inline Seb& ConnectingBg() { return Animation(CONNECTING_BG); }
inline Seb& ConnectingAnim() { return Animation(CONNECTING_ANIM); }
inline Seb& Balloon() { return Animation(BALLOON); }
inline Seb& ButtonCancel() { return Animation(BUTTON_CANCEL); }
inline Seb& Ranking() { return Animation(RANKING); }
inline Seb& Linked() { return Animation(LINKED); }
inline Seb& Unlinked() { return Animation(UNLINKED); }
inline Seb& SafeareaBg() { return Animation(SAFEAREA_BG); }
inline Seb& IPhoneX() { return Animation(IPHONEX); }
inline Seb& ScreenCursor() { return Animation(SCREEN_CURSOR); }
inline Seb& ButtonMigration() { return Animation(BUTTON_MIGRATION); }
inline Seb& DataTransfer() { return Animation(DATA_TRANSFER); }
inline Seb& Buttons() { return Animation(BUTTONS); }
inline Seb& Window() { return Animation(WINDOW); }
inline Seb& PrivacyPolicy() { return Animation(PRIVACY_POLICY); }
inline Seb& CurrencyPolicy() { return Animation(CURRENCY_POLICY); }
inline Seb& AutoSave() { return Animation(AUTO_SAVE); }
inline Seb& Davadazi() { return Animation(DAVADAZI); }

// The spinner, turned by so many twelfths.
inline constexpr int kSpinnerStepMillis = 100;
void DrawSpinner(Graphics& g, float x, float y, int64_t steps);
// The spinner, turning with the clock; without a position, in the middle of the current surface.
void DrawConnectingAnim(Graphics& g, bool background);
void DrawConnectingAnim(Graphics& g, int x, int y, bool background);

// Buttons that open the legal notices in the browser.
void DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor);
void DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor);
void DrawCurrencyPolicy(Graphics& g, int x, int y, int style, int anchor);
void DrawCurrencyPolicy(Graphics& g, int x, int y, int style, int touchId, int anchor);

void SetAutoSavePosition(int x, int y);
void DrawAutoSaveAnim(Graphics& g, bool background, bool scaling);

}  // namespace fw::Zozovura
