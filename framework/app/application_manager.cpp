/*
 * Replaces the application on the scene's main object with one from another code module and back,
 * and lends a caller a module's folder and key for the length of one call. Boot, the play-data and
 * record calls and InvokeRootPlugin do their work as tasks on the UI thread. They share one State,
 * which records the running module, the host's class, the registered keys and the static-field
 * snapshots. The root folder and the scrambling key are global, so what enters them for one call
 * must also leave them: BeginContainerPlugin pairs with EndAssemblyCall, and scope guards do the
 * same for the root plug-in.
 */
#include "framework/app/application_manager.h"

#include <vector>

#include "framework/app/application.h"
#include "framework/app/application_host.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/asset_reader.h"
#include "framework/io/record_store.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"

namespace fw::ApplicationManager {
namespace {

constexpr const char* kMainClass = "main.Main";
constexpr const char* kMainObjectAlias = "Main";
constexpr int kSystemStore = 0;

// What the manager keeps between calls.
struct State {
  // The class of the application that ran before the first boot. It is set once, so after booting
  // A and then B the way back still leads to the host, not to A.
  std::optional<ModuleClass> firstEntry;
  std::shared_ptr<const CodeModule> currentAssembly;
  std::optional<String> currentAssemblyName;  // none: the main module's name
  int bootArg = 0;
  BootFlags bootFlag = BootFlags::Default;
  std::unique_ptr<IRootPlugin> rootPlugin;
  bool rootPluginSought = false;
  // One slot, not a stack: a second BeginContainerPlugin before EndAssemblyCall overwrites the
  // folder kept by the first.
  String rootFolderBackup = "";
  std::vector<std::pair<String, Bytes>> encryptionKeyTable;  // in the order registered
  // Keyed by the module's full name, so a module has one snapshot at most.
  std::map<String, AssemblyData> assemblyTable;
};

State state;

bool IsBlank(const String& text) { return text.IsNull() || text.Trim().IsEmpty(); }

String WithName(const char* message, const String& name) {
  return String(message).Replace("{0}", name);
}

// The `true` makes the caller wait for the task. That is why the lambdas below may capture the
// caller's locals by reference and hand back a result.
template <typename Callable>
auto OnUiThread(Callable task) {
  return IApplication::GetCurrentApp().RunOnUiThread(std::move(task), true);
}

SceneObject& FindMainObject() {
  SceneObject* object = SceneObject::Find(ApplicationHost::kMainObject);
  if (!object) object = SceneObject::Find(kMainObjectAlias);
  if (!object)
    throw InvalidOperationException("The scene has no object named \"main\" or \"Main\".");
  return *object;
}

// The main object's application is replaced between two calls of the frame loop.
void ReplaceApplication(SceneObject& main, ModuleClass type) {
  // The new component gets its own copy of the class, so `type` may come from the running
  // component, a module or State.
  if (auto* running = main.GetComponent<ApplicationComponent>()) main.DestroyComponent(*running);
  main.AddComponent(std::make_unique<ApplicationComponent>(std::move(type)));
}

// A module named "Foo" is searched for "main.Main" first, then for "foo.main.Main". The reference
// points into `module`, which the caller must keep alive while using it.
const ModuleClass& FindMainClass(const CodeModule& module) {
  if (const ModuleClass* type = module.FindClass(kMainClass)) return *type;
  if (const ModuleClass* type = module.FindClass(module.name.ToLower() + "." + kMainClass)) {
    return *type;
  }
  throw InvalidOperationException(String("「") + module.name +
                                  "」の Main クラスが見つかりません。");
}

// The module and its class are found before anything changes, so that a boot that fails leaves
// the host running as it was.
void SwitchToModule(SceneObject& main, const String& name, BootFlags flags) {
  const std::shared_ptr<const CodeModule> module = CodeModules::Load(name);
  const ModuleClass& mainClass = FindMainClass(*module);
  auto* running = main.GetComponent<ApplicationComponent>();
  if (!state.firstEntry && running) state.firstEntry = running->Type();
  // The old application's resources go while its folder and module are still the current ones;
  // only then do the globals move to the new module.
  ReleaseAllResource();
  Config::ROOT_FOLDER = name + "/";
  state.currentAssembly = module;
  state.currentAssemblyName = name;
  ReplaceApplication(main, mainClass);
  // With flags 5 (Default and AdMob), 5 & 4 gives 4 and the setting is on; with Default alone, 1 &
  // 4 gives 0 and it is off.
  Config::ADMOB_ENABLE = HasFlag(flags, BootFlags::AdMob);
  AssetReader::ForgetFileList();
}

void SwitchToHost(SceneObject& main) {
  // Nothing was booted yet, so the host is still in place and has nothing to return from.
  if (!state.firstEntry) return;
  ReleaseAllResource();
  Config::ROOT_FOLDER = "";
  state.currentAssembly = nullptr;
  state.currentAssemblyName.reset();
  ReplaceApplication(main, *state.firstEntry);
  AssetReader::ForgetFileList();
}

// `holder` owns the main module when it is loaded here, so it must live as long as the returned
// reference is used. It stays empty when the caller passed a module.
const CodeModule& ModuleOrMain(const CodeModule* module,
                               std::shared_ptr<const CodeModule>& holder) {
  if (module) return *module;
  holder = CodeModules::Load(CodeModules::MainName());
  return *holder;
}

// Neither constants nor read-only fields are captured, nor bridge handles off the device.
bool IsCaptured(const StaticField& field) {
  if (field.isConstant || field.isReadOnly) return false;
  const bool onDevice = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::ZARNU_EDITOR;
  return onDevice || !field.isBridgeObject;
}

// A field whose getter throws is logged and left out of the snapshot. RestoreType then finds no
// entry for it and leaves its value at that time alone.
TypeData CaptureType(const ModuleClass& type) {
  TypeData data{.name = type.ShortName()};
  for (const StaticField& field : type.staticFields) {
    if (!IsCaptured(field)) continue;
    try {
      data.fields[field.name] = CopyValue(field.get());
    } catch (const std::exception& error) {
      Log::Info(error);
    }
  }
  return data;
}

void RestoreType(const ModuleClass& type, const TypeData& data) {
  for (const StaticField& field : type.staticFields) {
    if (!IsCaptured(field)) continue;
    const auto captured = data.fields.find(field.name);
    if (captured == data.fields.end()) continue;
    try {
      // Copied once more, so that what the game later does to a restored container leaves the
      // snapshot intact for another restore.
      field.set(CopyValue(captured->second));
    } catch (const std::exception& error) {
      Log::Info(error);
    }
  }
}

// Made with the first public, concrete class that makes one.
template <typename Plugin, typename Maker>
std::unique_ptr<Plugin> MakePlugin(const String& name, Maker maker, const char* loadFailed,
                                   const char* noClass, const char* notMade) {
  std::shared_ptr<const CodeModule> module;
  try {
    module = CodeModules::Load(name);
  } catch (const std::exception& error) {
    Log::Error(WithName(loadFailed, name), error);
    return nullptr;
  }
  for (const ModuleClass& type : module->classes) {
    // `maker` selects which factory of the class is wanted, so one search serves both kinds of
    // plug-in; a class without that factory is passed over.
    if (!type.isPublic || type.isAbstract || !(type.*maker)) continue;
    // The first class that has the factory decides. If it makes nothing, that is logged and null
    // is returned without trying later classes.
    std::unique_ptr<Plugin> plugin = (type.*maker)();
    if (!plugin) Log::Error(WithName(notMade, name));
    return plugin;
  }
  Log::Error(WithName(noClass, name));
  return nullptr;
}

// A registered key takes precedence; the plug-in is asked only when the table has none for this
// name.
Bytes KeyFor(const String& name, IContainerPlugin& plugin) {
  const std::optional<Bytes> registered = GetEncryptionKey(name);
  return registered ? *registered : plugin.GetEncryptionKey();
}

// The folder is assigned first, so that Setup runs with the new one in place.
void EnterFolder(const String& folder) {
  Config::ROOT_FOLDER = folder;
  RecordStore::Setup();
}

// Puts the storage folder back however the scope ends.
struct KeptFolder {
  KeptFolder(const KeptFolder&) = delete;
  KeptFolder& operator=(const KeptFolder&) = delete;
  // Needed because the deleted copy constructor suppresses the implicit default one.
  KeptFolder() = default;
  ~KeptFolder() { EnterFolder(folder); }
  // Read when the guard is made, so the guard must stand before the first EnterFolder of its
  // scope.
  String folder = Config::ROOT_FOLDER;
};

// Puts the scrambling key back however the scope ends.
struct KeptKey {
  KeptKey(const KeptKey&) = delete;
  KeptKey& operator=(const KeptKey&) = delete;
  KeptKey() { Encrypter::BackupKey(); }
  ~KeptKey() { Encrypter::RestoreKey(); }
};

// Leaves the module's folder and key however the call ends.
struct AssemblyCall {
  AssemblyCall(const AssemblyCall&) = delete;
  AssemblyCall& operator=(const AssemblyCall&) = delete;
  explicit AssemblyCall(const String& name) : plugin(BeginContainerPlugin(name)) {}
  ~AssemblyCall() {
    // Without a plug-in BeginContainerPlugin changed nothing, and ending the call would bring back
    // a folder kept by some earlier one.
    if (plugin) EndAssemblyCall();
  }
  std::unique_ptr<IContainerPlugin> plugin;
};

// Called inside an AssemblyCall. For an unregistered module no key is passed here, but the
// Encrypter already holds the one its plug-in gave.
RecordStore OpenSystemStore(const String& name) {
  return RecordStore::OpenRecordStore(kSystemStore, name, GetEncryptionKey(name));
}

// A record scrambled with another module's key is read with that key, and the module named.
Bytes ReadWithAnyKey(const RecordStore& store, int record, const String& name) {
  try {
    return store.ReadRecord(record);
  } catch (const IllegalFileException&) {
    // Kept because the loop below overwrites the current key. Both ways out put it back, so the
    // next record is again tried with the module's own key first.
    const Bytes moduleKey = Encrypter::GetEncryptionKey();
    // Keys are tried in the order registered, and the first that reads the record without
    // IllegalFileException wins.
    for (const auto& [owner, key] : state.encryptionKeyTable) {
      Encrypter::SetEncryptionKey(key);
      try {
        Bytes data = store.ReadRecord(record);
        Encrypter::SetEncryptionKey(moduleKey);
        Log::Info(String("[ApplicationManager.ReadSystemRecord] ") + name + "「" + owner +
                  "」の暗号化キーが適用されていました。");
        return data;
      } catch (const IllegalFileException&) {
        continue;
      }
    }
    // The inner handlers have ended by now, so the bare throw passes on the exception of the first
    // attempt, not that of the last key tried.
    Encrypter::SetEncryptionKey(moduleKey);
    throw;
  }
}

}  // namespace

void Boot(const String& name, BootFlags flags) { Boot(name, 0, flags); }

void Boot(const String& name, int argument, BootFlags flags) {
  OnUiThread([&] {
    SceneObject& main = FindMainObject();
    // A blank name means the host, and BackToRoot is added to whatever flags the caller gave, so
    // that BootFlag tells of the return.
    const bool toHost = IsBlank(name);
    if (toHost) flags = flags | BootFlags::BackToRoot;
    // Stored before the switch, so that the new application finds its argument and flags however
    // early it starts.
    state.bootArg = argument;
    state.bootFlag = flags;
    Offscreen::DisposeAll();
    if (toHost) {
      SwitchToHost(main);
    } else {
      SwitchToModule(main, name, flags);
    }
  });
}

std::shared_ptr<const CodeModule> Current() { return state.currentAssembly; }

bool IsRootApplication() { return state.currentAssembly == nullptr; }

String CurrentAssemblyName() { return state.currentAssemblyName.value_or(CodeModules::MainName()); }

int BootArg() { return state.bootArg; }

BootFlags BootFlag() { return state.bootFlag; }

void ResetBootFlag() { state.bootFlag = BootFlags::Default; }

bool CheckBackupedStaticFields(const CodeModule* module) {
  std::shared_ptr<const CodeModule> holder;
  return state.assemblyTable.contains(ModuleOrMain(module, holder).FullName());
}

// A new backup replaces the module's earlier one as a whole. Types are stored by short name, so of
// two classes that share one, the later in the list is kept.
void BackupStaticFields(const CodeModule* module) {
  std::shared_ptr<const CodeModule> holder;
  const CodeModule& source = ModuleOrMain(module, holder);
  AssemblyData data{.name = source.FullName()};
  for (const ModuleClass& type : source.classes) {
    data.types.insert_or_assign(type.ShortName(), CaptureType(type));
  }
  state.assemblyTable.insert_or_assign(data.name, std::move(data));
}

// Does nothing without a snapshot. Classes and fields that the snapshot lacks keep their present
// values, and the snapshot stays for further restores.
void RestoreStaticFields(const CodeModule* module) {
  std::shared_ptr<const CodeModule> holder;
  const CodeModule& target = ModuleOrMain(module, holder);
  const auto snapshot = state.assemblyTable.find(target.FullName());
  if (snapshot == state.assemblyTable.end()) return;
  for (const ModuleClass& type : target.classes) {
    const auto data = snapshot->second.types.find(type.ShortName());
    if (data != snapshot->second.types.end()) RestoreType(type, data->second);
  }
}

std::any CopyValue(const std::any& value) { return value; }

std::unique_ptr<IContainerPlugin> GetContainerPlugin(const String& name) {
  return MakePlugin<IContainerPlugin>(
      name, &ModuleClass::makeContainerPlugin,
      "[ApplicationManager.GetContainerPlugin] アセンブリ {0} の読み込みに失敗しました。",
      "[ApplicationManager.GetContainerPlugin] {0} に IContainerPlugin "
      "を実装したクラスが見つかりません。",
      "[ApplicationManager.GetContainerPlugin] {0} "
      "のコンテナプラグインメソッドの呼び出しに失敗しました。\r\n{0} "
      "のコンテナプラグインクラスの生成に失敗しました。");
}

std::unique_ptr<IContainerPlugin> BeginContainerPlugin(const String& name) {
  std::unique_ptr<IContainerPlugin> plugin = GetContainerPlugin(name);
  if (!plugin) return nullptr;
  state.rootFolderBackup = Config::ROOT_FOLDER;
  // "Foo" gets the folder "Foo/"; a blank name or the main module's name gets the empty root,
  // where the host's own data lies.
  const bool ownFolder = !IsBlank(name) && name != CodeModules::MainName();
  EnterFolder(ownFolder ? name + "/" : String(""));
  // The backup must come before the key changes, or EndAssemblyCall would restore the module's key
  // instead of the caller's.
  Encrypter::BackupKey();
  Encrypter::SetEncryptionKey(KeyFor(name, *plugin));
  return plugin;
}

void EndAssemblyCall() {
  EnterFolder(state.rootFolderBackup);
  Encrypter::RestoreKey();
}

std::optional<std::map<String, std::any>> GetGamePlayData(const String& name,
                                                          const Array<String>& keys) {
  return OnUiThread([&]() -> std::optional<std::map<String, std::any>> {
    // Lives until the result has been built, so the plug-in answers within its own folder and key;
    // both are left afterwards, also on an exception.
    const AssemblyCall call(name);
    if (!call.plugin) return std::nullopt;
    return call.plugin->GetGamePlayData(keys);
  });
}

std::optional<Bytes> ReadSystemRecord(const String& name) {
  return OnUiThread([&]() -> std::optional<Bytes> {
    const AssemblyCall call(name);
    if (!call.plugin) return std::nullopt;
    const RecordStore store = OpenSystemStore(name);
    const int count = store.GetNumRecords();
    ByteArrayOutputStream out;
    // The count leads, so WriteSystemRecord knows how many blocks to read. Two records of 3 and 0
    // bytes give 4 + (4 + 3) + (4 + 0) = 15 bytes.
    StreamUtil::WriteInt(out, count);
    for (int record = 0; record < count; ++record) {
      StreamUtil::WriteBlock(out, ReadWithAnyKey(store, record, name));
    }
    return out.ToByteArray();
  });
}

void WriteSystemRecord(const String& name, const Bytes& records) {
  OnUiThread([&] {
    const AssemblyCall call(name);
    if (!call.plugin) return;
    const RecordStore store = OpenSystemStore(name);
    ByteArrayInputStream in(records);
    const int count = StreamUtil::ReadInt(in);
    for (int record = 0; record < count; ++record) {
      // A block that reads as null is written as an empty record, which keeps the following
      // records at their indices. Indices from `count` upward are not touched.
      store.WriteRecord(record, StreamUtil::ReadBlock(in).value_or(Bytes()));
    }
  });
}

void RegisterEncryptionKey(const String& name) {
  // Checked before the plug-in is made, so a repeated call does not load the module again.
  if (IsBlank(name) || GetEncryptionKey(name)) return;
  const std::unique_ptr<IContainerPlugin> plugin = GetContainerPlugin(name);
  if (!plugin) return;
  const KeptKey keptKey;
  RegisterEncryptionKey(name, plugin->GetEncryptionKey());
}

void RegisterEncryptionKey(const String& name, const Bytes& key) {
  // The first key registered for a name stays; a later one is ignored, even if it differs.
  if (IsBlank(name) || GetEncryptionKey(name)) return;
  state.encryptionKeyTable.emplace_back(name, key);
}

// Returns a copy. An empty key still counts as registered, since only a missing name gives
// nullopt.
std::optional<Bytes> GetEncryptionKey(const String& name) {
  for (const auto& [owner, key] : state.encryptionKeyTable) {
    if (owner == name) return key;
  }
  return std::nullopt;
}

String SearchKeyAssembly(const Bytes& key) {
  for (const auto& [owner, registered] : state.encryptionKeyTable) {
    if (registered == key) return owner;
  }
  return nullptr;
}

IRootPlugin* GetRootPlugin() {
  // Set before the search, so that a main module without a root plug-in is searched, and its
  // absence logged, only once.
  if (!state.rootPluginSought) {
    state.rootPluginSought = true;
    state.rootPlugin = MakePlugin<IRootPlugin>(
        CodeModules::MainName(), &ModuleClass::makeRootPlugin,
        "[ApplicationManager.GetRootPlugin] アセンブリ {0} の読み込みに失敗しました。",
        "[ApplicationManager.GetRootPlugin] {0} に IRootPlugin を実装したクラスが見つかりません。",
        "[ApplicationManager.GetRootPlugin] {0} "
        "のルートプラグインメソッドの呼び出しに失敗しました。\r\n{0} "
        "のルートプラグインクラスの生成に失敗しました。");
  }
  return state.rootPlugin.get();
}

std::any InvokeRootPlugin(const std::function<std::any(IRootPlugin*)>& func) {
  return OnUiThread([&] {
    // Both guards come before the check of `func`, and unwinding runs them in reverse: the folder
    // returns first, then the key.
    const KeptKey keptKey;
    const KeptFolder keptFolder;
    if (!func) throw ArgumentNullException("func");
    EnterFolder("");
    // `func` receives null when the main module offers no root plug-in, so it must allow for that.
    return func(GetRootPlugin());
  });
}

void ReleaseAllResource() {
  SoundPlayer::GetInstance().StopAll();
  // A copy of the list, so a Dispose that changes the registry does not disturb the loop. Later
  // sets go first.
  std::vector<ResourceManager*> sets = ResourceManager::All();
  for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
    if (*set) (*set)->Dispose();
  }
  // Listed only after the sets are disposed, so that the list reflects what they left behind.
  std::vector<ImagePtr> images = Image::All();
  for (auto image = images.rbegin(); image != images.rend(); ++image) {
    if (*image) (*image)->Dispose();
  }
}

// Also drops the root plug-in and its search mark, so the next GetRootPlugin searches anew. The
// root folder and the Encrypter's key lie outside State and stay as they are.
void Reset() { state = State(); }

}  // namespace fw::ApplicationManager
