#pragma once

// Runs another game's code module in place of the host application and back, and reaches the
// modules' plug-ins: their play data, and their system records in their own folder under their
// own scrambling key. This game boots none; the shell only asks whether the host runs.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "framework/app/code_module.h"

namespace fw {

enum class BootFlags : int { Default = 1, AdMob = 4, BackToRoot = 32 };

constexpr BootFlags operator|(BootFlags a, BootFlags b) {
  return static_cast<BootFlags>(static_cast<int>(a) | static_cast<int>(b));
}
// Whether every bit of `flag` is set in `source`.
constexpr bool HasFlag(BootFlags source, BootFlags flag) {
  return (static_cast<int>(source) & static_cast<int>(flag)) == static_cast<int>(flag);
}

namespace ApplicationManager {

// The static fields of a module's classes, as a snapshot holds them.
struct TypeData {
  String name;
  std::map<String, std::any> fields;
};
struct AssemblyData {
  String name;
  std::map<String, TypeData> types;  // by the class's short name
};

// Switches the running application at the end of the loop's current call: to the named module's
// "main.Main" (or "<name in lower case>.main.Main"), or with no name back to the host. Throws when
// the scene has no main object, or the module or its class is missing. Any thread; a caller on
// another waits.
void Boot(const String& name, BootFlags flags);
void Boot(const String& name, int argument, BootFlags flags);

// Null while the host runs.
std::shared_ptr<const CodeModule> Current();
bool IsRootApplication();
String CurrentAssemblyName();
int BootArg();
BootFlags BootFlag();
void ResetBootFlag();

// Null stands for the main module.
bool CheckBackupedStaticFields(const CodeModule* module);
void BackupStaticFields(const CodeModule* module);
void RestoreStaticFields(const CodeModule* module);
// A snapshot's own copy: containers are copied, shared objects are not.
std::any CopyValue(const std::any& value);

// Null, logged, when the module or a plug-in class is missing.
std::unique_ptr<IContainerPlugin> GetContainerPlugin(const String& name);
// Enters the module's folder and key until EndAssemblyCall; null, changing nothing, without a
// plug-in.
std::unique_ptr<IContainerPlugin> BeginContainerPlugin(const String& name);
void EndAssemblyCall();
std::optional<std::map<String, std::any>> GetGamePlayData(const String& name,
                                                          const Array<String>& keys);

// Every record of the module's store 0: a 32-bit count, then each record as a 32-bit length and
// its bytes. Null without a plug-in. A record that no registered key reads throws
// IllegalFileException.
std::optional<Bytes> ReadSystemRecord(const String& name);
void WriteSystemRecord(const String& name, const Bytes& records);

void RegisterEncryptionKey(const String& name);
void RegisterEncryptionKey(const String& name, const Bytes& key);
std::optional<Bytes> GetEncryptionKey(const String& name);
// The first module registered with an equal key; null when none.
String SearchKeyAssembly(const Bytes& key);

IRootPlugin* GetRootPlugin();
// Calls `func` in the host's folder, on the UI thread; folder and key are restored after.
std::any InvokeRootPlugin(const std::function<std::any(IRootPlugin*)>& func);

// Stops every sound and disposes every resource set and image.
void ReleaseAllResource();

// Forgets every module booted, snapshot and key: for tests.
void Reset();

}  // namespace ApplicationManager
}  // namespace fw
