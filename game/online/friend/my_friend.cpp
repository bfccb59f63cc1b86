#include "game/online/friend/my_friend.h"

#include <memory>

#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/language/language.h"
#include "framework/language/pelmo_text.h"

namespace game {
namespace {

// The maker's site, under which the invite link points at this game's friend page.
constexpr const char* kSiteSetting = "host.site";
constexpr const char* kInvitePage = "friend/?gm=";
constexpr const char* kInviteFromTheStore = "&dl=store";

constexpr const char* kSubjectEn = "Friend Request (Velquor Saga)";
constexpr const char* kApplyTextEn =
    "I'd like to be friends in Velquor Saga for Android. Please approve my request!";
constexpr const char* kInviteTextEn =
    "Try Velquor Saga for Android and search for the ID \"<0>\" to find me.<br><br>You can "
    "download the app here:<br>";

std::unique_ptr<MyFriend> instance;  // lives as long as the process

// Empty while no site is set, so that no invite carries a link that leads nowhere.
String InviteLink() {
  String site = Settings::Get(kSiteSetting);
  if (site.IsNull() || site.IsEmpty()) return "";
  if (!site.Contains("://")) site = "http://" + site;
  if (!site.EndsWith("/")) site += "/";
  return site + kInvitePage + String::ValueOf(Config::PID) + kInviteFromTheStore;
}

}  // namespace

// The base's texts are the Japanese ones.
MyFriend::MyFriend() {
  if (!Language::Japanese()) {
    INTRODUCTION_SUBJECT = kSubjectEn;
    INTRODUCTION_APPLY_SUBJECT = kSubjectEn;
    INTRODUCTION_APPLY_TEXT = kApplyTextEn;
    INTRODUCTION_TEXT = kInviteTextEn;
  }
  INTRODUCTION_SUBJECT = PelmoText::LT(INTRODUCTION_SUBJECT);
  INTRODUCTION_APPLY_SUBJECT = PelmoText::LT(INTRODUCTION_APPLY_SUBJECT);
  INTRODUCTION_APPLY_TEXT = PelmoText::LT(INTRODUCTION_APPLY_TEXT);
  INTRODUCTION_TEXT = PelmoText::LT(INTRODUCTION_TEXT) + InviteLink();
}

MyFriend& MyFriend::GetInstance() {
  if (!instance) {
    instance = std::make_unique<MyFriend>();
    instance_ = instance.get();
  }
  return *instance;
}

}  // namespace game
