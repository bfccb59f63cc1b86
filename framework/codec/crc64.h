#pragma once

// The checksum in front of every record. Despite its name and width it is a 32-bit CRC: the usual
// CRC-32 of the inverted bytes. Saves depend on every bit of it.

#include "framework/base/types.h"

namespace fw::CRC64 {

constexpr int SIZE = 8;

int64_t GetValue(const Bytes& buf);
int64_t Update(int64_t crc, const Bytes& buf, int len);

}  // namespace fw::CRC64
