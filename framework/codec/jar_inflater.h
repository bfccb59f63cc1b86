#pragma once

#include <map>

#include "framework/codec/streams.h"
#include "framework/io/packaged_file.h"

namespace fw {

FW_EXCEPTION(JarFormatException, Exception);

// Reads the framework's resource archive, a ".dat" file of named, uncompressed entries. Names
// match without regard to case, and through their density and language variants. An archive given
// as bytes stays in memory until Close; one given as a packaged file keeps only its directory, and
// reads each entry from the file when it is asked for.
class JarInflater {
 public:
  static constexpr int FLAG_DEFLATE = 1;

  struct FileInfo {
    String Name;
    int Offset = 0;
    int Size = 0;
    uint8_t Flag = 0;
  };

  explicit JarInflater(Bytes data);
  explicit JarInflater(InputStream& stream);
  explicit JarInflater(PackagedFilePtr file);
  // Folder mode: the folder's loose packaged files come first, then an archive of its name.
  explicit JarInflater(const String& directory);
  // An archive that belongs to the framework itself. Loose files in "lib/<name>" override entries.
  static JarInflater OfModule(const String& name);

  // These give nothing, or -1, for a name that the archive lacks.
  std::optional<Bytes> GetData(const String& name) const;
  std::optional<ByteArrayInputStream> GetInputStream(const String& name) const;
  int64_t GetSize(const String& name) const;
  // In folder mode only loose files count.
  bool Exist(const String& name) const;
  // The lower-case names of all entries; none in folder mode.
  Array<String> GetFiles() const;
  // Null unless in folder mode.
  const String& GetDirectory() const { return directory_; }
  String ConvertExtension(const String& file) const;

  // A loose packaged file, also under its name with ".bytes" appended.
  std::optional<ByteArrayInputStream> GetResourceAsStream(const String& file) const;
  bool CheckResourceAsStream(const String& file) const;

  void Close();
  void Dispose() { Close(); }

 private:
  bool InFolderMode() const { return !directory_.IsNull(); }
  void ReadArchive(InputStream& stream);
  const FileInfo* Search(const String& name) const;
  std::optional<Bytes> ReadLooseFile(const String& name) const;
  std::optional<Bytes> ReadOverride(const FileInfo& entry) const;
  Bytes Extract(const FileInfo& entry) const;
  Bytes BlockBytes(int offset, int length) const;

  std::map<String, FileInfo> files_;
  Bytes data_;            // the entries' block, when the archive was given as bytes
  PackagedFilePtr file_;  // or else the file that holds it
  int blockStart_ = 0;    // in the file
  int blockLength_ = 0;
  String directory_;
  String customFolder_;
};

}  // namespace fw
