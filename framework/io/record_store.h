#pragma once

#include "framework/io/packaged_file.h"
#include "framework/io/storage.h"

namespace fw {

class DataOutputStream;

// A record whose checksum does not match: damaged, edited, or scrambled with another key.
FW_EXCEPTION(IllegalFileException, IOException);

class RecordStoreListener {
 public:
  virtual ~RecordStoreListener() = default;
  virtual bool OnWriteRecordError(DataOutputStream& dos, const std::exception& err) = 0;
};

// Numbered records, each a file of the record folder: an 8-byte checksum and the payload, the
// whole scrambled. Store 0 holds the saves; store 1 can be mapped onto packaged archives. A store
// holds no file open between calls.
class RecordStore {
 public:
  static constexpr int kResourceStore = 1;

  // Opens the record folder; call before any store is opened.
  static bool Setup();
  static void CreateRecordStore() { Setup(); }
  // Without a key of its own a store uses the Encrypter's current key.
  static RecordStore OpenRecordStore(int rsId, const String& assemblyName = {},
                                     std::optional<Bytes> encryptionKey = {});
  static void SetListener(std::shared_ptr<RecordStoreListener> listener);
  // Keeps records in the device's preference store in place of files.
  static void SetPreferenceMode(bool use);
  static void PreferencesToFile();
  static void FileToPreferences();

  // Store 1: the record number is the index of a packaged archive's name.
  static void SetResourceFiles(Array<String> files);
  static int CreateResource(const String& file);
  static void RegistResource(int id, const String& file);
  static String GetResourceFile(int id);

  static String GetFileName(int rsId, int rcId);
  static void WriteRecord(int rsId, int rcId, const Bytes& data);
  static Bytes ReadRecord(int rsId, int rcId);
  // A record of a store mapped onto packaged archives, held open to be read a piece at a time;
  // null for any other store's, or when the archive is missing.
  static PackagedFilePtr OpenPackagedRecord(int rsId, int rcId);

  void WriteRecord(int rcId, const Bytes& data) const;
  // A missing record reads as empty; a damaged one throws.
  Bytes ReadRecord(int rcId) const;
  bool ExistRecord(int rcId) const;
  // A copy of a record as it is stored, kept beside it under a name that is no record's, so that
  // a record that has come to harm can be taken from its last good state.
  void KeepCopy(int rcId) const;
  // As ReadRecord, of the copy.
  Bytes ReadCopy(int rcId) const;
  // Moves aside what no write could replace, so that the record can be written again: something
  // other than a file in the record's place, or other than a folder in the store's. It keeps a
  // name that is no record's. True when something was moved.
  bool SetAsideWhatBlocks(int rcId) const;
  // These answer the new record's number.
  int AddRecord(int size) const;
  int AddRecord(const Bytes& data) const;
  // The next free record number.
  int GetNumRecords() const;
  // The stored size, or -1 when missing.
  int GetRecordSize(int rcId) const;
  void RemoveLastRecord() const;
  // Empties the folder, whatever store a record belongs to.
  void RemoveAllRecord() const;
  void CloseRecordStore() const {}

  // Fixed answers, for callers that lay out their save space as on a phone.
  static int GetCapacity() { return 1 << 20; }
  static int GetSizeAvailable() { return GetCapacity(); }
  static int GetSize() { return 0; }
  static int GetRecordInfoSize() { return 33; }
  static int GetDataWriteSize(int size) { return size + 9; }

 private:
  RecordStore(int rsId, Storage storage, std::optional<Bytes> encryptionKey);

  bool IsMappedOntoResources() const;
  // What blocks the stored record of that name, as a name of the storage; none when nothing does.
  std::optional<String> BlockOf(const String& name) const;
  Bytes ReadStored(const String& name) const;
  void Scramble(Bytes& record) const;

  int rsId_ = 0;
  Storage storage_;
  std::optional<Bytes> encryptionKey_;
};

}  // namespace fw
