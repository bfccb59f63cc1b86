/*
 * Stores numbered records as a scrambled checksum and payload, and tests the checksum when reading
 * them back. The static calls open a store for one operation; its methods go through a Shelf to
 * the record folder or the device's preferences, as usePreference_ says. Store 1 leaves this path
 * once a list of archives is set: its reads go to the packaged files and its writes do nothing.
 * The root folder, the archive list and the mode are shared by all stores, so Setup comes first,
 * then the mode, then any move of records.
 */
#include "framework/io/record_store.h"

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/codec/crc64.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/stream_util.h"
#include "framework/io/asset_reader.h"
#include "framework/io/io_hooks.h"

namespace fw {
namespace {

constexpr int kRecordDigits = 3;
// Must stay ten to the power of kRecordDigits, 10^3 = 1000, since MoveRecords splits a whole name
// into store and record by it.
constexpr int kRecordsPerStore = 1000;
// Far more than any save holds. A larger file is refused before it is read into memory.
constexpr int64_t kLargestRecord = 64 << 20;
// After a dot, so that no version of the game counts the copy as a record.
constexpr const char* kCopySuffix = ".last";
// After a dot too, and kept, so that what stood in a record's place can still be looked at.
constexpr const char* kSetAsideSuffix = ".damaged";
// The storage's name of its own folder.
constexpr const char* kTheStoresFolder = "";
// Fewer names than this are taken for something other than a set of saves, and are not moved.
constexpr int kFewestToMove = 4;

std::optional<Storage> rootStorage_;
std::optional<Array<String>> resourceFiles_;
std::shared_ptr<RecordStoreListener> listener_;
// Looked up at each call, so a switch takes effect at once for stores that are already open.
bool usePreference_ = false;

// Where stored records lie by name: in a folder, or in the device's preferences when there is none.
class Shelf {
 public:
  explicit Shelf(const Storage* folder) : folder_(folder) {}
  // The shelf borrows the folder, so it must not outlive the store it was made from.
  static Shelf InUse(const Storage& folder) { return Shelf(usePreference_ ? nullptr : &folder); }

  Array<String> Names() const {
    return folder_ ? folder_->GetFiles() : IoHooks::Get().GetPreferenceKeys();
  }
  bool Holds(const String& name) const {
    return folder_ ? folder_->Exists(name) : Names().Contains(name);
  }
  std::optional<Bytes> Get(const String& name) const {
    return folder_ ? folder_->Read(name) : IoHooks::Get().GetPreference(name);
  }
  // -1 when missing.
  int64_t SizeOf(const String& name) const {
    if (folder_) return folder_->GetSize(name);
    const std::optional<Bytes> stored = Get(name);
    return stored ? stored->Length() : -1;
  }
  void Put(const String& name, const Bytes& data) const {
    folder_ ? folder_->Write(name, data) : IoHooks::Get().PutPreference(name, data);
  }
  void Remove(const String& name) const {
    folder_ ? folder_->Delete(name) : IoHooks::Get().RemovePreference(name);
  }

 private:
  const Storage* folder_ = nullptr;
};

// Moves records as they are stored, never over one that the target already holds.
void MoveRecords(const Shelf& source, const Shelf& target) {
  const Array<String> names = source.Names();
  if (names.Length() < kFewestToMove) return;
  for (const String& name : names) {
    // Copies and set-aside files, such as "0012.last", are no numbers and stay where they are.
    const std::optional<int> number = JInteger::TryParseInt(name);
    if (!number) continue;
    Guarded("moving a record", [&] {
      const Bytes stored = source.Get(name).value_or(Bytes());
      // Names without leading zeros are brought to the full form: "12" gives store 12 / 1000 = 0
      // and record 12 % 1000 = 12, so "0012".
      const String newName =
          RecordStore::GetFileName(*number / kRecordsPerStore, *number % kRecordsPerStore);
      if (!stored.IsEmpty() && !target.Holds(newName)) target.Put(newName, stored);
      // Comes last, so that a record whose Put throws is still at the source.
      source.Remove(name);
    });
  }
}

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// The record number of a name that is exactly one of the store's record names: a store's digit
// and three more. A copy left by an editor, a folder or anything else is no record.
std::optional<int> RecordNumberOf(const String& name, int rsId) {
  // For store 0, "0012" goes on to give 12, while "0012.last" fails by its length and "1012" by
  // its first digit.
  if (name.Length() != 1 + kRecordDigits || name[0] != u'0' + rsId) return std::nullopt;
  int number = 0;
  for (int i = 1; i < name.Length(); ++i) {
    if (!IsDigit(name[i])) return std::nullopt;
    number = number * 10 + (name[i] - u'0');
  }
  return number;
}

String PackagedArchiveName(int id) {
  String file = Deref(resourceFiles_)[id];
  if (!file.EndsWith(".dat")) file += ".dat";
  return file;
}

Bytes ReadPackagedArchive(int id) {
  return Storage::Read(Storage::MEDIA_RESOURCE, false, PackagedArchiveName(id)).value_or(Bytes());
}

}  // namespace

bool RecordStore::Setup() {
  rootStorage_ = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
  return true;
}

RecordStore::RecordStore(int rsId, Storage storage, std::optional<Bytes> encryptionKey)
    : rsId_(rsId), storage_(std::move(storage)), encryptionKey_(std::move(encryptionKey)) {}

RecordStore RecordStore::OpenRecordStore(int rsId, const String& assemblyName,
                                         std::optional<Bytes> encryptionKey) {
  const std::optional<Storage> storage =
      assemblyName.IsEmpty() ? rootStorage_
                             : Storage::Open(Storage::MEDIA_RECORDSTORE, true, assemblyName);
  return {rsId, Deref(storage), std::move(encryptionKey)};
}

void RecordStore::SetListener(std::shared_ptr<RecordStoreListener> listener) {
  listener_ = std::move(listener);
}

void RecordStore::SetPreferenceMode(bool use) {
  // Asking for preferences has an effect only on Android with ZARNU_EDITOR off; elsewhere records
  // stay in files.
  usePreference_ = use && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::ZARNU_EDITOR;
}

void RecordStore::PreferencesToFile() {
  // Runs only with the mode off, and FileToPreferences only with it on, so SetPreferenceMode has
  // to be called before either. Each moves records towards the place now in use.
  if (!usePreference_) MoveRecords(Shelf(nullptr), Shelf(&Deref(rootStorage_)));
}

void RecordStore::FileToPreferences() {
  if (usePreference_) MoveRecords(Shelf(&Deref(rootStorage_)), Shelf(nullptr));
}

void RecordStore::SetResourceFiles(Array<String> files) { resourceFiles_ = std::move(files); }

int RecordStore::CreateResource(const String& file) {
  const int id = resourceFiles_ ? resourceFiles_->Length() : 0;
  RegistResource(id, file);
  return id;
}

void RecordStore::RegistResource(int id, const String& file) {
  // From the first entry on, store 1 counts as mapped and its writes are dropped.
  if (!resourceFiles_) resourceFiles_.emplace();
  // Ids may come in any order: id 3 in an empty list makes it 4 long, with the entries before it
  // still to be named.
  if (id >= resourceFiles_->Length()) resourceFiles_->Resize(id + 1);
  (*resourceFiles_)[id] = file;
}

String RecordStore::GetResourceFile(int id) {
  return resourceFiles_ && resourceFiles_->HasIndex(id) ? (*resourceFiles_)[id] : String();
}

String RecordStore::GetFileName(int rsId, int rcId) {
  // Store 0, record 12 gives "0012". RecordNumberOf reads this form back, so the two must change
  // together.
  return rsId + String::ValueOf(rcId).PadLeft(kRecordDigits, u'0');
}

void RecordStore::WriteRecord(int rsId, int rcId, const Bytes& data) {
  OpenRecordStore(rsId).WriteRecord(rcId, data);
}

Bytes RecordStore::ReadRecord(int rsId, int rcId) { return OpenRecordStore(rsId).ReadRecord(rcId); }

PackagedFilePtr RecordStore::OpenPackagedRecord(int rsId, int rcId) {
  if (!OpenRecordStore(rsId).IsMappedOntoResources()) return nullptr;
  // Storage::Read converts the extension itself, but this call goes past it to AssetReader.
  return AssetReader::OpenFile(Config::ConvertExtension(PackagedArchiveName(rcId)));
}

void RecordStore::WriteRecord(int rcId, const Bytes& data) const {
  if (IsMappedOntoResources()) return;
  ByteArrayOutputStream stream(CRC64::SIZE + data.Length());
  // The checksum is of the plain payload and goes in front, so a 100-byte payload makes 108 bytes.
  // Scrambling covers both, and a reader has to undo it before it can compare.
  StreamUtil::WriteLong(stream, CRC64::GetValue(data));
  stream.Write(data);
  Bytes record = stream.ToByteArray();
  Scramble(record);
  Shelf::InUse(storage_).Put(GetFileName(rsId_, rcId), record);
}

Bytes RecordStore::ReadRecord(int rcId) const {
  if (IsMappedOntoResources()) return ReadPackagedArchive(rcId);
  return ReadStored(GetFileName(rsId_, rcId));
}

void RecordStore::KeepCopy(int rcId) const {
  if (IsMappedOntoResources()) return;
  const String name = GetFileName(rsId_, rcId);
  const Shelf shelf = Shelf::InUse(storage_);
  const std::optional<Bytes> stored = shelf.Get(name);
  // With no record or an empty one, an earlier copy is left alone.
  if (!stored || stored->IsEmpty()) return;
  const String copy = name + kCopySuffix;
  // Else no copy would ever be kept again.
  if (!usePreference_ && storage_.StandsInTheWay(copy)) storage_.SetAside(copy, kSetAsideSuffix);
  // The stored bytes go over without unscrambling or checking, so the copy is only as good as the
  // record is now. Call this before a good record is overwritten.
  shelf.Put(copy, *stored);
}

Bytes RecordStore::ReadCopy(int rcId) const {
  if (IsMappedOntoResources()) return {};
  return ReadStored(GetFileName(rsId_, rcId) + kCopySuffix);
}

bool RecordStore::SetAsideWhatBlocks(int rcId) const {
  if (IsMappedOntoResources()) return false;
  const std::optional<String> block = BlockOf(GetFileName(rsId_, rcId));
  if (block) storage_.SetAside(*block, kSetAsideSuffix);
  return block.has_value();
}

// The device's preferences hold only values, which a write replaces.
std::optional<String> RecordStore::BlockOf(const String& name) const {
  if (usePreference_) return std::nullopt;
  // The folder comes first: while something else is in its place, no record below it can be
  // reached.
  if (storage_.StandsInTheWay(kTheStoresFolder)) return String(kTheStoresFolder);
  if (storage_.StandsInTheWay(name)) return name;
  return std::nullopt;
}

Bytes RecordStore::ReadStored(const String& name) const {
  // A blocked place is reported as an error, so that a caller does not take it for a missing
  // record, which reads as empty.
  if (const std::optional<String> block = BlockOf(name)) {
    throw IllegalFileException(block->IsEmpty() ? String("the record folder is not a folder")
                                                : "record " + name + " is not a file");
  }
  const Shelf shelf = Shelf::InUse(storage_);
  if (shelf.SizeOf(name) > kLargestRecord) {
    throw IOException("record " + name + " is larger than any save can be");
  }
  Bytes record = shelf.Get(name).value_or(Bytes());
  // Missing records and those that AddRecord has only reserved end here; neither has a checksum to
  // test.
  if (record.IsEmpty()) return record;
  if (record.Length() < CRC64::SIZE) {
    throw ArgumentException("record " + name + " is too short to hold its checksum");
  }

  // The same call that scrambled the record restores it, so Encode has to be its own inverse. A
  // wrong key shows up below as a checksum mismatch.
  Scramble(record);
  ByteArrayInputStream stream(std::move(record));
  const int64_t checksum = StreamUtil::ReadLong(stream);
  Bytes payload = StreamUtil::Read(stream, stream.Available());
  if (CRC64::GetValue(payload) != checksum) {
    throw IllegalFileException("record " + name + " is damaged");
  }
  return payload;
}

bool RecordStore::ExistRecord(int rcId) const {
  // A mapped store says yes for any number, even one past the list.
  return IsMappedOntoResources() || Shelf::InUse(storage_).Holds(GetFileName(rsId_, rcId));
}

int RecordStore::AddRecord(int /*size*/) const {
  if (IsMappedOntoResources()) return -1;
  const int rcId = GetNumRecords();
  // An empty record holds the number, so that the next GetNumRecords counts it.
  Shelf::InUse(storage_).Put(GetFileName(rsId_, rcId), {});
  return rcId;
}

int RecordStore::AddRecord(const Bytes& data) const {
  const int rcId = AddRecord(data.Length());
  WriteRecord(rcId, data);
  return rcId;
}

int RecordStore::GetNumRecords() const {
  if (IsMappedOntoResources()) return 0;
  int next = 0;
  for (const String& name : Shelf::InUse(storage_).Names()) {
    if (const std::optional<int> number = RecordNumberOf(name, rsId_)) {
      // One past the highest number, not the count: records 0 and 5 give 6, and the gap is not
      // refilled.
      next = std::max(next, *number + 1);
    }
  }
  return next;
}

int RecordStore::GetRecordSize(int rcId) const {
  if (IsMappedOntoResources()) return 0;
  return static_cast<int>(Shelf::InUse(storage_).SizeOf(GetFileName(rsId_, rcId)));
}

void RecordStore::RemoveLastRecord() const {
  const int count = GetNumRecords();
  if (count > 0) Shelf::InUse(storage_).Remove(GetFileName(rsId_, count - 1));
}

void RecordStore::RemoveAllRecord() const {
  if (IsMappedOntoResources()) return;
  const Shelf shelf = Shelf::InUse(storage_);
  // Names are not filtered by store or form, so copies kept beside the records go too.
  for (const String& name : shelf.Names()) shelf.Remove(name);
}

bool RecordStore::IsMappedOntoResources() const {
  // An empty list is enough to map the store; what counts is that one was set.
  return rsId_ == kResourceStore && resourceFiles_;
}

void RecordStore::Scramble(Bytes& record) const {
  if (encryptionKey_) {
    Encrypter::Encode(record, *encryptionKey_);
  } else {
    Encrypter::Encode(record);
  }
}

}  // namespace fw
