// Logging to the error stream, while Config::PRINT is on, and two tallies for studying what is
// drawn.
#pragma once

#include <exception>
#include <map>
#include <vector>

#include "framework/base/string.h"

namespace fw {

class LogListener {
 public:
  virtual ~LogListener() = default;
  virtual void OnRecvLog(const String& log) = 0;
};

namespace Log {

// The class's name less "Exception" and "Error": "IO".
String GetThrowableName(const std::exception* error);
// "IO:text"
String GetThrowableLog(const String& text, const std::exception* error);

void Print(const String& text);
void Println(const String& text);
void DebugLog(const String& text);  // Whatever Config::PRINT says.

// These return the entry that they composed, also when nothing is printed.
String Info(const String& text, const std::exception* error = nullptr);
String Info(const String& text, const std::exception& error);
String Info(const std::exception& error);

// As Info, and tells the listener, also when nothing is printed.
String Error(const String& text, const std::exception* error = nullptr);
String Error(const String& text, const std::exception& error);
String Error(const std::exception& error);

void SetListener(LogListener* listener);

// ---- Tallies. The drawing layer feeds them while their flags are set. UI thread only. ----

struct MeshLog {
  String Image;
  float X = 0;
  float Y = 0;
  float Z = 0;
};

inline bool IsLoggingDrawCall = false;
inline bool IsLoggingMesh = false;

void StartLogDrawCall();
void AddLogDrawCall(const String& name, int count);
const std::map<String, int>& EndLogDrawCall();

void StartLogMesh();
void AddLogMesh(const String& imageName, float x, float y, float z);
const std::vector<MeshLog>& EndLogMesh();

// What the tallies call the image behind a pointer of any kind.
template <typename ImagePointer>
String ImageName(const ImagePointer& image) {
  if (!image) return "null";
  const String name = image->GetName();
  return name.IsEmpty() ? "unknown" : name;
}

template <typename ImagePointer>
String MaterialName(int renderQueue, const String& shaderName, const ImagePointer& image) {
  const String name = String::ValueOf(renderQueue) + " " + shaderName;
  return image ? name + " : " + ImageName(image) : name;
}

}  // namespace Log
}  // namespace fw
