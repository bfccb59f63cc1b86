// The strip at the foot of the screen where a banner ad would stand. Until an ad has loaded there
// it shows the maker's promotion pictures from "banner.dat" in turn, one every 20 seconds, and a
// tap on one opens the maker's site or composes an invitation. Ten seconds after it was made it
// starts the banner ad, and it hides itself once the ad has loaded.
#pragma once

#include <memory>
#include <optional>

#include "framework/base/jrandom.h"
#include "framework/media/media_fwd.h"
#include "framework/surface/surface_base.h"
#include "game/core/prelude.h"

namespace fw {
class Canvas;
class IApplication;
}  // namespace fw

namespace game {

class TouchEffectManager;

class GameBanner final : public SurfaceBase {
 public:
  static constexpr const char* kArchive = "banner.dat";
  static constexpr const char* kFriendText = "friend_banner.txt";
  static constexpr int kInvitation = 0;  // the index of the invitation picture
  static constexpr int kRotationMillis = 20'000;
  static constexpr int kAdStartMillis = 10'000;
  static constexpr int kNone = -1;
  // The archive's pictures, by index.
  static constexpr const char* FILENAMES[] = {"lume_banner_00.png", "lume_banner_02.png",
                                              "lume_banner_03.png", "lume_banner_04.png"};

  GameBanner();

  static GameBanner& GetInstance();

  void Draw(Graphics& g) override;
  void OnTouchEvent(TouchEvent& event) override;
  bool IsGameSurface() const override { return false; }
  void RotateClear() override {}

  // False below the application's bottom edge, and once the banner ad has loaded.
  bool Visible() const;
  // The next picture, never the one on show.
  void Load();
  void Unload();

  int GetCurrent() const { return current_; }
  const ImagePtr& GetImage() const { return image_; }
  // What a tap on the invitation composes.
  String InvitationText() const;

 private:
  void StartTheAdWhenDue();
  void RotateWhenDue();
  void DrawImage(Graphics& g);

  IApplication* app_ = nullptr;
  Canvas* canvas_ = nullptr;
  TouchEffectManager* effMan_ = nullptr;  // kept as the other surfaces keep it
  int current_ = kNone;
  int64_t currentBeginTime_ = 0;
  int64_t showBeginTime_ = 0;
  // Made at the first load, so that a banner that never shows draws no seed from the game's.
  std::optional<JRandom> random_;
  bool useAdmob_ = true;
  String friendBanner_ = "";
  ImagePtr image_;
};

}  // namespace game
