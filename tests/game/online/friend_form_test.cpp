// The own friend ID as the search page shows it.

#include <gtest/gtest.h>

#include "game/online/friend/friend_form.h"

namespace game {
namespace {

TEST(FriendFormText, GroupsTheOwnIdInThreesFromTheRight) {
  const struct {
    const char* id;
    const char* shown;
  } cases[] = {
      {"123456789", "123,456,789"}, {"12345", "12,345"}, {"123", "123"}, {"1", "1"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FriendForm::GroupedFriendId(c.id), c.shown) << c.id;
  EXPECT_EQ(FriendForm::GroupedFriendId(String()), "");
}

}  // namespace
}  // namespace game
