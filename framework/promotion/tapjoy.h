// The client of the offer-wall service: its placements, the state of the last show request and
// the earned balance, which it keeps in the preference "_Tapjoy". The service itself is not
// connected here, so no placement is ever made and every show request fails at once.
#pragma once

#include "framework/base/types.h"

namespace fw {

// What the online client asks of the offer wall when a game starts or loads.
class ITapjoy {
 public:
  virtual ~ITapjoy() = default;
  virtual void CallBalance() = 0;
};

// A placement of the service.
struct TJPlacement {};

class Tapjoy : public ITapjoy {
 public:
  static constexpr const char* PREFS_KEY = "_Tapjoy";
  enum class OfferState : int { None, Start, Failed, Disp };

  Tapjoy(const String& key, const String& offerwallName, bool log);
  Tapjoy(const String& key, const String& offerwallName, const String& movieName,
         const String& freeMovieName, bool log);
  ~Tapjoy() override;

  // The one wrapper; null before one is made.
  static Tapjoy* GetInstance();

  // Once: reads the stored balance.
  void Init();
  void Quit();
  void CallBalance() override;

  bool ShowOffers();
  bool ShowMovie();
  bool ShowFreeMovie();
  OfferState GetOfferState() const { return offerState_; }

  int GetBalance() const { return balance_; }
  // Both store the balance at once; it never falls below 0.
  void AddBalance(int add);
  void SubBalance(int sub);

 private:
  void Print(const String& text) const;
  void StoreBalance();
  bool FailShow();

  String key_;
  String offerwallName_;
  String movieName_;
  String freeMovieName_;
  TJPlacement offerwallPlacement_;
  TJPlacement moviePlacement_;
  TJPlacement freeMoviePlacement_;
  bool initialize_ = false;
  int balance_ = 0;
  bool movieOnly_ = false;
  bool log_ = false;
  OfferState offerState_ = OfferState::None;
};

}  // namespace fw
