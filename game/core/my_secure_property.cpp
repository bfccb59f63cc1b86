/*
 * Holds a save as one Property tree with separate lists for ints, longs, strings and binary data.
 * The constructor fills the tree with starting values, Load reads stored data into that same tree,
 * and the accessors index its lists directly by slot number.
 */
#include "game/core/my_secure_property.h"

#include "framework/codec/property.h"

namespace game {
namespace {

Property DefaultTree() {
  Property tree;
  tree.pros = Array<Property>(SAVEP_END);

  // MAX is itself a valid index, hence the extra element; the END numbers below are already sizes.
  tree.ints = Array<int>(SAVEI::MAX + 1);
  tree.ints[SAVEI::QUALITY] = 1;
  tree.ints[SAVEI::RIDE_TALK_CHARA] = -1;
  tree.ints[SAVEI::SAVEDATA_VERSION] = 1;
  tree.ints[SAVEI::TALK_CHARA] = -1;
  tree.ints[SAVEI::SCALE] = 50;
  tree.ints[SAVEI::HEART] = 20;
  tree.ints[SAVEI::DPOINT] = 200;
  tree.ints[SAVEI::STAR] = 3;
  tree.ints[SAVEI::MONTH] = 3;

  tree.lngs = Array<int64_t>(SAVEL::END);
  tree.lngs[SAVEL::MONEY] = 2000;
  tree.lngs[SAVEL::LEVEL] = 1;

  tree.strs = Array<String>(SAVES::END, "");
  // Every slot gets empty Bytes instead of no value, because GetBin dereferences the slot.
  tree.bins = Array<std::optional<Bytes>>(SAVEB::END, Bytes());
  return tree;
}

}  // namespace

MySecureProperty::MySecureProperty() : tree_(std::make_shared<Property>(DefaultTree())) {}

int MySecureProperty::GetInt(int saveId) const { return tree_->ints[saveId]; }

void MySecureProperty::SetInt(int saveId, int value) { tree_->ints[saveId] = value; }

int64_t MySecureProperty::GetLong(int saveId) const { return tree_->lngs[saveId]; }

void MySecureProperty::SetLong(int saveId, int64_t value) { tree_->lngs[saveId] = value; }

String MySecureProperty::GetString(int saveId) const { return tree_->strs[saveId]; }

void MySecureProperty::SetString(int saveId, const String& value) { tree_->strs[saveId] = value; }

// Refers into the tree, so a later SetBin on the slot changes what the caller sees.
const Bytes& MySecureProperty::GetBin(int saveId) const { return Deref(tree_->bins[saveId]); }

void MySecureProperty::SetBin(int saveId, Bytes value) { tree_->bins[saveId] = std::move(value); }

void MySecureProperty::Load(const Bytes& data) { tree_->Load(data); }

}  // namespace game
