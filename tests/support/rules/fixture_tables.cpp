/*
 * Fills the game's global data tables with a small, known set of rows, so that rules can be tested
 * without the real data. LoadFixtureTables first gives every table one row of zeros, then loads
 * more rows or real values where a test needs them. Models get zero rows and have their fields set
 * directly afterwards, while customers, areas and special floors are written as text. The tables
 * are shared by the whole program, so a test that changes them should load them again.
 */
#include "tests/support/rules/fixture_tables.h"

#include "game/core/data/all_data.h"

namespace test {
namespace {

using namespace game;
using Model = ChipModelData;

// A zero reads as a number, a text or an empty list, so this is a valid row of every table.
String BlankRow(int id) {
  constexpr int kMostColumns = 54;
  String row = String::ValueOf(id);
  // Column 0 is the id, so the loop starts at 1 and adds 53 zeros.
  for (int column = 1; column < kMostColumns; ++column) row += "\t0";
  return row + "\n";
}

void LoadBlankRows(int table, int count) {
  String text = "";
  // Ids run from 0 to count - 1, so a table that must contain a certain id needs a count of that
  // id plus one.
  for (int id = 0; id < count; ++id) text += BlankRow(id);
  Data::LoadTable(table, text);
}

// The defaults describe a shop of one cell, so an entry in kModels names only what differs.
struct ModelShape {
  int id = 0;
  int type = Model::TYPE_TENANT;
  int kind = Model::KIND_OTHER;
  int width = 1;
  int height = 1;
};

constexpr ModelShape kModels[] = {
    {Model::ID_BUILDING_ROUTE, Model::TYPE_ROUTE},
    {.id = Model::ID_BUILDING_STAIR, .type = Model::TYPE_STAIR, .height = 2},
    {.id = Model::ID_BUILDING_ESCALATOR, .type = Model::TYPE_ESCALATOR, .height = 2},
    {Model::ID_BUILDING_ELEVATOR, Model::TYPE_ELEVATOR},
    {Model::ID_BUILDING_ENTRANCE, Model::TYPE_ENTRANCE},
    {Model::ID_BUILDING_BUS_TERMINAL, Model::TYPE_VEHICLE},
    {.id = Model::ID_BUILDING_VENDING, .kind = Model::KIND_FACILITY},
    {.id = Model::ID_BUILDING_ATM, .kind = Model::KIND_FACILITY},
    {.id = Model::ID_BUILDING_COIN_LOCKER, .kind = Model::KIND_FACILITY},
    {.id = Model::ID_BUILDING_REST, .kind = Model::KIND_FACILITY},
    {.id = kBakery, .kind = Model::KIND_FOOD},
    {.id = kGrocer, .kind = Model::KIND_DAILY},
    {.id = kRadioShop, .kind = Model::KIND_ELECTRIC},
    {.id = kWideShop, .kind = Model::KIND_ENTERTAINMENT, .width = 2},
};

void FillIn(Model& model, const ModelShape& shape) {
  model.name_ = String("Model") + shape.id;
  model.type_ = shape.type;
  model.kind_ = shape.kind;
  // Other kinds keep the category that their row of zeros gave them.
  if (shape.kind == Model::KIND_FACILITY) model.category_ = Model::CATEGORY_FACILITY;
  model.size_yoko_ = shape.width;
  model.size_tate_ = shape.height;
  // Each of these gets the same two values, so a test that needs a model to stand out has to
  // change it after loading.
  for (Array<int>* curve : {&model.quality_, &model.topic_, &model.serving_, &model.romance_,
                            &model.income_, &model.upkeep_, &model.stock_, &model.heart_}) {
    *curve = {10, 100};
  }
  model.necess_lvUpNum = {10, 5, 50};
  model.bonus_lvUp = {2, 1, 5};
  model.line_procession_ = {3, 5};
  model.init_buildable_num_ = 2;
  model.max_buildable_num_ = 5;
  model.clerkId_ = Model::CLERK_ID_NONE;
  model.store_lv_ = Model::STORE_NONE;
  model.season_id_ = -1;
  model.bonusId_ = -1;
  model.flag_ = Model::FLAG_INIT;
}

void LoadModels() {
  String text = "";
  for (const ModelShape& shape : kModels) text += BlankRow(shape.id);
  Data::LoadTable(Data::CHIP_MODEL, text);
  // Runs after the load, because FillIn writes into rows that must already exist and a later load
  // would undo its work.
  for (const ModelShape& shape : kModels) FillIn(Data::chipModelData()[shape.id], shape);
}

void LoadCustomers() {
  const auto row = [](int id, const char* name, int area, int flags) {
    // Likes food, becomes a regular at the bakery, and expects 10 points and 10 more each level.
    return String::ValueOf(id) + " 0 " + name + " 0 chara 0 " + area + " 0 100 1 0 2 " + kBakery +
           " -1 2 3 0 0 0 0 2 10 10 50 0 1 0 5 " + flags + "\n";
  };
  constexpr int kKnown = CustomerData::FLAG_INIT;
  Data::LoadTable(
      Data::CUSTOMER,
      Tabbed(row(0, "Body", -1, CustomerData::FLAG_CLERK) + row(kFirstTimer, "Ada", 0, kKnown) +
             row(kRegular, "Ben", 0, kKnown | CustomerData::FLAG_REGULAR) +
             row(kStranger, "Cleo", 0, 0) + row(kVipOfArea1, "Duke", 1, CustomerData::FLAG_VIP)));
}

}  // namespace

String Tabbed(const String& text) { return text.Replace(" ", "\t"); }

void LoadFixtureTables() {
  for (int table = 0; table < Data::num; ++table) LoadBlankRows(table, 1);
  // The ids start at 0, so the 1 added makes the named id the last row.
  LoadBlankRows(Data::EVENT, EventData::EVENT_AFTER_REVIEW + 1);
  LoadBlankRows(Data::POPUP, PopupData::ID_SALE_STARTED + 1);
  LoadBlankRows(Data::MENU, MenuData::ID_ACTION + 1);
  LoadBlankRows(Data::CLERK, 8);
  LoadBlankRows(Data::GORRAX_SHOP, GorraxShopData::ID_EXPAND_UNDERGROUND + 1);
  LoadModels();
  LoadCustomers();
  // Ids 0 and 1 match the areas used by the customers above.
  Data::LoadTable(Data::AREA,
                  Tabbed("0 Homes 2 300 100 2 2 20 - 0\n1 Offices 2 300 100 2 2 20 - 0"));
  Data::LoadTable(Data::SP_FLOOR, Tabbed("0 Market 3 52 50 51 5 6 7 100 -1 0"));
  // Uses row 0 from the first pass over all tables, and ties it to the customer loaded as that
  // VIP.
  Data::vipData()[0].vip_charaId_ = kVipOfArea1;
}

}  // namespace test
