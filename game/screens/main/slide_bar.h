#pragma once

#include "framework/entities/core/entity_fwd.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// A notice that slides in from the left edge, stays, and slides out again. No screen uses one yet.
class SlideBar {
 public:
  enum : int { STATE_SLIDE_IN, STATE_WAIT, STATE_SLIDE_OUT };
  static constexpr int SLIDE_IN_LENGTH = 8;
  static constexpr int SLIDE_OUT_LENGTH = 8;
  static constexpr int DURATION_INFINITE = -1;

  explicit SlideBar(int id) : id(id) {}
  virtual ~SlideBar() = default;

  virtual int Category() const = 0;
  virtual int Type() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual int Duration() const = 0;
  virtual void Wait() { x = 0; }
  virtual void Draw(Graphics& g) = 0;
  virtual bool Equals(const SlideBar& other) const = 0;

  // True when the bar has left.
  bool Update();
  void SlideIn();
  void SlideOut();
  void ChangeState(int newState);
  int StartPopDownFrame() const { return SLIDE_IN_LENGTH + Duration(); }
  int MaxFrame() const { return StartPopDownFrame() + SLIDE_OUT_LENGTH; }

  int id = 0;
  int x = 0;  // negative while it is partly outside
  int y = 0;
  int frame = 0;
  int stateFrame = 0;
  int state = STATE_SLIDE_IN;
};

// The kinds of slide bar.
struct SlideBarIds {
  static constexpr int CategorySlideBar = 0;
  static constexpr int TypeTownAttackNotice = 0;
};

// Says that a town of the entity framework is under attack. It has no picture yet.
class AttackNoticeBar : public SlideBar {
 public:
  AttackNoticeBar(int id, ecs::EntityPtr town) : SlideBar(id), town(std::move(town)) {}

  int Category() const override { return SlideBarIds::CategorySlideBar; }
  int Type() const override { return SlideBarIds::TypeTownAttackNotice; }
  int Width() const override { return 120; }
  int Height() const override { return 30; }
  int Duration() const override { return 100; }
  void Draw(Graphics&) override {}
  bool Equals(const SlideBar& other) const override;

  // The same entity, not an equal one, makes the same notice.
  ecs::EntityPtr town;
};

}  // namespace game
