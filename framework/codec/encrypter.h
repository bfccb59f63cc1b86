#pragma once

// Scrambles records and archives in place with a repeating XOR key. It deters casual editing and
// is no cipher. There is one current key for the process; until it is set, nothing changes.

#include "framework/base/types.h"

namespace fw::Encrypter {

// Also forgets the pushed keys.
void SetEncryptionKey(Bytes key);
const Bytes& GetEncryptionKey();
void PushEncryptionKey(Bytes key);
void PopEncryptionKey();
void BackupKey();
void RestoreKey();

void Encode(Bytes& src);
void Encode(Bytes& src, const Bytes& key);
inline void Decode(Bytes& src) { Encode(src); }
inline void Decode(Bytes& src, const Bytes& key) { Encode(src, key); }

}  // namespace fw::Encrypter
