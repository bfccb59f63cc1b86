#pragma once

#include <memory>
#include <vector>

#include "game/screens/runtime/my_form_base.h"

namespace game {

class ChipModelData;
class PlayerData;
class SubFormEx;

// The developers' menu over the running store, opened by the key 0 only with the debug setting.
// Six pages of rows; left, right and select on the chosen row change the store, the master data
// or the tuning tables at once, or open a screen for inspection.
class DebugForm : public MyFormBase {
 public:
  enum PAGE_ID : int { PAGE_MAIN, PAGE_EVENT, PAGE_CHARA, PAGE_PAGE3, PAGE_PAGE4, PAGE_PAGE5 };
  static constexpr int kPageCount = 6;

  enum ITEM_MAIN : int {
    MAIN_PAGE,
    YEAR,
    MONTH,
    WEEK,
    MONEY,
    HEART,
    DPOINT,
    SALE,
    DEPARTLV,
    SALE_RANKING,
    SPECIAL_RANKING_LV,
    FORCE_WIN_SALE_RANKING,
    TENANT_HN,
    TENANT_F,
    TENANT_BF,
    TENANT_SIZE_UNLOCK_ALL,
    MAX_STEP,
    MAX_ELEVATOR,
    MAX_ENTRANCE,
    UNLOCK_SPEED_MODE,
    BGM,
    SE,
    FUKIDASHI,
    MAIN_MAX
  };
  enum ITEM_EVENT : int {
    EVENT_PAGE,
    SHOW_DIALOG,
    SHOW_EVENT,
    SHOW_EVENT_MSG,
    SHOW_NEWS,
    VIP_CHALLENGE,
    UNLOCK_CHARA,
    FORCE_COME_CHARA,
    CUSTOMER_REGULAR,
    CUSTOMER_GAUGE,
    UNLOCK_CLERK,
    UNLOCK_TENANT,
    UNLOCK_ALL_CUSTOMER,
    UNLOCK_ALL_TENANT,
    UNLOCK_ALL_QUESTIONNAIRE,
    COMPLETE_QUESTIONNAIRE,
    UNLOCK_ALL_MENU,
    RIVAL_APPEAR,
    TENANT_BONUS_LVUP,
    TENANT_SERVICE_MAX,
    AREA_LV_MAX,
    EVENT_MAX
  };
  enum ITEM_CHARA : int {
    CHARA_PAGE,
    CHARA_ID,
    CHARA_ANIM,
    CLERK_ID,
    CLERK_ANIM,
    BACKGROUND,
    CHARA_MAX
  };
  enum ITEM_PAGE3 : int {
    PAGE3_PAGE,
    NOW_ECONOMY,
    NOW_WEATHER,
    TENANT_BALANCE_PERCENT_MULTIPLIER,
    MAX_BONUS_BUSINESS,
    MAX_BONUS_WEATHER,
    PLUS_FROM_BUSINESS,
    PLUS_FROM_WEATHER,
    CLOUD_SPEED,
    RAIN_SPEED,
    SNOW_SPEED,
    PAGE3_MAX
  };
  enum ITEM_PAGE4 : int {
    PAGE4_PAGE,
    PAGE4_CHARA_ID,
    HASHIGO_POP_ITIGEN,
    HASHIGO_POP_REGULAR,
    HASHIGO_POP_SATISFY,
    CUSTOMER_REGULAR_TYPE,
    DAY_NIGHT,
    CUSTOMER_SPD_VX,
    CUSTOMER_SPD_TENANT_IN,
    CUSTOMER_SPD_TENANT_OUT,
    CUSTOMER_SPD_STAIR,
    CUSTOMER_SPD_ESCALATOR,
    CUSTOMER_SPD_ELEVATOR,
    PAGE4_MAX
  };
  enum ITEM_PAGE5 : int {
    PAGE5_PAGE,
    FEVER_ENABLE,
    FEVER_APPEAR_CHANCE_BONUS,
    FEVER_DUPLICATE_BONUS,
    FEVER_SPEED_BONUS,
    FEVER_HEART_GAUGE_BONUS,
    PAGE5_MAX
  };
  static constexpr int LINE_HEIGHT = 14;
  static constexpr int kListTop = 10;
  static constexpr int CHARA_MAX_TYPE = 2;

  // One row: its label, and its value; a row that only acts on select has no value.
  struct ItemData {
    String text_;
    String value_;
    bool bArrowROnly_ = false;
  };

  // The keys of one frame, as the rows read them.
  struct Keys {
    bool left = false;
    bool right = false;
    bool select = false;
    bool key1 = false;
  };

  DebugForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override { return String("DebugForm:") + nowpage_ + "," + select_; }

  void ChangePage(int page);
  // The rows that fit between the list's top and the buttons below it; only these are drawn.
  int GetScrollShowMax() const { return (scrollBarHeight_ - kListTop) / LINE_HEIGHT; }
  void ShowText(const String& str);
  void initSelect();
  static bool IsNoDamageMode() { return bNoDamageMode_; }
  static void StartFormEditor();
  static bool showEN();

  // The rows of a page as they read now, in their order.
  std::vector<ItemData> PageText(int page);
  int RowCount(int page) const;
  // What the rows do with this frame's keys; public for the tests of each page.
  void UpdateRow(int page, const Keys& keys);

  int nowpage_ = PAGE_MAIN;
  int select_ = 0;
  int scrollValue_ = 0;
  int scrollValue2_ = 0;
  int scrollBarHeight_ = 0;
  int maxPage = kPageCount;
  int select_tmp1 = 0;
  int select_tmp2 = 0;
  int select_tmp3 = 0;
  int select_tmp4 = 0;
  int select_tmp5 = 0;
  int select_tmp6 = 0;
  int select_tmp7 = 0;
  int select_tmp8 = 0;
  int select_tmp9 = 0;
  int select_tmp10 = 0;
  int select_tmp11 = 0;
  int select_tmp12 = 0;
  int select_tmp13 = 0;
  int charaId = 0;
  int charaSeb = 0;
  int clerkId = 0;
  int clerkSeb = 0;
  int charaBackground = 0;
  int frame_ = 0;
  int businessGrade = 0;
  int businessBonus = 0;
  int weatherBonus = 0;
  PlayerData* p_data = nullptr;
  // The choices of the full store's model: first the random one (null), then every shop model.
  std::vector<ChipModelData*> buildableList;
  int wait_ = 0;
  String text_;

  static inline int formEditorId_ = 0;
  static inline std::shared_ptr<SubFormEx> formEx_;
  static inline bool bNoDamageMode_ = false;

  // The store page's build of a whole store, from its model choice.
  void BuildFullStore();

 private:
  Keys ReadKeys() const;
  void TurnPage(const Keys& keys);
  void PageThroughLayouts();
  void MoveSelection();
  void KeepSelectionInView();
  bool WantsToClose() const;

  void DrawRows(Graphics& g);
  void DrawRow(Graphics& g, int row, int y, const ItemData& item);
  void DrawScroll(Graphics& g, int num, int showMax, int selectValueType);
  void DrawStatus(Graphics& g);
  void DrawCharaPage(Graphics& g);
  void DrawPage4Preview(Graphics& g);
  void DrawUpDownButtons(Graphics& g);
  void DrawCharater(Graphics& g, int type, int x, int y, int id, int sebId, int scale);
  void DrawCustomer(Graphics& g, int x, int y, int id, int sebId, int scale);

  // Each page's rows: their texts, and what the keys do on them.
  std::vector<ItemData> GetMainText();
  std::vector<ItemData> GetEventText();
  std::vector<ItemData> GetCharaText();
  std::vector<ItemData> GetPage3Text();
  std::vector<ItemData> GetPage4Text();
  std::vector<ItemData> GetPage5Text();
  void UpdateMain(const Keys& keys);
  void UpdateEvent(const Keys& keys);
  void UpdateChara(const Keys& keys);
  void UpdatePage3(const Keys& keys);
  void UpdatePage4(const Keys& keys);
  void UpdatePage5(const Keys& keys);
  ItemData PageRow() const;

  // The store page's helpers.
  void RefreshShopStock();
  void ChangeTickets(int by);
  void MoveCalendar(int ticks);
  void BuildShops();
  void LayPassages();
  void BuildEdgeElevators();
  void BuildSteps();
  ChipModelData& ChooseModel();

  // The event page's helpers.
  void CloseAndPush(const FormPtr& screen, bool aboveMenu);
  void StartVipChallenge();
  void SetRegularLevel();
  void SetQuality();
  void UnlockModel(ChipModelData& model, bool discover);

  void SpeedRow(FixedArray<float, 4>& day, FixedArray<float, 4>& night, const Keys& keys);
  void DurationRow(FixedArray<int, 4>& day, FixedArray<int, 4>& night, const Keys& keys);
  void DeriveBonuses();
};

}  // namespace game
