/*
 * Prepares storage in one pass: it creates the record store if setup reports none, names the
 * archives, sets up platform storage under the game's folder, then installs the key built from the
 * resource words.
 */
#include "game/core/storage_setup.h"

#include "framework/base/config.h"
#include "framework/codec/encrypter.h"
#include "framework/io/asset_reader.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "game/core/app_constants.h"
#include "game/core/prelude.h"
#include "res/record_key.h"

namespace game {
namespace {

// The content build scrambles the archives with the same words, each low byte first.
Bytes RecordKey() {
  Vector<uint8_t> key;
  for (const uint32_t word : kDefaultRecordKey) {
    // Shifting gives the same order on every machine: 0x11223344 adds 44, 33, 22, 11.
    for (int shift = 0; shift < 32; shift += 8) key.AddElement(static_cast<uint8_t>(word >> shift));
  }
  return key.ToArray();
}

}  // namespace

void SetUpStorage() {
  Guarded("SetUpStorage", [] {
    if (!RecordStore::Setup()) RecordStore::CreateRecordStore();
  });
  const auto& archives = AppConstants::RESOURCE_FILE_NAMES;
  RecordStore::SetResourceFiles(Array<String>(archives.begin(), archives.end()));
  Storage::Setup(Storage::ACCESS_PLATFORM, Storage::SHARE_APPLICATION,
                 "pelmotech/" + Config::APPLI_NAME);
  Encrypter::SetEncryptionKey(RecordKey());
  AssetReader::SetSecurity(true);
}

}  // namespace game
