// The list files of a resource set. A line is "[index TAB] file[,option...]".
#pragma once

#include <vector>

#include "framework/base/types.h"
#include "framework/media/image.h"

namespace fw {

struct IndexedList {
  // Lines without an index take the free ones in order; of two with the same index the later wins.
  explicit IndexedList(const Array<String>& lines);

  static constexpr int kOverridden = -1;

  Array<String> entries;         // by index
  std::vector<int> indexOfLine;  // or kOverridden
};

// Appends the lines of `own` whose indexes the language pack's version of the list does not use.
Array<String> MergeListLines(const Array<String>& pack, const Array<String>& own);

// A deferred entry is left to a second load, from another archive.
bool IsDeferredEntry(const String& entry);

// The constructors throw on a malformed option.
struct ImageEntry {
  explicit ImageEntry(const String& entry);

  String file;
  String paletteFile;
  bool keepSource = false;
  bool packaged = false;  // a loose file, and not the archive's
  Image::Format format = Image::Format::Default;
  Image::Filter filter = Image::Filter::Default;
  int renderQueue = 0;
  int atlasId = Image::kNoAtlas;
  int standardWidth = 0;
  int standardHeight = 0;

 private:
  bool ReadOption(const String& written);
  void ReadResolution(const String& option);
};

struct SebEntry {
  explicit SebEntry(const String& entry);

  String file;
  bool mirrorX = false;
  bool mirrorY = false;
  int cacheSize = 0;
};

}  // namespace fw
