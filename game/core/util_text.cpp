/*
 * Takes paths apart, puts indexed file lists in order, measures text and memory, and wraps a few
 * drawing calls. The functions are largely independent: Before serves the path helpers, and
 * IsSimpleChara sets the widths that GetStringLength adds up. Only MeasureMemory keeps something
 * between calls, one reading for each id.
 */
#include "game/core/util_text.h"

#include <fmt/format.h>

#include "framework/base/boxed_values.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "game/core/graphics_extension.h"

namespace game::Util {
namespace {

// The last reading of free memory for each id, so ids run from 0 to 9.
FixedArray<int64_t, 10> measureMemoryList_;

String Before(const String& text, char16_t separator, const String& otherwise) {
  const int place = text.LastIndexOf(separator);
  return place < 0 ? otherwise : text.Substring(0, place);
}

}  // namespace

String GetFileName(const String& path) {
  if (path.IsNull()) return nullptr;
  // The later of the two separators wins. With neither, LastIndexOf gives -1 and the 1 makes it 0,
  // so the whole path is the name.
  return path.Substring(std::max(path.LastIndexOf(u'\\'), path.LastIndexOf(u'/')) + 1);
}

String GetFileNameWithoutExtension(const String& path) {
  const String name = GetFileName(path);
  // Searching the name, not the path, keeps a dot in a directory from cutting it: "a.b/c" gives
  // "c".
  return Before(name, u'.', name);
}

String GetDirectoryName(const String& path) { return Before(path, u'\\', nullptr); }

Array<String> AdjustIndexedFileList(Array<String>& filelist) {
  Vector<String> slots;
  Vector<String> unplaced;
  for (String& entry : filelist) {
    // This writes to the caller's list: blank entries are null there afterwards.
    if (entry.Trim().IsEmpty()) entry = nullptr;
    if (entry.IsNull()) continue;
    const Array<String> pieces = entry.Split(u'\t');
    if (pieces.Length() == 1) {
      unplaced.AddElement(entry);
      continue;
    }
    const int position = JInteger::ParseInt(pieces[0]);
    // Grows but never shrinks, whatever order the positions come in. Skipped places stay null, and
    // a repeated position keeps the last name.
    slots.SetSize(std::max(slots.Size(), position + 1));
    slots[position] = pieces[1];
  }

  // Names without an index wait until all indexed ones have their places, then fill the gaps from
  // the front: "2\tc", "a", "b" gives a, b, c. Gaps that are left over stay null in the result.
  for (const String& name : unplaced) {
    const int gap = slots.IndexOf(nullptr);
    if (gap >= 0) {
      slots[gap] = name;
    } else {
      slots.AddElement(name);
    }
  }
  return slots.ToArray();
}

int GetStringLength(const String& s) {
  // Counts half-width columns: two for each char, less one for each that IsSimpleChara accepts, so
  // one Latin letter and one kanji make 3.
  return 2 * s.Length() - std::ranges::count_if(s, IsSimpleChara);
}

// Printable ASCII and the half-width katakana block.
bool IsSimpleChara(char16_t c) { return (c >= u' ' && c <= u'~') || (c >= u'｡' && c <= u'ﾟ'); }

void DrawStringShadow(Graphics& g, const String& str, float x, float y, int color,
                      std::optional<int> anchor) {
  GraphicsExtension::DrawStringBoldFast(g, str, x, y, color,
                                        anchor.value_or(Graphics::ANCHOR_DEFAULT));
}

BoxI GetBoundingRect(const Seb& seb, int frame) {
  const Rect bounds = frame == -1 ? seb.GetBoundingRect() : seb.GetBoundingRect(frame);
  return {bounds.X, bounds.Y, bounds.Width, bounds.Height};
}

void DrawSilhouette(Graphics& g, float dx, float dy, const Seb& seb, int frame, int color) {
  g.PushBlendMode(Graphics::BLEND_COLOR, color);
  // Pops the blend mode even if DrawFrame throws, so later drawing does not inherit the colour.
  const ScopeExit restore([&] { g.PopBlendMode(); });
  seb.DrawFrame(g, dx, dy, seb.img(), frame);
}

void MeasureMemory(int id, const String& log) {
  constexpr int kKilobyte = 1024;
  const int64_t freeNow = JRuntime::GetRuntime().FreeMemory();
  // Stores the new reading and subtracts it from the old one, so a positive result means that free
  // memory fell. This comes before the null check, so a null log silently sets a new starting
  // point.
  const int64_t taken = std::exchange(measureMemoryList_[id], freeNow) - freeNow;
  if (log.IsNull()) return;
  // abs keeps a minus sign out of the decimals. For 1536 bytes the rest is 512, and 512 * 100 /
  // 1024 = 50 prints as 1.50k.
  const int64_t hundredths = std::abs(taken) % kKilobyte * 100 / kKilobyte;
  Log::Info(log + (log.IsEmpty() ? "" : " : ") +
            fmt::format("{:5}.{:02}k", taken / kKilobyte, hundredths));
}

// Collects nothing itself; it just yields the current thread.
void Gc() { JThread::Yield(); }

}  // namespace game::Util
