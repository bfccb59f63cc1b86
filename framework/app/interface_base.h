// The base of the framework's singleton components: a component of class T lives on the scene
// object named after T, reads the first values of its fields from a packaged text, and pushes the
// fields marked for it into properties or registered setters. Without reflection, a component
// declares the fields and properties that take part.
#pragma once

#include <any>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <typeinfo>
#include <variant>
#include <vector>

#include "framework/app/scene_object.h"
#include "framework/base/class_name.h"
#include "framework/base/geometry.h"

namespace fw {

class IApplication;
class Vector3D;

// Marks a field that a component pushes into its property when it is created (OnCreate) or when
// it starts. Only OnCreate is read; the rest describes the field to an editor.
struct PelmoFrameworkFieldAttribute {
  static constexpr double kNoBound = std::numeric_limits<double>::quiet_NaN();

  PelmoFrameworkFieldAttribute(const String& foldout, const String& summary, bool playingReadOnly,
                               bool onCreate)
      : Folder(foldout), Summary(summary), OnCreate(onCreate), PlayingReadOnly(playingReadOnly) {}
  PelmoFrameworkFieldAttribute(const String& foldout, const String& summary, double minimum,
                               double maximum, bool playingReadOnly, bool onCreate)
      : Folder(foldout),
        Summary(summary),
        OnCreate(onCreate),
        PlayingReadOnly(playingReadOnly),
        Minimum(minimum),
        Maximum(maximum) {}

  String Folder;
  String Summary;
  bool OnCreate = false;
  bool PlayingReadOnly = false;
  double Minimum = kNoBound;
  double Maximum = kNoBound;
};

struct PelmoFrameworkFieldAccessor {
  using GetDelegate = std::function<std::any()>;
  using SetDelegate = std::function<void(const std::any& value)>;

  String Name;
  GetDelegate GetMethod;
  SetDelegate SetMethod;
};

// An ARGB colour field, read from its decimal number.
struct FieldColor {
  int argb = 0;
};

// What InterfaceBase<T> needs of no particular T.
class InterfaceComponent : public SceneComponent {
 public:
  // The kinds of field a serialized text can set; a vector field is refused.
  using FieldRef =
      std::variant<int*, int64_t*, float*, double*, bool*, String*, RectF*, FieldColor*, Vector3D*>;

  // Reads the serialized values once, then runs Init.
  void OnCreate();
  virtual void Init() { InitField(true); }
  void Start() override { InitField(false); }
  // Pushes each field whose mark says `onCreate` into the property of its name ("volume_" goes
  // to "Volume"), else into the setter registered under the field's own name.
  void InitField(bool onCreate);

  std::vector<PelmoFrameworkFieldAccessor> GetFieldAccessor();

 protected:
  // A subclass registers its setters here, with Add.
  virtual void OnInitFieldAccessor() {}
  void Add(const String& fieldName, PelmoFrameworkFieldAccessor::GetDelegate getMethod,
           PelmoFrameworkFieldAccessor::SetDelegate setMethod);

  // The fields that a serialized text may set, and those that are pushed, in declaration order.
  void DeclareField(const String& name, FieldRef field,
                    std::optional<PelmoFrameworkFieldAttribute> mark = std::nullopt);
  void DeclareProperty(const String& name, std::function<void(const std::any& value)> setter);

  // The name of the packaged text: "SerializedObjects/" and the class name.
  virtual String SerializedName() const;

  static IApplication& App();

 private:
  struct Field {
    String name;
    FieldRef target;
    std::optional<PelmoFrameworkFieldAttribute> mark;
  };

  void ReadSerializedLine(const String& line);
  const Field* FindField(const String& name) const;

  bool initialized_ = false;
  std::vector<PelmoFrameworkFieldAccessor> fieldAccessors_;
  std::vector<Field> fields_;
  std::map<String, std::function<void(const std::any& value)>> properties_;
};

// The name of a component class: X for a class named Pelmo + X + Interface, else the class name.
String InterfaceName(const std::type_info& type);
// Framework components hang under one shared root object.
SceneObject* InterfaceRoot(const std::type_info& type);

template <typename T>
class InterfaceBase : public InterfaceComponent {
 public:
  static String Name() { return InterfaceName(typeid(T)); }
  static bool Exist() { return SceneObject::Find(Name()) != nullptr; }
  // Null without the object, or without a T on it.
  static T* GetInstance() {
    SceneObject* object = SceneObject::Find(Name());
    return object ? object->GetComponent<T>() : nullptr;
  }
  // The object of the interface, made with its T when it is missing.
  static SceneObject& Instantiate() {
    SceneObject* root = InterfaceRoot(typeid(T));
    if (SceneObject* object = SceneObject::Find(Name())) return *object;
    SceneObject& object = SceneObject::Create(Name());
    object.SetParent(root);
    object.AddComponent<T>();
    return object;
  }

 protected:
  String SerializedName() const override { return "SerializedObjects/" + ClassName(typeid(T)); }
};

}  // namespace fw
