// The card that a first tap on a shop shows: its figures read apart from the labels beside them.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/media/font.h"
#include "framework/media/text_layout.h"
#include "game/building/tenant.h"
#include "game/core/screen_bridge.h"
#include "game/screens/main/select_form.h"
#include "game/store/cells.h"
#include "game/store/tenant_data.h"
#include "tests/play/store_driver.h"
#include "tests/play/store_words.h"

namespace game {
namespace {

constexpr Address kDrinks{10, OFF_GFLOOR};
constexpr int kNormalZoom = 100;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCardFont = 14;
constexpr int kRest = 60;  // frames: the store takes taps again a while after the talks closed

struct CardWords {
  play::Language language;
  const char* visitors;  // the count as the card says it
  const char* salesLabel;
};

void PrintTo(const CardWords& words, std::ostream* out) {
  *out << play::LanguageName(words.language);
}

class ShopCardTest : public testing::TestWithParam<CardWords> {};

const play::ScreenText& Find(const std::vector<play::ScreenText>& texts, const char* words) {
  const auto found = std::ranges::find(texts, String(words), &play::ScreenText::text);
  if (found == texts.end()) {
    std::string shown;
    for (const play::ScreenText& text : texts)
      shown += " \"" + text.text.Utf8() + "\"@" + std::to_string(text.area.x) + "," +
               std::to_string(text.area.y) + "," + std::to_string(text.area.width) + "x" +
               std::to_string(text.area.height);
    throw play::Failure(std::string("not on screen: ") + words + "; shown:" + shown);
  }
  return *found;
}

// The count of visitors and the label of the sales beside it read as words of their own, and that
// label stands whole at the card's size, unshrunk.
TEST_P(ShopCardTest, TheVisitorsCountStandsApartFromTheSalesLabel) {
  const CardWords& words = GetParam();
  play::StoreDriver game({.language = words.language, .width = kWidth, .height = kHeight});
  Tenant& drinks = Deref(OriginAt(kDrinks));
  drinks.tenantData->tenant_numCustomer = 8;
  play::FocusOnModel(drinks.chip_tenantId, 0, kNormalZoom);
  game.Run(kRest);
  game.Click(game.Size().x / 2, game.Size().y / 2);
  game.Run(2);
  ASSERT_TRUE(SelectForm::selectForm_->showTenantInfo);

  const std::vector<play::ScreenText> texts = game.Texts();
  const play::ScreenText& visitors = Find(texts, words.visitors);
  const play::ScreenText& salesLabel = Find(texts, words.salesLabel);
  EXPECT_GT(salesLabel.area.x, visitors.area.x + visitors.area.width);
  fw::Font font;
  font.SetSize(kCardFont, /*usePreset=*/false);
  const float pixelsPerUnit = kWidth / game.Size().x;
  const float unshrunk = fw::TextLayout::StringWidthF(font, String(words.salesLabel));
  EXPECT_GE(salesLabel.area.width + pixelsPerUnit, unshrunk * pixelsPerUnit)
      << "the sales label is drawn smaller";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopCardTest,
                         testing::Values(CardWords{play::Language::English, "8 ppl", "Sales"},
                                         CardWords{play::Language::Japanese, "8人", "売上"}),
                         [](const testing::TestParamInfo<CardWords>& info) {
                           return play::LanguageName(info.param.language);
                         });

}  // namespace
}  // namespace game
