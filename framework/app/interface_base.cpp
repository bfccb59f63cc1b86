#include "framework/app/interface_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <regex>

#include "framework/app/application.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/base/vector3d.h"
#include "framework/io/asset_reader.h"

namespace fw {
namespace {

constexpr const char* kRootName = "PelmoFramework";
constexpr const char* kFrameworkNamespace = "fw::";

// The type's full name as the source writes it: "fw::Sound".
std::string FullName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? std::string(name.get()) : std::string(type.name());
}

bool ParseBool(const String& text) {
  const String word = text.ToLower();
  if (word == "true") return true;
  if (word == "false") return false;
  throw FormatException("not a truth value: " + text);
}

RectF ParseRect(const String& text) {
  static const std::regex kRect(
      R"(x\s*:\s*([0-9.]+).*y\s*:\s*([0-9.]+).*width\s*:\s*([0-9.]+).*height\s*:\s*([0-9.]+))");
  const std::string value = text.Utf8();
  std::smatch match;
  if (!std::regex_search(value, match, kRect)) throw FormatException("not a rectangle: " + text);
  const auto number = [&match](int group) { return JFloat::ParseFloat(String(match.str(group))); };
  return RectF(number(1), number(2), number(3), number(4));
}

// The field's value as an object, for a property or a setter.
std::any ValueOf(const InterfaceComponent::FieldRef& field) {
  return std::visit([](auto* target) -> std::any { return *target; }, field);
}

// "volume_" gives "Volume".
String PropertyName(const String& field) {
  String name = field.EndsWith("_") ? field.Substring(0, field.Length() - 1) : field;
  if (name.IsEmpty()) return name;
  return name.Substring(0, 1).ToUpper() + name.Substring(1);
}

}  // namespace

String InterfaceName(const std::type_info& type) {
  static const std::regex kPattern("Pelmo([a-zA-Z0-9]+)Interface");
  const std::string name = ClassName(type).Utf8();
  std::smatch match;
  return std::regex_search(name, match, kPattern) ? String(match.str(1)) : String(name);
}

SceneObject* InterfaceRoot(const std::type_info& type) {
  if (!FullName(type).starts_with(kFrameworkNamespace)) return nullptr;
  if (SceneObject* root = SceneObject::Find(kRootName)) return root;
  return &SceneObject::Create(kRootName);
}

IApplication& InterfaceComponent::App() { return IApplication::GetCurrentApp(); }

String InterfaceComponent::SerializedName() const {
  return "SerializedObjects/" + ClassName(typeid(*this));
}

void InterfaceComponent::DeclareField(const String& name, FieldRef field,
                                      std::optional<PelmoFrameworkFieldAttribute> mark) {
  fields_.push_back({name, field, std::move(mark)});
}

void InterfaceComponent::DeclareProperty(const String& name,
                                         std::function<void(const std::any& value)> setter) {
  properties_[name] = std::move(setter);
}

void InterfaceComponent::OnCreate() {
  if (std::exchange(initialized_, true)) return;
  if (!Config::ZARNU_EDITOR) {
    try {
      if (const std::optional<Bytes> text = AssetReader::GetData(SerializedName())) {
        for (const String& line : StringUtil::GetString(*text).Split(u'\n')) {
          ReadSerializedLine(line);
        }
      }
    } catch (const std::exception& error) {
      Log::Info(error);
    }
  }
  Init();
}

const InterfaceComponent::Field* InterfaceComponent::FindField(const String& name) const {
  for (const Field& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// "name = value"; a line that cannot be used is logged and passed over.
void InterfaceComponent::ReadSerializedLine(const String& line) {
  try {
    const int equals = line.IndexOf(u'=');
    if (equals < 0) throw FormatException("no '=' in " + line);
    const String name = line.Substring(0, equals).Trim();
    const String value = line.Substring(equals + 1).Trim();
    const Field* field = FindField(name);
    if (!field) throw FormatException("no field named " + name);
    std::visit(
        [&value](auto* target) {
          using Target = std::remove_pointer_t<decltype(target)>;
          if constexpr (std::is_same_v<Target, int>) *target = JInteger::ParseInt(value);
          if constexpr (std::is_same_v<Target, int64_t>) *target = JLong::ParseLong(value);
          if constexpr (std::is_same_v<Target, float>) *target = JFloat::ParseFloat(value);
          if constexpr (std::is_same_v<Target, double>) *target = JDouble::ParseDouble(value);
          if constexpr (std::is_same_v<Target, bool>) *target = ParseBool(value);
          if constexpr (std::is_same_v<Target, String>) *target = value;
          if constexpr (std::is_same_v<Target, RectF>) *target = ParseRect(value);
          if constexpr (std::is_same_v<Target, FieldColor>) {
            target->argb = static_cast<int>(JLong::ParseLong(value));
          }
          if constexpr (std::is_same_v<Target, Vector3D>) {
            throw NotSupportedException("un suppoerted type");
          }
        },
        field->target);
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

void InterfaceComponent::InitField(bool onCreate) {
  std::map<String, PelmoFrameworkFieldAccessor> accessors;
  for (PelmoFrameworkFieldAccessor& accessor : GetFieldAccessor()) {
    accessors[accessor.Name] = std::move(accessor);
  }
  for (const Field& field : fields_) {
    if (!field.mark || field.mark->OnCreate != onCreate) continue;
    const String property = PropertyName(field.name);
    if (const auto found = properties_.find(property); found != properties_.end()) {
      found->second(ValueOf(field.target));
    } else if (const auto accessor = accessors.find(field.name); accessor != accessors.end()) {
      if (accessor->second.SetMethod) accessor->second.SetMethod(ValueOf(field.target));
    } else {
      Log::Error("プロパティ「" + property + "」が見つかりません");
    }
  }
}

std::vector<PelmoFrameworkFieldAccessor> InterfaceComponent::GetFieldAccessor() {
  fieldAccessors_.clear();
  OnInitFieldAccessor();
  return fieldAccessors_;
}

void InterfaceComponent::Add(const String& fieldName,
                             PelmoFrameworkFieldAccessor::GetDelegate getMethod,
                             PelmoFrameworkFieldAccessor::SetDelegate setMethod) {
  fieldAccessors_.push_back({fieldName, std::move(getMethod), std::move(setMethod)});
}

}  // namespace fw
