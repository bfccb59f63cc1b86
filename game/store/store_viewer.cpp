/*
 * Carries what the store's rules tell the player to whichever viewer registered last. Each Tell
 * function builds one notice and hands it straight to Show, so notices arrive in the order of the
 * calls. With the list empty they go to a quiet viewer made on first use, which piles them up.
 */
#include "game/store/store_viewer.h"

#include <algorithm>
#include <memory>

namespace game {
namespace {

constexpr int kPercent = 100;

std::vector<StoreViewer*> registered;  // oldest first
std::unique_ptr<QuietViewer> quiet;
// A count, not a flag, so that when scopes nest, the end of the inner one leaves the outer in
// force.
int unaskedScopes = 0;  // the Tell::Unasked that live

}  // namespace

StoreViewer& StoreViewer::Current() { return registered.empty() ? Quiet() : *registered.back(); }

QuietViewer& StoreViewer::Quiet() {
  if (!quiet) quiet = std::make_unique<QuietViewer>();
  return *quiet;
}

ViewerRegistration::ViewerRegistration(StoreViewer& viewer) : viewer_(&viewer) {
  registered.push_back(viewer_);
}

ViewerRegistration::~ViewerRegistration() {
  // Searches the list instead of popping the back, so registrations may end in any order: with A
  // then B registered, ending A leaves B current.
  const auto mine = std::ranges::find(registered, viewer_);
  if (mine != registered.end()) registered.erase(mine);
}

namespace Tell {

using Kind = StoreNotice::Kind;

void Talk(int talkId, const String& args) {
  StoreViewer::Current().Show({.kind = Kind::TALK, .id = talkId, .text = args});
}

void Window(StoreNotice::Kind kind, int id) {
  StoreViewer::Current().Show({.kind = kind, .id = id});
}

void WindowOnTop(StoreNotice notice) {
  notice.over = StoreNotice::Over::RUNNING_SCREEN;
  StoreViewer::Current().Show(notice);
}

void TalkOnTop(int talkId, const String& args) {
  WindowOnTop({.kind = Kind::TALK, .id = talkId, .text = args});
}

void InfoBar(int popupId, const String& text, int amount) {
  StoreViewer::Current().Show(
      {.kind = Kind::INFO_BAR, .id = popupId, .text = text, .amount = amount});
}

void TutorialBar(int tutorialId) {
  StoreViewer::Current().Show({.kind = Kind::TUTORIAL_BAR, .id = tutorialId});
}

void TutorialDone(int tutorialId) {
  StoreViewer::Current().Show({.kind = Kind::TUTORIAL_DONE, .id = tutorialId});
}

void BuildingChanged() { StoreViewer::Current().Show({.kind = Kind::BUILDING_CHANGED}); }

Unasked::Unasked() { ++unaskedScopes; }

Unasked::~Unasked() { --unaskedScopes; }

bool IsUnasked() { return unaskedScopes > 0; }

}  // namespace Tell

// Multiplies before dividing to stay exact in integers: 240 * 100 / 50 = 480.
int QuietViewer::VisibleWidth() const { return ViewWidth() * kPercent / kScale; }
int QuietViewer::VisibleHeight() const { return ViewHeight() * kPercent / kScale; }

}  // namespace game
