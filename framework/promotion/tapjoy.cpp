#include "framework/promotion/tapjoy.h"

#include "framework/base/log.h"
#include "platform/files/preferences.h"

namespace fw {
namespace {

Tapjoy* instance_ = nullptr;

String NameOrNull(const String& name) { return name.IsNull() ? String("null") : name; }

}  // namespace

Tapjoy::Tapjoy(const String& key, const String& offerwallName, bool log)
    : Tapjoy(key, offerwallName, nullptr, nullptr, log) {}

Tapjoy::Tapjoy(const String& key, const String& offerwallName, const String& movieName,
               const String& freeMovieName, bool log)
    : key_(key),
      offerwallName_(offerwallName),
      movieName_(movieName),
      freeMovieName_(freeMovieName),
      movieOnly_(offerwallName.IsNull() && !movieName.IsNull()),
      log_(log) {
  instance_ = this;
  Print("[Tapjoy] Create(" + NameOrNull(offerwallName_) + "," + NameOrNull(movieName_) +
        ")    movieOnly_:" + String::ValueOf(movieOnly_));
}

Tapjoy::~Tapjoy() {
  if (instance_ == this) instance_ = nullptr;
}

Tapjoy* Tapjoy::GetInstance() { return instance_; }

void Tapjoy::Init() {
  if (initialize_) return;
  Print("[Tapjoy] Init");
  initialize_ = true;
  const std::optional<platform::preferences::Value> stored = platform::preferences::Get(PREFS_KEY);
  const int* value = stored ? std::get_if<int>(&*stored) : nullptr;
  balance_ = value ? *value : 0;
  Print("[Tapjoy] Init_balance:" + String::ValueOf(balance_));
}

void Tapjoy::Quit() {
  if (initialize_) Print("[Tapjoy] Quit");
}

void Tapjoy::CallBalance() { Print("[Tapjoy] CallBalance"); }

bool Tapjoy::FailShow() {
  offerState_ = OfferState::Failed;
  return false;
}

bool Tapjoy::ShowOffers() { return FailShow(); }

bool Tapjoy::ShowMovie() { return FailShow(); }

bool Tapjoy::ShowFreeMovie() { return FailShow(); }

void Tapjoy::AddBalance(int add) {
  balance_ += add;
  Print("[Tapjoy] AddBalance:" + String::ValueOf(balance_));
  StoreBalance();
}

void Tapjoy::SubBalance(int sub) {
  const int rest = balance_ - sub;
  balance_ = rest < 1 ? 0 : rest;
  Print("[Tapjoy] SubBalance:" + String::ValueOf(balance_));
  StoreBalance();
}

void Tapjoy::StoreBalance() {
  platform::preferences::Set(PREFS_KEY, balance_);
  platform::preferences::Save();
}

void Tapjoy::Print(const String& text) const {
  if (log_) Log::Info(text);
}

}  // namespace fw
