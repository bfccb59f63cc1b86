// Emitters, and the confetti that most of them are.

#include <cmath>
#include <numbers>

#include "game/screens/runtime/layout/layout_view.h"
#include "game/screens/runtime/particle.h"
#include "game/screens/runtime/random.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "res/com.h"

namespace game::ui {
namespace {

namespace Random = MyFormEditor::Random;

class EmitterLook : public LookOf<EmitterLook> {
 public:
  explicit EmitterLook(EmitterStyle style) : style_(std::move(style)) {}

  void Attach(LayoutView& /*view*/, const WidgetNode& node) override {
    looks_ = static_cast<int>(node.children.size());
  }

  // It runs only while it is drawn, and starts afresh when the view is turned.
  void Update(LayoutView& view) override {
    if (drawnAt_ != view.DrawCount() || wasPortrait_ != SubFormEx::IsScreenTate()) {
      particles_.clear();
      return;
    }
    if (IsDue(view.Screen().loopCounterEx_)) {
      particles_.push_back({.maxFrame = style_.life,
                            .maxAlpha = style_.endAlpha,
                            .childId = Random::Get(0, looks_ - 1)});
    }
    for (Particle& particle : particles_) particle.Update();
    std::erase_if(particles_, std::mem_fn(&Particle::IsSpent));
  }

  void Draw(const Drawing& d) override {
    const bool isPortrait = SubFormEx::IsScreenTate();
    if (std::exchange(wasPortrait_, isPortrait) != isPortrait) particles_.clear();
    drawnAt_ = d.view.DrawCount();
    for (Particle& particle : particles_) DrawParticle(d, particle);
  }

  void DrawChildren(const Drawing& /*d*/) override {}

 private:
  bool IsDue(int update) const {
    return looks_ > 0 && update >= 0 && Mod(update, style_.every) == 0 &&
           std::ssize(particles_) < style_.most;
  }

  void DrawParticle(const Drawing& d, Particle& particle) const {
    if (!particle.start) {
      const int x = style_.spread ? Random::Get(0, d.box.w) : 0;
      const int y = Random::Get(0, style_.jitterY);
      particle.start = Pos{d.box.x + x, d.box.y + y};
    }
    const int age = particle.passageFrame;
    const Pos way = style_.path ? style_.path(age, d.box) : Pos();
    const Area point = {particle.start->x + way.x, particle.start->y + way.y};
    d.view.DrawWidget(d.g, d.node.children[particle.childId].Node(),
                      {point, age, particle.Alpha(d.alpha)});
  }

  EmitterStyle style_;
  int looks_ = 0;
  std::vector<Particle> particles_;
  int drawnAt_ = -1;
  bool wasPortrait_ = false;
};

}  // namespace

Widget Particles(Place place, EmitterStyle style) {
  return EmitterLook::Make(place, std::move(style));
}

Widget Confetti(Place place, ConfettiStyle style) {
  const auto flutter = [style](int age, const Area& box) {
    const double phase = age * 2 * std::numbers::pi * style.swings / style.life;
    return Pos{ToInt(std::sin(phase) * style.sway),
               MyMath::GetPosConstSpeed(style.life, age, 0, box.h)};
  };
  const Widget piece =
      Animation(TopLeft(style.piece.x, style.piece.y), RESCOM_SEB::PAPER_STORM, {.frame = kAge});
  return Particles(place,
                   {.every = style.every, .life = style.life, .most = style.most, .path = flutter})
      .Add(piece);
}

}  // namespace game::ui
