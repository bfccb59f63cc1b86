#pragma once

#include "framework/codec/streams.h"

namespace fw {

class Property;

// The kinds of slot that a tree of properties has, and the slots that hold raw bytes.
class PropertyBase {
 public:
  enum : int { TYPE_PRO, TYPE_INT, TYPE_LNG, TYPE_STR, TYPE_BIN, TYPE_END };

  virtual ~PropertyBase() = default;
  virtual Bytes ToByteArray() const = 0;
  virtual Property ToProperty() const = 0;

  static int GetTypeNum() { return TYPE_END; }
  // Null for a number that is no kind.
  static String GetTypeTag(int type);

  Array<std::optional<Bytes>> bins;
};

// A tree of numbered slots with a self-describing byte image; the system save is one. Loading
// merges into the tree's shape, so that saves of other versions load: slots that the image lacks
// keep their values and surplus ones are dropped. A kind with no slots yet takes the image's.
class Property : public PropertyBase {
 public:
  Property() = default;
  Property(Array<Property> pros, Array<int> ints, Array<int64_t> lngs, Array<String> strs,
           Array<std::optional<Bytes>> bins);

  void SetData(Array<Property> data) { pros = std::move(data); }
  void SetData(Array<int> data) { ints = std::move(data); }
  void SetData(Array<int64_t> data) { lngs = std::move(data); }
  void SetData(Array<String> data) { strs = std::move(data); }
  void SetData(Array<std::optional<Bytes>> data) { bins = std::move(data); }
  int Size(int type) const;
  // Frees the contents of the byte slots.
  void DisposeBin() { bins.Fill(Bytes()); }

  Property ToProperty() const override { return *this; }
  Bytes ToByteArray() const override;
  void ToByteArray(OutputStream& os) const;
  void Write(OutputStream& os, int type) const;

  void Load(const Bytes& data);
  void Load(InputStream& stream) { LoadSections(stream, Ending::kAsAnnounced, 0); }
  void Read(InputStream& stream, int type, int size) { ReadSection(stream, type, size, 0); }
  // An old image may end before all the sections that it announces.
  void Load_iOS_OLD(const Bytes& data);
  void Load_iOS_OLD(InputStream& stream) { LoadSections(stream, Ending::kWithTheData, 0); }

  Array<Property> pros;
  Array<int> ints;
  Array<int64_t> lngs;
  Array<String> strs;

 private:
  enum class Ending { kAsAnnounced, kWithTheData };

  void LoadSections(InputStream& stream, Ending ending, int depth);
  void ReadSection(InputStream& stream, int type, int size, int depth);
};

// Loading merges whatever an image holds and stops where it says, so that saves of other versions
// load: eight bytes of 0xFF announce -1 sections and load as nothing at all. A record that is to
// replace a save must therefore also be one whole image of at least one section; this throws
// IOException for any other.
void CheckWholeImage(const Bytes& image);

}  // namespace fw
