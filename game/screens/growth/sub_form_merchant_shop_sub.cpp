#include "game/screens/growth/sub_form_merchant_shop_sub.h"

#include <algorithm>

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/talk_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/scroll_list.h"
#include "game/screens/tenants/sub_form_tenant_buy_sub.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

using Model = ChipModelData;
using SORT = SubFormMerchantShopSub::SORT;

constexpr FixedArray kSortCaptions{"導入数", "サイズ", "食事", "日用",
                                   "電化",   "美容",   "娯楽", "設備"};

bool IsOnOffer(const Model& model, int mode) {
  if (mode >= SORT::FOOD && model.kind_ != mode - SORT::FOOD) return false;
  return Store().chipModel_store[model.id_] &&
         model.GetMaxBuildableNum() < model.max_buildable_num_;
}

bool IsSmaller(const Model* a, const Model* b) {
  return std::pair(a->size_yoko_, a->size_tate_) < std::pair(b->size_yoko_, b->size_tate_);
}

// UTF-16 units sort as their code points do, except that a surrogate, which stands for a code
// point above the basic plane, must come after every unit from U+E000 up.
int CodePointRank(char16_t unit) {
  constexpr char16_t kFirstSurrogate = 0xD800;
  constexpr char16_t kAfterSurrogates = 0xE000;
  constexpr int kSurrogateSpan = kAfterSurrogates - kFirstSurrogate;
  constexpr int kUnitsAboveSurrogates = 0x10000 - kAfterSurrogates;
  if (unit >= kAfterSurrogates) return unit - kSurrogateSpan;
  if (unit >= kFirstSurrogate) return unit + kUnitsAboveSurrogates;
  return unit;
}

bool PrecedesByCodePoint(const String& a, const String& b) {
  return std::ranges::lexicographical_compare(a.View(), b.View(), std::less{}, CodePointRank,
                                              CodePointRank);
}

bool HasMoreLeft(const Model* a, const Model* b) {
  if (a->GetBuyableNum() != b->GetBuyableNum()) return a->GetBuyableNum() > b->GetBuyableNum();
  return PrecedesByCodePoint(a->name_, b->name_);
}

}  // namespace

SubFormMerchantShopSub::SubFormMerchantShopSub() {
  InitModelBuyList();
  Store().ClearNewMark(PlayerData::NEWMARK_MERCHANT);
}

bool SubFormMerchantShopSub::Init() {
  SubFormEx::Init();
  keyFocus_.IsShowRect = false;
  keyFocus_.IsShowFinger = false;
  return true;
}

void SubFormMerchantShopSub::InitModelBuyList() {
  const int mode = Store().sort_merchantList;
  sortType_ = kSortCaptions[mode];
  model_l.clear();
  for (Model& model : Data::chipModelData()) {
    if (IsOnOffer(model, mode)) model_l.push_back(&model);
  }
  std::ranges::stable_sort(model_l, mode == SORT::SIZE ? IsSmaller : HasMoreLeft);
}

// Keeps the latest purchase in view.
void SubFormMerchantShopSub::Restock() {
  constexpr int kColumns = 2;
  InitModelBuyList();
  const auto bought = std::ranges::find(model_l, selectTenantId_, &Model::id_);
  const int row = bought == model_l.end() ? 0 : static_cast<int>(bought - model_l.begin());
  GetList().Reset();
  GetList().SetScroll((row + 1) / kColumns - 1);
}

// A new order also sends the key focus back to its start.
void SubFormMerchantShopSub::OnUpdate() {
  if (!AppData::IsPushSoftLabel(SoftLabel::SORT)) return;
  Store().SetMerchantListSort((Store().sort_merchantList + 1) % SORT::MAX);
  Restock();
  keyFocus_.Clear();
}

// The empty cell after an odd number of offers can be chosen too.
bool SubFormMerchantShopSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= std::ssize(model_l)) return false;
  const int modelId = model_l[id]->id_;
  keyFocus_.IsVisible = false;
  Await(std::make_shared<SubFormTenantBuySub>(modelId), [this, modelId](int copies) {
    if (copies > 0) {
      HandOver(modelId);
    } else if (copies == 0) {
      keyFocus_.IsVisible = true;  // only looked, and went back
    } else {
      Restock();
    }
  });
  return false;
}

// The store hands the bought copies over as their notice closes.
void SubFormMerchantShopSub::HandOver(int modelId) {
  selectTenantId_ = modelId;
  Await(std::static_pointer_cast<MyFormBase>(Screens::TenantGained(modelId)),
        [this](int /*result*/) { Restock(); });
}

void SubFormMerchantShopSub::OnFinish() {
  for (Model* model : model_l) model->flag2_ &= ~Model::FLAG2_NEW_MERCHANT;
  if (!IsSelectBack()) return;
  if (Store().FirstTimeShown(ShownOnce::EVENT_ACT, PlayerData::EVENT_ACT_INIT_BUYTENANT2)) {
    Push(Screens::Talk(TalkData::TALK_MSG_ID_INIT_BUYTENANT2));
  } else {
    Push(Screens::ActionMenu(true));
  }
}

FormPtr Screens::MerchantShop() { return std::make_shared<SubFormMerchantShopSub>(); }

}  // namespace game
