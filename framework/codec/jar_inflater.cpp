#include "framework/codec/jar_inflater.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/codec/stream_util.h"
#include "framework/io/asset_reader.h"
#include "framework/io/file_names.h"
#include "framework/io/io_hooks.h"

namespace fw {
namespace {

constexpr int kLengthBytes = 4;
constexpr int kHeaderBytes = 2 * kLengthBytes;  // a reserved number, and the block's length

// The names, then the offsets, the sizes and the flags, each list in the same order.
std::vector<JarInflater::FileInfo> ReadDirectory(InputStream& stream) {
  const int count = StreamUtil::ReadInt(stream);
  if (count < 0) ThrowBadIndex(count, 0);
  std::vector<JarInflater::FileInfo> entries;
  for (int i = 0; i < count; ++i)
    entries.push_back({Utf8Text(Deref(StreamUtil::ReadBlock(stream)))});
  for (auto& entry : entries) entry.Offset = StreamUtil::ReadInt(stream);
  for (auto& entry : entries) entry.Size = StreamUtil::ReadInt(stream);
  for (auto& entry : entries) entry.Flag = StreamUtil::ReadUnsignedByte(stream);
  return entries;
}

}  // namespace

JarInflater::JarInflater(Bytes data) {
  ByteArrayInputStream stream(std::move(data));
  ReadArchive(stream);
}

JarInflater::JarInflater(InputStream& stream) { ReadArchive(stream); }

// The directory lies between the header and the block, which ends the file: it is read from the
// bytes before the block.
JarInflater::JarInflater(PackagedFilePtr file) : file_(std::move(file)) {
  ByteArrayInputStream header(Deref(file_).Read(0, kHeaderBytes));
  StreamUtil::ReadInt(header);  // Reserved.
  blockLength_ = StreamUtil::ReadInt(header);
  const int64_t beforeBlock = file_->Size() - blockLength_;
  if (blockLength_ < 0 || beforeBlock < kHeaderBytes) {
    throw EOFException(String("an archive of ") + file_->Size() + " bytes with a block of " +
                       blockLength_);
  }
  ByteArrayInputStream head(file_->Read(0, static_cast<int>(beforeBlock)));
  head.SetPosition(kHeaderBytes);
  for (const FileInfo& entry : ReadDirectory(head)) files_[entry.Name.ToLower()] = entry;
  blockStart_ = head.Position();
}

JarInflater::JarInflater(const String& directory) : directory_(WithTrailingSlash(directory)) {
  const String archive = directory_.Substring(0, directory_.Length() - 1) + ".dat";
  auto stream = GetResourceAsStream(archive);
  if (!stream) stream = GetResourceAsStream(directory_ + archive);
  if (stream) ReadArchive(*stream);
}

// Nothing is embedded in the program: a module's archive is a packaged file like any other.
JarInflater JarInflater::OfModule(const String& name) {
  std::optional<Bytes> data = AssetReader::GetData(name);
  if (!data) throw Exception("No resource assmbly. \"" + name + "\"");
  JarInflater jar(std::move(*data));
  jar.customFolder_ = "lib\\" + WithoutExtension(name);
  return jar;
}

void JarInflater::ReadArchive(InputStream& stream) {
  StreamUtil::ReadInt(stream);  // Reserved.
  const int blockLength = StreamUtil::ReadInt(stream);
  for (const FileInfo& entry : ReadDirectory(stream)) files_[entry.Name.ToLower()] = entry;
  data_ = StreamUtil::Read(stream, blockLength);
}

std::optional<Bytes> JarInflater::GetData(const String& name) const {
  const String converted = ConvertExtension(name);
  if (auto loose = ReadLooseFile(converted)) return loose;
  const FileInfo* entry = Search(converted);
  if (!entry) {
    Log::Info("JarInflater.getData: [" + converted + "]が見つかりません");
    return std::nullopt;
  }
  if (auto replacement = ReadOverride(*entry)) return replacement;
  return IoHooks::Get().ConvertLanguagePack(converted, Extract(*entry));
}

std::optional<ByteArrayInputStream> JarInflater::GetInputStream(const String& name) const {
  if (InFolderMode()) {
    if (auto loose = GetResourceAsStream(directory_ + name)) return loose;
  }
  if (!Search(name)) return std::nullopt;
  return std::optional<ByteArrayInputStream>(GetData(name));
}

int64_t JarInflater::GetSize(const String& name) const {
  if (const auto loose = ReadLooseFile(ConvertExtension(name))) return loose->Length();
  const FileInfo* entry = Search(name);
  if (!entry) return -1;
  const auto replacement = ReadOverride(*entry);
  return replacement ? replacement->Length() : entry->Size;
}

bool JarInflater::Exist(const String& name) const {
  return InFolderMode() ? CheckResourceAsStream(directory_ + name) : Search(name) != nullptr;
}

Array<String> JarInflater::GetFiles() const {
  if (InFolderMode()) return {};
  Vector<String> names;
  for (const auto& [name, entry] : files_) names.Add(name);
  return names.ToArray();
}

String JarInflater::ConvertExtension(const String& file) const {
  if (file.IsNull()) return file;
  const String name = Config::ConvertExtension(file);
  const bool isList = name.ToLower().EndsWith(".inf") || name.ToLower().EndsWith(".ini");
  return InFolderMode() && isList ? WithoutExtension(name) + ".txt" : name;
}

std::optional<ByteArrayInputStream> JarInflater::GetResourceAsStream(const String& file) const {
  const String name = ConvertExtension(file);
  if (auto stream = AssetReader::GetInputStream(name)) return stream;
  return AssetReader::GetInputStream(name + ".bytes");
}

bool JarInflater::CheckResourceAsStream(const String& file) const {
  const String name = ConvertExtension(file);
  return AssetReader::Exist(name) || AssetReader::Exist(name + ".bytes");
}

void JarInflater::Close() {
  files_.clear();
  data_ = {};
  file_ = nullptr;
  blockLength_ = 0;
  directory_ = nullptr;
}

const JarInflater::FileInfo* JarInflater::Search(const String& name) const {
  if (name.IsNull()) return nullptr;
  for (const String& variant : AssetReader::GetAccessFilesList(ConvertExtension(name.Trim()))) {
    const auto found = files_.find(variant.ToLower());
    if (found != files_.end()) return &found->second;
  }
  return nullptr;
}

std::optional<Bytes> JarInflater::ReadLooseFile(const String& name) const {
  return InFolderMode() ? AssetReader::GetData(directory_ + name) : std::nullopt;
}

std::optional<Bytes> JarInflater::ReadOverride(const FileInfo& entry) const {
  if (customFolder_.IsNull()) return std::nullopt;
  return AssetReader::GetCustomResource(customFolder_, entry.Name);
}

// The length in front of the content governs, not the directory's size.
Bytes JarInflater::Extract(const FileInfo& entry) const {
  ByteArrayInputStream header(BlockBytes(entry.Offset, kLengthBytes));
  Bytes content = BlockBytes(entry.Offset + kLengthBytes, StreamUtil::ReadInt(header));
  if ((entry.Flag & FLAG_DEFLATE) && entry.Size >= 1) {
    throw Exception("JarInflater.getInputStream() 圧縮には対応していません");
  }
  return content;
}

// A range of the block, checked against its length as a slice of it is.
Bytes JarInflater::BlockBytes(int offset, int length) const {
  if (!file_) {
    const auto piece = Slice(data_, offset, length);
    return Bytes(piece.begin(), piece.end());
  }
  CheckIndex(offset, static_cast<size_t>(blockLength_) + 1);
  CheckIndex(length, static_cast<size_t>(blockLength_ - offset) + 1);
  return file_->Read(int64_t{blockStart_} + offset, length);
}

}  // namespace fw
