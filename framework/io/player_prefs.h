#pragma once

// Small persistent values by key. Every key gets the running module's prefix, so that several
// modules in one application keep theirs apart.

#include "framework/base/types.h"

namespace fw::PlayerPrefs {

String GetKey(const String& key);

int GetInt(const String& key, int defaultValue = 0);
float GetFloat(const String& key, float defaultValue = 0);
String GetString(const String& key, const String& defaultValue = "");
void SetInt(const String& key, int value);
void SetFloat(const String& key, float value);
void SetString(const String& key, const String& value);
bool HasKey(const String& key);
void DeleteKey(const String& key);
// Refused while several modules share the store.
void DeleteAll();
// Writes pending changes to disk.
void Save();

}  // namespace fw::PlayerPrefs
