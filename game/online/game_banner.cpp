/*
 * Fills the banner area with pictures from an archive until the banner ad has loaded. Draw drives
 * everything, frame by frame: it starts the ad when its time comes, changes the picture when that
 * is due, and paints it over black. DrawImage registers the picture's area with its index as the
 * value, and OnTouchEvent uses that value to tell the invitation, which opens the share chooser,
 * from the other pictures, which open the site. Unload clears image_ and current_ together, and
 * Load depends on both to decide what may come next.
 */
#include "game/online/game_banner.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/text_encoding.h"
#include "framework/codec/jar_inflater.h"
#include "framework/graphics/graphics.h"
#include "framework/io/storage.h"
#include "framework/media/image.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/promotion/ad_mob_view.h"
#include "framework/surface/surface_manager_base.h"
#include "framework/surface/touch_component.h"
#include "game/core/singleton.h"
#include "game/screens/runtime/touch_effect_manager.h"

namespace game {
namespace {

constexpr int kRegion = 0;
// Dimmed until touched: the picture adds over the black ground at these shares.
constexpr int kDimSource = 240;
constexpr int kDimDestination = 15;

std::unique_ptr<GameBanner> instance_;

int64_t Now() { return JSystem::CurrentTimeMillis(); }

}  // namespace

GameBanner::GameBanner()
    : app_(&IApplication::GetCurrentApp()),
      canvas_(&Canvas::GetInstance()),
      effMan_(&TouchEffectManager::GetInstance()),
      showBeginTime_(Now()) {}

// The banner keeps the application's canvas, so it goes with the game that made it, and a game
// started after it in the same process gets a banner of its own.
GameBanner& GameBanner::GetInstance() {
  if (!instance_) {
    instance_ = std::make_unique<GameBanner>();
    Singletons::Remember([] { instance_.reset(); });
  }
  return *instance_;
}

// The banner gives way when it lies below the screen's lower edge or when the ad has loaded. An ad
// that has started but not yet loaded leaves it visible.
bool GameBanner::Visible() const {
  if (GetY() >= app_->GetHeight()) return false;
  const std::shared_ptr<AdMobView>& view = canvas_->GetAdMobView();
  return !(view && view->IsLoad());
}

void GameBanner::Draw(Graphics& g) {
  const SurfaceManagerBase* surfaces = canvas_->GetSurfaceManager();
  // While the screen rotates nothing is drawn, but the picture is kept, unlike in the hidden case
  // below.
  if (surfaces && surfaces->IsRotating()) return;
  if (!Visible()) {
    Unload();
    return;
  }
  StartTheAdWhenDue();
  RotateWhenDue();
  g.FillRect(0, 0, GetGameWidth(), GetGameHeight(), Graphics::BLACK);
  if (image_) DrawImage(g);
}

void GameBanner::StartTheAdWhenDue() {
  const std::shared_ptr<AdMobView>& view = canvas_->GetAdMobView();
  if (!view || !useAdmob_ || view->IsStart()) return;
  // The wait is counted from the banner's construction, not from the first picture.
  if (Now() - showBeginTime_ >= kAdStartMillis) view->Start();
}

// The rotation stops once the banner ad has been started.
void GameBanner::RotateWhenDue() {
  const std::shared_ptr<AdMobView>& view = canvas_->GetAdMobView();
  if (view && view->IsStart()) return;
  if (!image_ || Now() - currentBeginTime_ > kRotationMillis) Load();
}

void GameBanner::DrawImage(Graphics& g) {
  const float height = static_cast<float>(GetGameHeight());
  // The picture fills the height and keeps its shape: at a height of 50, one of 320 by 100 becomes
  // 160 wide.
  const float width = height / image_->GetHeight() * image_->GetWidth();
  const float x = (GetGameWidth() - width) * 0.5f;
  const bool pressed = CheckFirstTouch(kRegion);
  if (!pressed) g.SetRenderMode(Graphics::OP_ADD, kDimSource, kDimDestination);
  g.DrawScaledImage(image_, x, 0, width, height, 0, 0, image_->GetWidth(), image_->GetHeight());
  // The mode is reset here so that the dimming does not carry over to later drawing.
  g.SetRenderMode();
  AddTouchComponent(kRegion, ToInt(x), 0, ToInt(width), ToInt(height), current_);
}

// Only the invitation may come first, and the picture on show never comes again at once.
void GameBanner::Load() {
  try {
    const std::optional<Bytes> data = Storage::Read(Storage::MEDIA_RESOURCE, false, kArchive);
    if (!data) {
      Unload();
      return;
    }
    const JarInflater archive(*data);
    const std::optional<Bytes> friendText = archive.GetData(kFriendText);
    friendBanner_ = friendText ? TextEncoding::Decode(*friendText, TextEncoding::kUtf8) : "";
    std::vector<int> candidates;
    const int count = static_cast<int>(std::size(FILENAMES));
    for (int i = 0; i < count; ++i) {
      // image_ still holds the old picture here, so it tells whether one is on show. That is why
      // Unload, which also clears current_, must wait until the candidates are gathered.
      const bool mayCome = i == kInvitation || image_;
      if (mayCome && i != current_ && archive.GetSize(FILENAMES[i]) != -1) candidates.push_back(i);
    }
    Unload();
    // If the archive holds only the invitation and it is on show, nothing is left to pick. The
    // banner stays black for this frame, and the next one loads the invitation again.
    if (candidates.empty()) return;
    if (!random_) random_.emplace();
    // NextInt may be negative, and % keeps the sign: -7 % 3 is -1, which becomes 1. Taking abs
    // after the remainder also avoids abs of the lowest int, which has no positive counterpart.
    const int pick = std::abs(random_->NextInt() % static_cast<int>(candidates.size()));
    current_ = candidates.at(pick);
    image_ = Image::Load(Deref(archive.GetData(FILENAMES[current_])));
    currentBeginTime_ = Now();
  } catch (const std::exception& error) {
    // An exception after current_ was set would leave it naming a picture that never loaded, so
    // both are cleared.
    Unload();
    Swallow("GameBanner::Load", error);
  }
}

void GameBanner::Unload() {
  if (image_) image_->Dispose();
  image_.reset();
  current_ = kNone;
}

void GameBanner::OnTouchEvent(TouchEvent& event) {
  if (event.type != TouchEvent::TYPE_CLICK || !event.component) return;
  if (event.component->value == kInvitation) {
    PelmoPlugin::ShowShareChooser(InvitationText(), "", "");
    return;
  }
  canvas_->OpenBrowser(Config::URL_SITE);
}

String GameBanner::InvitationText() const {
  return friendBanner_ + "\n" + Config::URL_SITE + "friend/?gm=" + String::ValueOf(Config::PID) +
         "&dl=store\n\n";
}

}  // namespace game
