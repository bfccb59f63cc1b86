#pragma once

#include <map>
#include <vector>

#include "framework/media/resource_manager.h"

namespace fw {

struct ImageEntry;

// One pass of loading a set from an archive: the ordinary entries the first time, and the deferred
// ones after that.
class ResourceManager::Loader {
 public:
  Loader(ResourceManager& set, JarInflater& jar) : set_(set), jar_(jar) {}

  void ReadLists();
  void LoadEntries();

 private:
  struct Step {
    int kind = RES_IMAGE;
    int index = 0;
  };

  void ReadList(int kind);
  std::vector<Step> IndexLists();
  void MakePlaces();
  std::vector<Step> EveryPlace() const;
  void LoadEntry(const Step& step);
  void LoadImageEntry(int index, const String& text);
  ImagePtr MakeImage(const ImageEntry& entry) const;
  void LoadSebEntry(int index, const String& text);
  void LoadSoundEntry(int index, const String& text);
  void LoadCompositions();
  void PackAtlases();
  Bytes ReadFile(const String& name) const;
  bool RecordsNamesOf(int kind) const { return (set_.recordNameBits_ >> kind & 1) != 0; }

  ResourceManager& set_;
  JarInflater& jar_;
  std::map<String, SebPtr> sebsByFile_;
};

}  // namespace fw
