/*
 * Passes each repaint on to the wrapped listener, then turns what the screen reader gathered into
 * a listing and writes the file when it differs from the last one written.
 */
#include "framework/app/shown_texts_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "platform/files/files.h"

namespace fw {
namespace {

// A text keeps to its line of the file.
std::string OnOneLine(const String& text) {
  std::string line = text.Utf8();
  // A line break inside a text would split its entry in two for whoever reads the file.
  std::ranges::replace(line, '\n', ' ');
  return line;
}

std::string Listing(const std::vector<ScreenText>& texts, std::string_view mark = "") {
  std::string listing;
  for (const ScreenText& shown : texts) {
    const platform::PixelRect& area = shown.area;
    listing += fmt::format("{} {} {} {} {}{}\n", area.x, area.y, area.width, area.height, mark,
                           OnOneLine(shown.text));
  }
  return listing;
}

}  // namespace

ShownTextsFile::ShownTextsFile(platform::FrameListener& listener, std::string path)
    : listener_(listener), path_(std::move(path)) {}

void ShownTextsFile::HandleRepaint() {
  reader_.BeginFrame();
  listener_.HandleRepaint();
  std::string listing =
      Listing(reader_.Texts()) + Listing(reader_.Pictures(), ShownTextsFile::kPictureMark);
  // written_ starts empty, so an empty first listing writes no file.
  if (listing == written_) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(listing.data());
  platform::WriteFile(path_, {bytes, listing.size()});
  written_ = std::move(listing);
}

}  // namespace fw
