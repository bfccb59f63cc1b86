// Preferences, the clock and font textures.
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/codec/stream_util.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/native/bridge.h"
#include "framework/native/list_text.h"
#include "framework/native/pelmo_plugin.h"

namespace fw::PelmoPlugin {
namespace {

using namespace bridge;

// ROOT_FOLDER goes directly in front of the key, with no separator added. All reads, writes and
// removals must pass through here to meet the same entry.
std::string Prefixed(const String& key) { return (Config::ROOT_FOLDER + key).Utf8(); }

bool IsOwnKey(const String& key) {
  // Tells this application's keys from others in the same store. With the root "game/",
  // "game/save" is its own. With no root, "save" is its own, while "game/save" is taken to lie
  // under another root and is left out.
  return Config::ROOT_FOLDER.IsEmpty() ? !key.Contains(u'/') : key.StartsWith(Config::ROOT_FOLDER);
}

}  // namespace

void PutPreference(const String& key, const Bytes& data) {
  Tell([&](auto& plugin) { plugin.putPreference(Prefixed(key), {data.data(), data.size()}); });
}

std::optional<Bytes> GetPreference(const String& key) {
  return Ask(std::optional<Bytes>(), [&](auto& plugin) -> std::optional<Bytes> {
    // Asked first so that a missing key gives nullopt, and a stored but empty value gives empty
    // bytes.
    if (!plugin.existPreference(Prefixed(key))) return std::nullopt;
    return Bytes(plugin.getPreference(Prefixed(key)));
  });
}

void RemovePreference(const String& key) {
  Tell([&](auto& plugin) { plugin.removePreference(Prefixed(key)); });
}

Array<String> GetPreferenceKeys() {
  const String list =
      Ask(String(), [](auto& plugin) { return ToString(plugin.getPreferenceKeys()); });
  std::vector<String> keys;
  // A null list counts as an empty one. Null entries are skipped before IsOwnKey, which needs a
  // text to look into.
  for (const String& key : native::StringUtil::GetStrArray(list).value_or(Array<String>())) {
    // Keys are passed on as stored, with ROOT_FOLDER still in front.
    if (!key.IsNull() && IsOwnKey(key)) keys.push_back(key);
  }
  return Array<String>(keys);
}

bool SetClockTime(int64_t time, int precision) {
  LogAndroidOnly("[PelmoPlugin.SetClockTime] 1");
  const bool kept = Ask(false, [&](auto& plugin) {
    LogAndroidOnly("[PelmoPlugin.SetClockTime] [RunOnUiThread] 1-1");
    LogAndroidOnly("[PelmoPlugin.SetClockTime] [RunOnUiThread] 1-2");
    plugin.setClockTime(time, precision);
    LogAndroidOnly("[PelmoPlugin.SetClockTime] [RunOnUiThread] 1-3");
    // True means that the call to the plug-in ran to its end. The fallback is false, so a caller
    // can tell that no clock was set.
    return true;
  });
  LogAndroidOnly("[PelmoPlugin.SetClockTime] 2");
  return kept;
}

int64_t GetClockTime() {
  // Without the plug-in's clock, the system's time in milliseconds stands in.
  return Ask(JSystem::CurrentTimeMillis(), [](auto& plugin) { return plugin.getClockTime(); });
}

ImagePtr MakeFontTexture(const String& text, int color, int size) {
  return Ask(ImagePtr(), [&](auto& plugin) {
    return MakeFontTexture(Bytes(plugin.makeFontTexture(text.Utf8(), color, size)));
  });
}

ImagePtr MakeFontTextureBold(const String& text, int color, int size, int outlineWidth,
                             int outlineQuality) {
  return Ask(ImagePtr(), [&](auto& plugin) {
    return MakeFontTexture(
        Bytes(plugin.makeFontTextureBold(text.Utf8(), color, size, outlineWidth, outlineQuality)));
  });
}

// Decodes what the two methods above receive: width, height, then one ARGB integer for each pixel,
// row by row. Empty data gives a null image, not an error.
ImagePtr MakeFontTexture(const Bytes& data) {
  if (data.IsEmpty()) return nullptr;
  ByteArrayInputStream stream(data);
  const int width = StreamUtil::ReadInt(stream);
  const int height = StreamUtil::ReadInt(stream);
  // Checked before the buffer is allocated, so a damaged header can't ask for a huge one. The
  // product is taken in 64 bits because 65536 by 65536 would overflow an int. Zero sides pass.
  if (width < 0 || height < 0 || int64_t{width} * height > data.Length()) {
    throw FormatException("The font texture's size does not match its data.");
  }

  std::vector<Color> pixels(width * height);
  // The rows are filled from the last to the first, turning the picture over. At 4 by 3, the first
  // value read goes to index 8, the start of the last row. Counting upwards would leave the
  // picture upside down.
  for (int row = height - 1; row >= 0; --row) {
    for (int x = 0; x < width; ++x) {
      pixels[row * width + x] = Graphics::ArgbToColor(StreamUtil::ReadInt(stream));
    }
  }
  const ImagePtr image = Image::CreateImage(width, height, Image::Format::ARGB32);
  image->SetNativePixels(0, 0, width, height, pixels);
  image->Apply();
  return image;
}

SizeF GetFontTextureSize(const String& text, int size) {
  const Bytes data = Ask(
      Bytes(), [&](auto& plugin) { return Bytes(plugin.getFontTextureSize(text.Utf8(), size)); });
  if (data.IsEmpty()) return SizeF::Null;
  ByteArrayInputStream stream(data);
  // The reads are separate statements because the order in which a call's arguments are evaluated
  // isn't fixed, and width must be read before height. These are floats, unlike the texture's
  // integer header.
  const float width = StreamUtil::ReadFloat(stream);
  const float height = StreamUtil::ReadFloat(stream);
  return SizeF(width, height);
}

}  // namespace fw::PelmoPlugin
