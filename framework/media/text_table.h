// Strings by id: those of an archive's "strtbl.txt", and from `USERHEAD` on those registered at run
// time, which can be saved so that their ids stay valid.
#pragma once

#include "framework/base/types.h"

namespace fw {

class InputStream;
class JarInflater;
class OutputStream;

namespace TextTable {

constexpr int USERHEAD = 1000000;

// The tag that `Regist` files texts under and `Clear` removes.
void SetTag(const String& tag);
int Regist(const String& text);
// Null for an id without a text.
String Get(int id);
void Clear();

void Load(JarInflater& jar);
void Serialize(OutputStream& stream);
void Deserialize(InputStream& stream);

}  // namespace TextTable
}  // namespace fw
