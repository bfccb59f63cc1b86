/*
 * Packs save data into a byte package for upload, cuts it into pieces, and takes a downloaded file
 * apart again. Build picks one slot, the whole store or the scratch pads by command code and
 * writes a header and blocks. Read finds the kind at the end of the same header and follows the
 * same block order, so writers and reader must change together. Slot and store records that are
 * not empty are loaded once as a check, and a failure leaves Read before it returns anything.
 */
#include "game/screens/boot/support_package.h"

#include <algorithm>

#include "framework/base/config.h"
#include "framework/base/swallow.h"
#include "framework/codec/property.h"
#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/io/record_store.h"
#include "framework/io/scratch_pad.h"
#include "game/core/app_constants.h"
#include "game/core/my_secure_property.h"
#include "game/core/save_slots.h"

namespace game {
namespace SupportPackage {
namespace {

constexpr uint8_t kMagic[] = {'s', 'a', 'v', 'e'};
constexpr uint8_t kFormat = '0';
// Four bytes of magic, then format, platform type and kind: 4 + 1 + 1 + 1.
constexpr int kHeaderBytes = 7;
constexpr int kFirstAutoCode = 10;
constexpr int kLastAutoCode = 19;
constexpr int kCodesPerKind = 10;
constexpr int kScratchPads = 2;

bool IsAutoCode(int code) { return code >= kFirstAutoCode && code <= kLastAutoCode; }

// Codes 10 to 19 are auto slots, and the last digit picks the record: 3 gives SAVE1 + 3, 12 gives
// AUTO1 + 2. LabelOf counts from one, so the same codes read "save4" and "auto3".
int RecordOfCode(int code) {
  const int slot = code % kCodesPerKind;
  return IsAutoCode(code) ? RSSYS::AUTO1 + slot : RSSYS::SAVE1 + slot;
}

String LabelOf(int code) {
  const String slot = String::ValueOf(code % kCodesPerKind + 1);
  if (code >= 0) return (IsAutoCode(code) ? "auto" : "save") + slot;
  return code == KIND_ALL ? "system" : "all";
}

void WriteHeader(ByteArrayOutputStream& out, int kind) {
  out.Write(std::span<const uint8_t>(kMagic));
  out.Write(kFormat);
  out.Write(Config::APPLI_TYPE & 0xFF);
  // A negative kind keeps its low byte: -1 goes out as 255 and is read back as -1.
  out.Write(kind & 0xFF);
}

void WriteScratchPads(ByteArrayOutputStream& out, int count) {
  for (int pad = 0; pad < count; ++pad) {
    StreamUtil::WriteBlock(out, ScratchPad::ReadByteArray(pad, 0, ScratchPad::GetSPSize(pad)));
  }
}

// Every record but one that cannot be read, which goes empty so that the rest still reach the
// support staff.
void WriteAllRecords(ByteArrayOutputStream& out) {
  // Here scratch pad 0 goes out as a single block, and Read expects one block on this platform
  // too.
  if (Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO) return WriteScratchPads(out, 1);
  const RecordStore store = RecordStore::OpenRecordStore(AppConstants::RS_SYSTEM);
  const int count = store.GetNumRecords();
  for (int record = 0; record < count; ++record) {
    Bytes data;
    // A failed read leaves data empty, yet its block is still written: Read takes a block's
    // position as its record number, so a skipped one would shift all that follow.
    Guarded("reading a record for the support tool", [&] { data = store.ReadRecord(record); });
    StreamUtil::WriteBlock(out, data);
  }
}

Bytes NextBlock(InputStream& in) {
  const std::optional<Bytes> block = StreamUtil::ReadBlock(in);
  return block ? *block : Bytes();
}

// Loading is the test of a record: a cut or garbled one throws.
void CheckLoads(const Bytes& record, int recordId) {
  if (record.IsEmpty()) return;
  CheckWholeImage(record);
  if (recordId == RSSYS::SYSSAVE) {
    Property system;
    system.Load(record);
  } else {
    MySecureProperty game;
    game.Load(record);
  }
}

bool IsPackage(const Bytes& file) {
  return file.Length() >= kHeaderBytes &&
         std::equal(std::begin(kMagic), std::end(kMagic), file.begin());
}

}  // namespace

Upload Build(int code) {
  Upload upload{.label = LabelOf(code)};
  ByteArrayOutputStream out;
  if (code >= 0) {
    try {
      Bytes record = RecordStore::ReadRecord(AppConstants::RS_SYSTEM, RecordOfCode(code));
      WriteHeader(out, code);
      StreamUtil::WriteBlock(out, record);
      upload.payload = out.ToByteArray();
      return upload;
    } catch (const std::exception& error) {
      Swallow("reading a slot for the support tool", error);
      upload.failedRead = ExceptionText(error);
      // Whatever the failed attempt wrote is dropped, and the changed code leads into the
      // all-records branch below. The label still names the slot that was asked for.
      out.Reset();
      code = KIND_ALL;
    }
  }
  WriteHeader(out, code);
  if (code == KIND_ALL) WriteAllRecords(out);
  if (code == KIND_WHOLE) WriteScratchPads(out, kScratchPads);
  upload.payload = out.ToByteArray();
  return upload;
}

Bytes AllRecords() {
  ByteArrayOutputStream out;
  WriteHeader(out, KIND_ALL);
  WriteAllRecords(out);
  return out.ToByteArray();
}

// The report piece is there even when the payload is empty. A payload of 12,000,000 bytes at the
// default size gives save pieces 0 and 1 of 5,120,000 bytes and piece 2 of 1,760,000. pieceBytes
// must be above zero, or the loop would not advance.
std::vector<SupportPiece> Cut(const Bytes& report, const Bytes& payload, int pieceBytes) {
  std::vector<SupportPiece> pieces{{.data = report, .file = "info", .index = 0}};
  for (int start = 0, index = 0; start < payload.Length(); start += pieceBytes, ++index) {
    const int length = std::min(pieceBytes, payload.Length() - start);
    pieces.push_back({.data = Bytes(payload.begin() + start, payload.begin() + start + length),
                      .file = "save",
                      .index = index});
  }
  return pieces;
}

std::vector<SupportChunk> Chunks(int size, int chunkBytes) {
  std::vector<SupportChunk> chunks;
  for (int position = 0; position < size; position += chunkBytes) {
    chunks.push_back({.position = position, .length = std::min(chunkBytes, size - position)});
  }
  return chunks;
}

Download Read(const Bytes& file, int recordCount) {
  if (file.IsEmpty()) return {};
  if (!IsPackage(file)) {
    // A file without the magic is taken as a bare game record, and has to load as one.
    CheckLoads(file, RSSYS::SAVE1);
    return {.form = Download::Form::kSlot, .records = {file}};
  }
  ByteArrayInputStream in(file);
  // Skips to the last header byte, the kind; the blocks follow it directly.
  in.SetPosition(kHeaderBytes - 1);
  const int kind = StreamUtil::ReadByte(in);
  Download download;
  if (kind >= 0) {
    download.form = Download::Form::kSlot;
    download.records.push_back(NextBlock(in));
    CheckLoads(download.records[0], RSSYS::SAVE1);
  } else if (kind == KIND_ALL) {
    download.form = Download::Form::kAllRecords;
    const int blocks = Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO ? 1 : recordCount;
    for (int record = 0; record < blocks; ++record) {
      download.records.push_back(NextBlock(in));
      CheckLoads(download.records.back(), record);
    }
  } else if (kind == KIND_WHOLE) {
    download.form = Download::Form::kWhole;
    for (int pad = 0; pad < kScratchPads; ++pad) download.records.push_back(NextBlock(in));
  } else {
    download.form = Download::Form::kNone;
  }
  return download;
}

}  // namespace SupportPackage
}  // namespace game
