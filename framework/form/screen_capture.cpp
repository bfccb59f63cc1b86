#include "framework/form/screen_capture.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/media/texture.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/surface/surface_base.h"
#include "platform/clock/clock.h"
#include "platform/window/frame_loop.h"

namespace fw {
namespace {

constexpr int kSettleFrames = 10;
constexpr int kShotTimeoutMillis = 5000;
constexpr int kMaxUnusableShots = 3;
constexpr int kSmallestUsableSide = 100;

Array<String> DefaultTable() {
  if (Config::LANDSCAPE_GAME) {
    return {"2688:1242,_2688_1242_65inch", "2208:1242,_2208_1242_55inch",
            "2732:2048,_2732_2048_129inch"};
  }
  return {"1242:2688,_1242_2688_65inch", "1242:2208,_1242_2208_55inch",
          "2048:2732,_2048_2732_129inch"};
}

void ExtendWithBlack(platform::Picture& picture, int height) {
  constexpr uint8_t kBlack[] = {0, 0, 0, 255};
  for (; picture.height < height; ++picture.height) {
    for (int x = 0; x < picture.width; ++x) {
      picture.rgba.insert(picture.rgba.end(), std::begin(kBlack), std::end(kBlack));
    }
  }
}

Bytes ScaledPng(const platform::Picture& picture, const Rect& source, int width, int height) {
  const auto image = std::make_shared<Image>(
      std::make_shared<Texture>(std::make_shared<const platform::Picture>(picture),
                                Image::Format::ARGB32, Image::Filter::Trilinear));
  ScopeExit dispose([&] { image->Dispose(); });
  image->Resize(width, height, source.X, source.Y, source.Width, source.Height);
  return Deref(image->GetImage()).EncodeToPNG();
}

}  // namespace

ScreenCapture::ScreenCapture(FormManagerBase& forms, const SurfaceBase& view, Array<String> table,
                             FormManagerBase::OnCaptureCompleted onCompleted,
                             bool saveToTmpDirectory)
    : forms_(forms),
      view_(view),
      table_(table.IsEmpty() ? DefaultTable() : std::move(table)),
      onCompleted_(std::move(onCompleted)),
      saveToTmpDirectory_(saveToTmpDirectory),
      wasPaused_(forms.IsPause()),
      hadAds_(Config::ADMOB_ENABLE) {
  forms.SetPause(true);
  if (Config::ZARNU_EDITOR) Config::ADMOB_ENABLE = false;
}

ScreenCapture::Entry ScreenCapture::Parse(const String& text) {
  const Array<String> parts = text.Split(u',');
  Entry entry;
  if (const String size = parts[0].Trim(); !size.IsEmpty()) {
    const Array<String> sides = size.Split(u':');
    entry.width = JInteger::ParseInt(sides[0].Trim());
    entry.height = JInteger::ParseInt(sides[1].Trim());
  }
  if (parts.HasIndex(1)) entry.suffix = parts[1].Trim();
  return entry;
}

bool ScreenCapture::Advance() {
  try {
    Step();
    if (table_.HasIndex(entryIndex_)) return true;
  } catch (const std::exception& error) {
    Swallow("ScreenCapture", error);
    PelmoPlugin::ShowToast(Hooks::Get().LT(PlayerText(error), ""));
  }
  Complete();
  return false;
}

void ScreenCapture::Step() {
  if (phase_ == Phase::AwaitingShot) {
    CollectShot();
    return;
  }
  if (++framesInPhase_ < kSettleFrames) return;
  if (phase_ == Phase::BeforeShot) {
    RequestShot();
    return;
  }
  entry_ = Parse(table_[entryIndex_]);
  if (entry_.width != 0) Canvas::GetInstance().SetAspectRatio(entry_.width, entry_.height);
  Enter(Phase::BeforeShot);
}

void ScreenCapture::Enter(Phase phase) {
  phase_ = phase;
  framesInPhase_ = 0;
}

void ScreenCapture::RequestShot() {
  shot_ = std::make_shared<std::optional<platform::Picture>>();
  platform::CaptureNextFrame(platform::CaptureLayers::Game,
                             [shot = shot_](const platform::Picture& frame) { *shot = frame; });
  shotDeadline_ = platform::NowMillis() + kShotTimeoutMillis;
  Enter(Phase::AwaitingShot);
}

void ScreenCapture::CollectShot() {
  if (!shot_->has_value()) {
    if (platform::NowMillis() >= shotDeadline_) NextEntry();
    return;
  }
  platform::Picture& shot = **shot_;
  if (shot.width >= kSmallestUsableSide || shot.height >= kSmallestUsableSide) {
    Guarded("ScreenCapture::Save", [&] { Save(Encode(std::move(shot))); });
    NextEntry();
  } else if (++unusableShots_ < kMaxUnusableShots) {
    Enter(Phase::BeforeShaping);
  } else {
    NextEntry();
  }
}

void ScreenCapture::NextEntry() {
  ++entryIndex_;
  unusableShots_ = 0;
  Enter(Phase::BeforeShaping);
}

Bytes ScreenCapture::Encode(platform::Picture shot) const {
  if (entry_.width == 0) {
    const float scale = IApplication::GetCurrentApp().GetScaleRatio();
    const Rect source(view_.GetX(), view_.GetY(), view_.GetWidth(), view_.GetHeight() - 1);
    return ScaledPng(shot, source, ToInt(view_.GetWidth() * 100 / scale + 0.1f),
                     ToInt(view_.GetHeight() * 100 / scale - 1 + 0.1f));
  }
  // The full width is kept; rows are cut off, or added, at the bottom.
  const int rows = ToInt(static_cast<float>(shot.width) * entry_.height / entry_.width + 0.1f);
  ExtendWithBlack(shot, rows);
  return ScaledPng(shot, Rect(0, 0, shot.width, rows), entry_.width, entry_.height);
}

void ScreenCapture::Save(const Bytes& png) {
  const String name = "{date}" + entry_.suffix + ".png";
  String saved;
  if (saveToTmpDirectory_) {
    PelmoPlugin::SaveToTmpCaptureDirectory(name, png, saved);
  } else {
    PelmoPlugin::SaveToSd(name, png, saved);
  }
  if (!saved.IsNull()) savedNames_.push_back(saved);
}

void ScreenCapture::Complete() {
  try {
    if (onCompleted_) onCompleted_(Array<String>(savedNames_));
  } catch (const std::exception& error) {
    Swallow("ScreenCapture::Complete", error);
    PelmoPlugin::ShowToast(Hooks::Get().LT(PlayerText(error), ""));
  }
  if (!wasPaused_) forms_.SetPause(false);
  Canvas::GetInstance().SetAspectRatio();
  if (Config::ZARNU_EDITOR) Config::ADMOB_ENABLE = hadAds_;
}

}  // namespace fw
