// Drawing and measuring a text in one call, through a cache of layouts.
#include <algorithm>

#include "framework/base/hooks.h"
#include "framework/base/profiler.h"
#include "framework/media/anchor.h"
#include "framework/media/measures.h"
#include "framework/media/media_hooks.h"
#include "framework/media/text_format.h"
#include "framework/media/text_layout.h"

namespace fw {
namespace {

// The width of the box that StringWidthF measures in. A wider text is shrunk first and measured
// after that.
constexpr float kMeasuringWidth = 1000;
constexpr float kMeasuringScale = 100;

struct Slot {
  TextLayout::CacheKey key;
  // Shared with callers, so a layout that is being drawn outlives the reuse of its slot.
  std::shared_ptr<TextLayout> layout;  // null in an empty slot
  int lastAccess = 0;
};

std::vector<Slot> cache(TextLayout::DEFAULT_CACHE_SIZE);

int Now() { return MediaHooks::GetInstance().totalFrames(); }

// Slots used in this or the last frame are spared, so that a busy screen grows the cache and does
// not lay its texts out again every frame.
Slot& SlotToFill() {
  Slot* oldest = nullptr;
  // In frame 100 the search starts from 99, so only slots last used in frame 98 or before can be
  // replaced, the oldest of them first.
  int oldestAccess = Now() - 1;
  for (Slot& slot : cache) {
    if (!slot.layout) return slot;
    if (slot.lastAccess < oldestAccess) {
      oldest = &slot;
      oldestAccess = slot.lastAccess;
    }
  }
  // Growing may move the slots, so no reference to one may be kept across this call. The cache
  // size is therefore a starting size and not a limit.
  return oldest ? *oldest : cache.emplace_back();
}

// Gives a font its size for the language, and keeps it from being reduced a second time.
class LanguageSizeScope {
 public:
  LanguageSizeScope(Font& font, const TextFormat* lf) : reduced_(font.AdaptToLanguage(lf)) {
    // Without the lock, MakeTextBlocks would adapt the font again when a layout is built inside
    // this scope.
    if (reduced_) Font::LockLocalizeSetting();
  }
  // A copy would release the lock a second time.
  LanguageSizeScope(const LanguageSizeScope&) = delete;
  LanguageSizeScope& operator=(const LanguageSizeScope&) = delete;
  ~LanguageSizeScope() {
    if (reduced_) Font::UnlockLocalizeSetting();
  }

  bool Reduced() const { return reduced_; }

 private:
  bool reduced_ = false;
};

}  // namespace

std::shared_ptr<TextLayout> TextLayout::SearchCache(const CacheKey& key) {
  for (Slot& slot : cache) {
    // An empty slot holds a default key, which could equal the one searched for, so the layout is
    // tested first.
    if (!slot.layout || slot.key != key) continue;
    slot.lastAccess = Now();
    return slot.layout;
  }
  return nullptr;
}

void TextLayout::AddCache(const CacheKey& key, std::shared_ptr<TextLayout> layout) {
  // Does not look for an equal key; CachedLayout adds one only after a search has failed.
  SlotToFill() = {key, std::move(layout), Now()};
}

// Keeps the slots that the cache has grown by, but empties them.
void TextLayout::ClearCache() { SetCacheSize(GetCacheSize()); }

void TextLayout::SetCacheSize(int size) { cache.assign(std::max(size, 0), {}); }

int TextLayout::GetCacheSize() { return static_cast<int>(cache.size()); }

std::shared_ptr<TextLayout> TextLayout::CachedLayout(const CacheKey& key) {
  Font::GetDefaultGUIFont();  // empties the cache after a change of language
  if (auto cached = SearchCache(key)) return cached;

  auto layout = std::make_shared<TextLayout>(/*autoScale=*/true, /*localizeFontEnable=*/true);
  // All settings come before SetReplacedText, which lays the text out with them at once.
  layout->SetGraphicsScale(key.ScaleRatio);
  layout->SetSize(key.Width, key.Height);
  layout->SetColor(key.Color);
  layout->SetLineSpace(key.LineSpace);
  layout->SetAnchor(key.Anchor);
  // A line space of 0 selects a single line, which is also what StringWidthF relies on when it
  // leaves LineSpace out of its key.
  layout->SetMultiLine(key.LineSpace >= 1);
  layout->SetFontSize(key.Font);
  // The key's text has been through Replace already, so SetText would apply the replace words
  // twice.
  layout->SetReplacedText(key.Text);
  // Has to follow the text, which restarts the typewriter. Without it, a one-shot text would show
  // nothing.
  layout->Flush();
  AddCache(key, layout);
  return layout;
}

void TextLayout::Draw(Graphics& g, const String& text, float x, float y, int color, int anchor) {
  Draw(nullptr, g, text, x, y, color, anchor);
}

void TextLayout::Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y,
                      int color, int anchor) {
  Draw(lf, g, text, x, y, kUnbounded, kUnbounded, color, Graphics::GetLineSpace(), anchor);
}

void TextLayout::Draw(Graphics& g, const String& text, float x, float y, float w, float h,
                      int color, int lineSpace, int anchor) {
  Draw(nullptr, g, text, x, y, w, h, color, lineSpace, anchor);
}

void TextLayout::Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y,
                      float w, float h, int color, int lineSpace, int anchor) {
  const auto sample = Profiler::BeginSample("TextLayout");
  // Done before the format is applied and the key is built, so that 0 and the default anchor share
  // one layout.
  if (anchor == 0) anchor = Graphics::ANCHOR_DEFAULT;
  if (lf && !Hooks::Get().IsJapanese()) {
    x = WholeUnits(lf->GetX(x));
    y = WholeUnits(lf->GetY(y));
    anchor = lf->GetAnchor(anchor);
  }
  Font font = g.GetFont();
  const LanguageSizeScope sized(font, lf);
  // Centres the smaller text in the line it was meant for: with heights of 20 and 16, y moves down
  // by 2.
  if (sized.Reduced() && HangsFromTop(anchor))
    y += (g.GetFont().GetHeight() - font.GetHeight()) * 0.5f;

  const bool offsetWasEnabled = g.IsFontScaleOffsetEnable();
  if (!HangsFromTop(anchor)) g.SetFontScaleOffsetEnable(false);
  // Gives the context its own setting back on leaving, also when drawing throws.
  const ScopeExit restoreOffset([&] { g.SetFontScaleOffsetEnable(offsetWasEnabled); });
  // Replacing before the search makes the replaced text part of the key, so a changed replace word
  // leads to a new layout and not to an outdated one.
  CachedLayout({w, h, color, lineSpace, anchor, font.GetSize(), g.GetScale(),
                Replace(text.IsNull() ? "" : text)})
      ->Draw(g, x, y);
}

int TextLayout::StringWidth(const Font& font, const String& text) {
  return StringWidth(nullptr, font, text);
}

int TextLayout::StringWidth(const TextFormat* lf, const Font& font, const String& text) {
  return WholeUnits(StringWidthF(lf, font, text));
}

float TextLayout::StringWidthF(const Font& font, const String& text) {
  return StringWidthF(nullptr, font, text);
}

float TextLayout::StringWidthF(const TextFormat* lf, const Font& font, const String& text) {
  // The cache has no lock of its own, so measuring is passed to the UI thread, as SetText does
  // with its layout.
  return CallOnUiThread([&] {
    Font measuring = font;
    const LanguageSizeScope sized(measuring, lf);
    // Colour, anchor and scale are fixed, so measurements of a text in the same font size share
    // one entry, whatever context it is drawn in later.
    const CacheKey key{.Width = kMeasuringWidth,
                       .Height = static_cast<float>(measuring.GetHeight()),
                       .Color = Graphics::BLACK,
                       .Anchor = Graphics::ANCHOR_DEFAULT,
                       .Font = measuring.GetSize(),
                       .ScaleRatio = kMeasuringScale,
                       .Text = Replace(text.IsNull() ? "" : text)};
    return CachedLayout(key)->GetTextWidthF();
  });
}

}  // namespace fw
