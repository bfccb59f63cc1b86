#include "game/store/store_viewer.h"

#include <algorithm>
#include <memory>

namespace game {
namespace {

constexpr int kPercent = 100;

std::vector<StoreViewer*> registered;  // oldest first
std::unique_ptr<QuietViewer> quiet;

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
  const auto mine = std::ranges::find(registered, viewer_);
  if (mine != registered.end()) registered.erase(mine);
}

int QuietViewer::VisibleWidth() const { return ViewWidth() * kPercent / kScale; }
int QuietViewer::VisibleHeight() const { return ViewHeight() * kPercent / kScale; }

}  // namespace game
