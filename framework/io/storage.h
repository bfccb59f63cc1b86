#pragma once

#include "framework/base/types.h"

namespace fw {

// Files by storage medium: the player's data folder, the record folder, a table in memory, or the
// packaged resources. A missing file is no error. A write that fails throws WriteFailedException;
// denied access otherwise throws NotPermitException, and any other failure IOException.
class Storage {
 public:
  enum : int { MEDIA_MEMORY, MEDIA_DATAFOLDER, MEDIA_HEAP, MEDIA_RESOURCE, MEDIA_RECORDSTORE };
  enum : int { ACCESS_UIM = 1, ACCESS_PLATFORM = 2, ACCESS_SERIES = 4 };
  enum : int { SHARE_APPLICATION = 8, SHARE_CONTENTS_PROVIDER = 16 };

  // What the application declared at start-up. No medium of a desktop consults it.
  struct Declaration {
    int access = 0;
    int share = 0;
    String root;
  };
  static void Setup(int access, int share, const String& root);
  static const Declaration& Declared();

  // Nothing for a number that is no medium. A module's files lie in a sub-folder of its name.
  static std::optional<Storage> Open(int media, bool security, const String& assemblyName = {});
  // Null for a medium that is not a folder.
  static String GetFolder(int media);
  // Whether the name has the short form of eight characters and a three-character extension.
  static bool FilenameCheck(const String& filename);

  static std::optional<Bytes> Read(int media, bool security, const String& filename);
  static void Write(int media, bool security, const String& filename, const Bytes& data);
  static bool Exists(int media, const String& filename);
  static void Delete(int media, const String& filename);

  std::optional<Bytes> Read(const String& filename) const;
  // Replaces the file whole or not at all. A name that ends with "/" denotes a folder.
  void Write(const String& filename, const Bytes& data) const;
  void Delete(const String& filename) const;
  bool Exists(const String& filename) const;
  // -1 when missing.
  int64_t GetSize(const String& filename) const;
  // Whether something that no write could replace stands under the name: not a file, or not a
  // folder for a name that ends with "/". The empty name is the medium's own folder.
  bool StandsInTheWay(const String& filename) const;
  // Moves what stands under the name out of the way, to the name followed by `suffix` (numbered
  // when that is taken).
  void SetAside(const String& filename, const String& suffix) const;
  // Every file of the medium, sub-folders included; none for the packaged resources.
  Array<String> GetFiles() const;
  void Close() { folder_ = nullptr; }

 private:
  Storage(int media, String folder) : media_(media), folder_(std::move(folder)) {}

  std::string PathOf(const String& name) const;

  int media_ = MEDIA_MEMORY;
  String folder_;
};

}  // namespace fw
