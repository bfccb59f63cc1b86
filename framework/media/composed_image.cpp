/*
 * Parses a composed image from a stream, strictly front to back, and finds the pieces for a wanted
 * cell or rectangle. The constructor picks the layout from the first byte, and the helpers then
 * consume the bytes in order, so a change to one read shifts everything after it. The lookups read
 * what the constructor stored and return pointers into its vectors, which hold only while those
 * vectors stay unchanged.
 */
#include "framework/media/composed_image.h"

#include <algorithm>

#include "framework/codec/stream_util.h"

namespace fw {
namespace {

constexpr int kFrameLayoutMark = 0xFF;

int ReadCount(InputStream& stream) {
  const int count = StreamUtil::ReadByte(stream);
  if (count < 0) throw IOException("A composed image holds a negative count.");
  return count;
}

ComposedImage::Pieces ReadPieces(InputStream& stream, int count) {
  ComposedImage::Pieces pieces(count);
  for (ComposedImage::Piece& piece : pieces) {
    for (int* field :
         {&piece.ref, &piece.x, &piece.y, &piece.srcX, &piece.srcY, &piece.srcW, &piece.srcH}) {
      *field = StreamUtil::ReadShort(stream);
    }
  }
  return pieces;
}

ComposedImage::Frame ReadFrame(InputStream& stream) {
  ComposedImage::Frame frame;
  // The count stands before the rectangle in the stream, though the pieces it counts follow the
  // rectangle.
  const int count = ReadCount(stream);
  for (int* field : Rect::Fields(frame.rect)) *field = StreamUtil::ReadUnsignedByte(stream);
  frame.pieces = ReadPieces(stream, count);
  return frame;
}

}  // namespace

// The first byte is the mark of the frame layout, or else the width of a cell.
ComposedImage::ComposedImage(InputStream& stream) {
  const int first = StreamUtil::ReadUnsignedByte(stream);
  if (first == kFrameLayoutMark) {
    frames.resize(ReadCount(stream));
    for (Frame& frame : frames) frame = ReadFrame(stream);
    return;
  }
  blockWidth = first;
  blockHeight = StreamUtil::ReadUnsignedByte(stream);
  widthNum = ReadCount(stream);
  heightNum = ReadCount(stream);
  cells.resize(widthNum * heightNum);
  for (Pieces& cell : cells) cell = ReadPieces(stream, ReadCount(stream));
}

const ComposedImage::Pieces* ComposedImage::CellPieces(int column, int row) const {
  if (column < 0 || row < 0 || column >= widthNum || row >= heightNum) return nullptr;
  // With widthNum 4, column 1 of row 2 is cell 2 * 4 + 1 = 9.
  return &cells[row * widthNum + column];
}

const ComposedImage::Pieces* ComposedImage::FramePieces(int u, int v, int width, int height) const {
  const Rect wanted(u, v, width, height);
  const auto found =
      std::ranges::find_if(frames, [&](const Frame& frame) { return frame.rect == wanted; });
  return found == frames.end() ? nullptr : &found->pieces;
}

}  // namespace fw
