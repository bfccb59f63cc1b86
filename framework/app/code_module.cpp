/*
 * Keeps one list of code modules, found by exact name. Registering replaces the module held under
 * the same name, and Load shares ownership, so a module fetched earlier outlives its replacement
 * or a Clear. The main module sits in the same list, with its name kept beside it.
 */
#include "framework/app/code_module.h"

namespace fw {
namespace {

std::vector<std::shared_ptr<const CodeModule>> modules;
String mainName = "";

}  // namespace

// Without a dot the search gives -1, so the substring starts at 0 and is the whole name.
String ModuleClass::ShortName() const { return fullName.Substring(fullName.LastIndexOf(u'.') + 1); }

const ModuleClass* CodeModule::FindClass(const String& classFullName) const {
  for (const ModuleClass& type : classes) {
    if (type.fullName == classFullName) return &type;
  }
  return nullptr;
}

namespace CodeModules {

void Register(CodeModule module) {
  std::erase_if(modules, [&](const auto& held) { return held->name == module.name; });
  modules.push_back(std::make_shared<const CodeModule>(std::move(module)));
}

void RegisterMain(CodeModule module) {
  // The name is taken first, because the next line moves the module away.
  mainName = module.name;
  Register(std::move(module));
}

const String& MainName() { return mainName; }

std::shared_ptr<const CodeModule> Load(const String& name) {
  for (const auto& module : modules) {
    if (module->name == name) return module;
  }
  throw ModuleNotFoundException("no code module named " + name);
}

void Clear() {
  modules.clear();
  mainName = "";
}

}  // namespace CodeModules
}  // namespace fw
