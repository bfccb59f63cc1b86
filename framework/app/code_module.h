#pragma once

// A game's code as the application manager sees it: a named module with a list of classes, each
// of which may make an application, a plug-in, or carry static fields. A program registers the
// modules it links in; loading one by name finds it there. UI thread only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/base/types.h"

namespace fw {

class IApplication;

// What a booted game offers its host.
class IContainerPlugin {
 public:
  virtual ~IContainerPlugin() = default;
  virtual std::map<String, std::any> GetGamePlayData(const Array<String>& keys) = 0;
  virtual Bytes GetEncryptionKey() = 0;
};

// What the host offers the games it boots; this game defines none of it.
class IRootPlugin {
 public:
  virtual ~IRootPlugin() = default;
};

// A static field of a class: read and written through its accessors. A value is held as it is
// copied: containers become fresh copies, shared objects stay shared.
struct StaticField {
  String name;
  bool isConstant = false;
  bool isReadOnly = false;
  // A handle on an object of the native bridge, meaningful only on the device.
  bool isBridgeObject = false;
  std::function<std::any()> get;
  std::function<void(const std::any&)> set;
};

struct ModuleClass {
  String fullName;  // "main.Main"
  bool isPublic = true;
  bool isAbstract = false;
  std::function<std::unique_ptr<IApplication>()> makeApplication;
  // Each may make something else than the interface promises, and answer null.
  std::function<std::unique_ptr<IContainerPlugin>()> makeContainerPlugin;
  std::function<std::unique_ptr<IRootPlugin>()> makeRootPlugin;
  std::vector<StaticField> staticFields;

  // The name after the last dot.
  String ShortName() const;
};

struct CodeModule {
  String name;
  String fullName;  // the name with its version; the name when empty
  std::vector<ModuleClass> classes;

  const String& FullName() const { return fullName.IsEmpty() ? name : fullName; }
  const ModuleClass* FindClass(const String& classFullName) const;
};

FW_EXCEPTION(ModuleNotFoundException, Exception);

namespace CodeModules {

// A module of the same name is replaced.
void Register(CodeModule module);
// The program's own module, which the application manager calls the main one.
void RegisterMain(CodeModule module);
const String& MainName();
// Throws ModuleNotFoundException.
std::shared_ptr<const CodeModule> Load(const String& name);
void Clear();

}  // namespace CodeModules
}  // namespace fw
