#include <gtest/gtest.h>

// X11 defines None as a macro; the framework's enumerations have a member of that name.
#include <X11/X.h>

#include "framework/entities/ai/state_machine.h"
#include "framework/entities/kinds/components.h"

namespace ecs {
namespace {

TEST(X11NamesTest, TheHeadersStandBesideX11) {
  EXPECT_EQ(None, 0L);
#pragma push_macro("None")
#undef None
  EXPECT_EQ(static_cast<int>(ModifyAnimationComponent::Type::None), 10);
  EXPECT_EQ(static_cast<int>(ai::State::None), 0);
#pragma pop_macro("None")
}

}  // namespace
}  // namespace ecs
