#pragma once

// Reads the files that ship with the game, under "Data/". It chooses among a file's variants by
// screen density and language, and unscrambles the top-level archives. Any thread may call.

#include "framework/codec/streams.h"
#include "framework/io/packaged_file.h"

namespace fw::AssetReader {

enum : int { DPI_LDPI, DPI_MDPI, DPI_HDPI, DPI_XHDPI };

// With `encrypt` on, top-level archives are unscrambled with the Encrypter's current key.
void SetSecurity(bool encrypt);

// Nothing when no variant exists.
std::optional<Bytes> GetData(const String& file);
std::optional<ByteArrayInputStream> GetInputStream(const String& file);
// GetData's file, held open to be read a piece at a time; nothing when no variant exists.
PackagedFilePtr OpenFile(const String& file);
// Like GetData below another folder, and never unscrambled.
std::optional<Bytes> GetCustomResource(const String& customFolder, const String& file);
bool Exist(const String& file);
// From now on every file is looked for, as when the package ships no list of its files.
void ForgetFileList();

// The variants of a name, in the order in which they are tried.
Array<String> GetAccessFilesList(const String& file);
// The folders of the language now in use, in the order in which they are tried; a file read
// under one language may be another file under the next.
Vector<String> LanguageFolders();

}  // namespace fw::AssetReader
