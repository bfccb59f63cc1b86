/*
 * Keeps finished translations in a two-level map, source text and then arguments. Each hit renews
 * an entry's frame stamp, and the sweep drops entries by the age of that stamp.
 */
#include "framework/language/translate_cache.h"

namespace fw::Language {
namespace {

constexpr int kLifeFrames = 20;

}  // namespace

const String* TranslateCache::Find(const String& source, const String& args) {
  const auto byArgs = bySource_.find(source);
  if (byArgs == bySource_.end()) return nullptr;
  const auto found = byArgs->second.find(args);
  if (found == byArgs->second.end()) return nullptr;
  found->second.frame = frame_;
  return &found->second.result;
}

void TranslateCache::Add(const String& source, const String& args, const String& result) {
  bySource_[source][args] = {result, frame_};
}

void TranslateCache::RemoveExpired() {
  ++frame_;
  const auto expired = [this](const auto& pair) {
    // An entry last used at frame 5 is dropped by the sweep that raises the counter to 25.
    return frame_ - pair.second.frame >= kLifeFrames;
  };
  for (auto& [source, byArgs] : bySource_) std::erase_if(byArgs, expired);
  std::erase_if(bySource_, [](const auto& pair) { return pair.second.empty(); });
}

}  // namespace fw::Language
