#pragma once

// The bytes that the support tool moves: the upload's pieces, the download's chunks, and the save
// package in which records travel both ways.
//
// A package: "save", a format byte "0", the platform type's low byte, the kind (a signed byte),
// then blocks of a 32-bit big-endian length (-1 for none) and so many bytes. The kind is the
// command code of the slot sent, -1 for every record of the save store, -2 for the scratch pads.

#include <vector>

#include "game/core/prelude.h"

namespace game {

// One piece of an upload, sent as `file` with its `index`.
struct SupportPiece {
  Bytes data;
  String file;
  int index = 0;
};

// One range of a download.
struct SupportChunk {
  int position = 0;
  int length = 0;
};

namespace SupportPackage {

constexpr int kPieceBytes = 5'120'000;
constexpr int KIND_ALL = -1;
constexpr int KIND_WHOLE = -2;

// What an upload sends for a command code: the label of the report and the payload. A slot that
// cannot be read is named in `failedRead`, and every record is sent in its place.
struct Upload {
  String label;
  Bytes payload;
  String failedRead;
};
Upload Build(int code);
// Every record of the save store; one that cannot be read goes as an empty block.
Bytes AllRecords();

// The report first, then the payload cut into pieces.
std::vector<SupportPiece> Cut(const Bytes& report, const Bytes& payload,
                              int pieceBytes = kPieceBytes);
std::vector<SupportChunk> Chunks(int size, int chunkBytes = kPieceBytes);

// A download, read whole and checked before anything of it is written.
struct Download {
  enum class Form { kEmpty, kSlot, kAllRecords, kWhole, kNone };
  Form form = Form::kEmpty;
  // kSlot: the game's record. kAllRecords: one for each record of the store, the system save
  // first.
  std::vector<Bytes> records;
};
// `recordCount` is the store's number of records, which an all-records package must cover.
// Throws when the file ends early, or when a record that is not empty does not load.
Download Read(const Bytes& file, int recordCount);

}  // namespace SupportPackage
}  // namespace game
