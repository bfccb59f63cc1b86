// Emitters, and the confetti that most of them are.

#include <algorithm>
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
    if (IsDue(view.Screen().loopCounterEx_)) particles_.push_back(NewParticle());
    for (Particle& particle : particles_) particle.Update();
    std::erase_if(particles_, [this](const Particle& particle) {
      return particle.PassageFrame() >= style_.life;
    });
  }

  void Draw(const Drawing& d) override {
    const bool isPortrait = SubFormEx::IsScreenTate();
    if (std::exchange(wasPortrait_, isPortrait) != isPortrait) particles_.clear();
    drawnAt_ = d.view.DrawCount();
    const KeptDepthScope room(d.g, roomForAll_, d.view.IsDrawingAhead());
    for (Particle& particle : particles_) DrawParticle(d, particle);
    roomForAll_ = std::max(roomForAll_, style_.most * MostDepthOfOne(d.node));
  }

  void DrawChildren(const Drawing& /*d*/) override {}

 private:
  bool IsDue(int update) const {
    return looks_ > 0 && update >= 0 && Mod(update, style_.every) == 0 &&
           std::ssize(particles_) < style_.most;
  }

  // Drawn ahead, the most depth that a particle of any of its looks has taken.
  static float MostDepthOfOne(WidgetNode& node) {
    float most = 0;
    for (Widget& look : node.children) most = std::max(most, look.Node().mostDepthTaken);
    return most;
  }

  // Placed where it is first drawn; it neither turns nor grows.
  Particle NewParticle() const {
    constexpr int kOwnSize = 100;
    constexpr Pos kEnd = {0, 32};
    const int look = Random::Get(0, looks_ - 1);
    return Particle(Particle::kNotPlaced, Particle::kNotPlaced, 0, style_.life, 0, kOwnSize,
                    style_.endAlpha, look, kEnd.x, kEnd.y);
  }

  void DrawParticle(const Drawing& d, Particle& particle) const {
    constexpr float kOpaque = 255;
    if (particle.StartX() == Particle::kNotPlaced) {
      const int x = style_.spread ? Random::Get(0, d.box.w) : 0;
      const int y = Random::Get(0, style_.jitterY);
      particle.SetStartPos(d.box.x + x, d.box.y + y);
    }
    const int age = particle.PassageFrame();
    const Pos way = style_.path ? style_.path(age, d.box) : Pos();
    const Area point = {particle.StartX() + way.x, particle.StartY() + way.y};
    const int alpha = RoundHalfEven(particle.GetAlpha(d.alpha / kOpaque) * kOpaque);
    d.view.DrawWidget(d.g, d.node.children[particle.ChildId()].Node(), {point, age, alpha});
  }

  EmitterStyle style_;
  int looks_ = 0;
  std::vector<Particle> particles_;
  // Drawn ahead, the depth of as many particles as it may hold, so that one that is born or
  // gone moves nothing drawn after it.
  float roomForAll_ = 0;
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
