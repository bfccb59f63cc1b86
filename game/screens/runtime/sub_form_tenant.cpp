// A shop's parameters, as the shop screens work them out and show them.

#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/building/tenant.h"
#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/service_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form.h"
#include "game/store/tenant_data.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kTopLevel = 9;
constexpr int kTopKnowHow = 15;
constexpr int kTopRight = Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT;

}  // namespace

// Maps level 0 to the first number of each range and level 9 to the second. The order quality,
// topic, income, upkeep, stock is a contract: GetTenantParamLv adds these entries by index to a
// list it builds in the same order.
Array<int> SubForm::GetTenantBaseParam(const ChipModelData& model, int lv) {
  const auto atLevel = [lv](const Array<int>& range) {
    return Util::RateConvert(lv, 0, kTopLevel, range[0], range[1], true);
  };
  return {atLevel(model.quality_), atLevel(model.topic_), atLevel(model.income_),
          atLevel(model.upkeep_), atLevel(model.stock_)};
}

Array<int> SubForm::GetTenantParamLv(TenantData& t_data, int lv) {
  const ChipModelData& model = Deref(Deref(t_data.parent).chip_tenant);
  const Array<int> baseNow = GetTenantBaseParam(model, t_data.tenant_lv);
  const Array<int> baseThen = GetTenantBaseParam(model, lv);
  Array<int> params = {t_data.GetQuality(), t_data.GetTopic(), t_data.GetIncome(),
                       t_data.GetUpkeep(), t_data.GetStock_max()};
  // Only the difference between the two base values is added, so whatever the shop holds beyond
  // its base is kept. With a base of 20 now and 30 at `lv`, a quality of 26 becomes 36. For the
  // shop's present level the values come back unchanged.
  for (int i = 0; i < params.Length(); ++i) params[i] += baseThen[i] - baseNow[i];
  return params;
}

int SubForm::GetRateServiceIntroduce(const ServiceData& service, TenantData& t_data) {
  constexpr int kShortfallPerStep = 3;
  constexpr int kPercentPerStep = 20;
  const int knowHow = Util::RateConvert(t_data.service_knowhow, 0, kTopKnowHow, 0, 100, true);
  const int level = Util::RateConvert(t_data.tenant_lv, 0, kTopLevel, 0, 100, true);
  // Both parts are brought to a scale of 100 so that they weigh the same, and the division drops a
  // half: 33 and 44 average to 38. A difficulty above the average makes the rate negative.
  const int rate = (knowHow + level) / 2 - service.challenge_difficult_;
  Log::Info(String("rate : ") + rate + " knowHow : " + t_data.service_knowhow);

  const int shortfall = std::max(-rate, 0);
  // Rounds up, so that a begun step costs as much as a full one. A shortfall of 1 gives one step
  // and a result of 80, a shortfall of 4 gives two steps and 60, and from 13 on the result is 0.
  const int steps = (shortfall + kShortfallPerStep - 1) / kShortfallPerStep;
  return std::max(100 - steps * kPercentPerStep, 0);
}

void SubForm::Draw_paramEffect(Graphics& g, int dx, int dy, int mode, int value,
                               const Array<int>& param, bool flg_sign, int seb_id) {
  // The arrow ignores `mode`, `param` and `seb_id`, so `param` may be empty here. Zero draws
  // nothing.
  if (flg_sign) {
    if (value == 0) return;
    const SebPtr mark = Res::GetSeb(RESCOM_SEB::SKILL_UPDOWN);
    AppData::DrawSeb(g, dx + 2, dy, Deref(mark), Res::GetImage(RESCOM_IMG::SKILL_UPDOWN),
                     value > 0 ? 0 : 1);
  }

  // A negative value takes the standard digits even when the caller asked for others.
  const int digits = seb_id == -1 || value < 0 ? RESCOM_SEB::NUMBER00 : seb_id;
  const auto draw = [&](int number) {
    AppData::DrawNumImage(g, digits, number, dx, dy, 0, kTopRight);
  };
  if (mode == ANIME_DISP_MODE_NORMAL) {
    draw(value);
  } else if (mode == ANIME_DISP_MODE_CLIPLINE) {
    // Here `param` needs one entry, the height down to which the number shows.
    g.PushClip(0, 0, AppData::VIEW_W, param[0]);
    draw(value);
    g.PopClip();
  } else if (mode == ANIME_DISP_MODE_COUNTER) {
    // Here `param` needs three entries: the time gone by, the time in all, and the number at which
    // the count from `value` ends.
    draw(Util::RateConvert(param[0], 0, param[1], value, param[2], true));
  }
}

void SubForm::_DrawUnderParameter(Graphics& g, const Array<int>& nParam, const String& text,
                                  bool sign, int color) {
  constexpr int kRows = 5;
  constexpr int kRowStep = 12;
  constexpr int kColumnStep = 80;
  if (nParam.IsEmpty()) return;

  ResourceManager& common = App().resCom();
  const int panelHeight = Deref(common.seb[RESCOM_SEB::STATUS_BASE]).GetBoundingRect(0).Height;
  const int centre = CenterX_();
  const int top =
      GetSoftKeyCalcPos(GameView::GetInstance().GetGameHeight() - panelHeight - 1 - g.GetOriginY());
  common.DrawSeb(g, centre - AppData::VIEW_W / 2, top, RESCOM_SEB::STATUS_BASE);

  g.PushFont(9);
  for (int i = 0; i < nParam.Length(); ++i) {
    const int value = nParam[i];
    // A zero leaves its place blank and the later numbers do not move up, since the position
    // follows from `i`.
    if (value == 0) continue;
    const String number = String(sign && value > 0 ? "+" : "") + value;
    // Fills a column of five rows before starting the next. Entry 6 falls in column 1, row 1, at
    // `centre + 35` and `top + 14`.
    g.DrawString(number, centre - 45 + kColumnStep * (i / kRows), top + 2 + kRowStep * (i % kRows),
                 Graphics::ANCHOR_RIGHT, value > 0 ? color : AppData::ColorRed);
  }
  g.PopFont();

  g.PushFont(10);
  TextLayout::Draw(g, text, centre + 43, top + 38, 75, 20, Graphics::WHITE, 2,
                   Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
  g.PopFont();
}

}  // namespace game
