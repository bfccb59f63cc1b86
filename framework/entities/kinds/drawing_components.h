// The components that say how an entity is drawn: its sprite animation, images, colour, and the
// timed changes of its drawing.
#pragma once

#include "framework/entities/core/component.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/kinds/component_forms.h"

namespace ecs {

// A sprite animation of a resource set, shown for the entity.
class SebComponent : public FieldsComponent<SebComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(res, id, frame, layers);
  }
  fw::String Describe() const override;

  // Entry 0 of the layers; setting it leaves exactly one layer.
  int layer() const { return layers[0]; }
  void set_layer(int value);

  int res = 0;
  int id = 0;
  int frame = 0;
  IntArray layers;
};

class ColorComponent : public IComponent {
 public:
  fw::String Describe() const override;
  void Set(int newR, int newG, int newB, int newA);
  // One int32: alpha in the top byte, then red, green and blue.
  void SerializeExtra(fw::OutputStream& stream) override;
  void DeserializeExtra(fw::InputStream& stream) override;

  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

// The images drawn for the entity, each with its resource set and texture region.
class ImageComponent : public FieldsComponent<ImageComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(resIds, texIds, texUList, texVList, texWList, texHList);
  }
  fw::String Describe() const override;

  int resId() const { return resIds[0]; }
  int texId() const { return texIds[0]; }
  int texU() const { return texUList[0]; }
  int texV() const { return texVList[0]; }
  int texW() const { return texWList[0]; }
  int texH() const { return texHList[0]; }
  void set_resId(int value) { resIds[0] = value; }
  void set_texId(int value) { texIds[0] = value; }
  void set_texU(int value) { texUList[0] = value; }
  void set_texV(int value) { texVList[0] = value; }
  void set_texW(int value) { texWList[0] = value; }
  void set_texH(int value) { texHList[0] = value; }

  IntArray resIds;
  IntArray texIds;
  IntArray texUList;
  IntArray texVList;
  IntArray texWList;
  IntArray texHList;
};

class AnimationComponent : public FieldsComponent<AnimationComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(rate, backup);
  }
  static constexpr int kNoBackup = -1;

  fw::String Describe() const override;
  bool isPlayingCutInAnimation() const { return backup != kNoBackup; }

  // Frames advanced per update.
  int rate = 0;
  // The animation to return to after a cut-in.
  int backup = 0;
};

// A marker: the entity's animation runs in step with the others.
class SyncAnimationComponent : public IComponent {
 public:
  fw::String Describe() const override;
};

// A marker: the entity is not drawn.
class InvisibleComponent : public IComponent {
 public:
  fw::String Describe() const override;
};

// A timed change of how the entity is drawn.
class ModifyAnimationComponent : public FieldsComponent<ModifyAnimationComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(type, x, y, z, scaleX, scaleY, angle, frame, maxFrame, anchor, destroy, loop, alpha);
  }
  // X11's headers define None as a macro.
#pragma push_macro("None")
#undef None
  enum class Type { Pop, Swing, Fold, Blink, Shake, FadeOut, FadeIn, Rotate, Tornado, Skew, None };
#pragma pop_macro("None")

  fw::String Describe() const override;

  Type type = Type::Pop;
  float x = 0;
  float y = 0;
  float z = 0;
  float scaleX = 0;
  float scaleY = 0;
  int angle = 0;
  int frame = 0;
  int maxFrame = 0;
  int anchor = 0;
  bool destroy = false;
  bool loop = false;
  int alpha = 0;
};

}  // namespace ecs
