/*
 * Links the living windows into a list, newest first, whose head is the current one, and hands out
 * posted events before the device's own.
 */
#include "platform/window/window.h"

#include <utility>

#include "platform/gpu/gpu.h"

namespace platform {
namespace {

constexpr float kHeadlessDpi = 96;

Window* currentWindow = nullptr;

}  // namespace

Window::Window() : previous_(std::exchange(currentWindow, this)) {}

Window::~Window() {
  // Windows may die in any order. With A, B and C opened in turn, destroying B finds C's previous_
  // and points it at A; destroying C moves the head to B.
  Window** link = &currentWindow;
  while (*link != this) link = &(*link)->previous_;
  *link = previous_;
}

Window& Window::Current() {
  if (currentWindow == nullptr) {
    // Its constructor sets currentWindow, so the return below never meets null.
    static HeadlessWindow standIn;
  }
  return *currentWindow;
}

Orientation Window::GetOrientation() const {
  // A square window counts as portrait.
  return Width() > Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

void Window::Present() {
  if (!GetGpu().FinishFrame()) return;
  ++shownFrames_;
  Show();
}

void Window::Post(Event event) { posted_.push_back(std::move(event)); }

std::optional<Event> Window::NextEvent() {
  if (posted_.empty()) return NextDeviceEvent();
  Event event = std::move(posted_.front());
  posted_.pop_front();
  return event;
}

HeadlessWindow::HeadlessWindow(int width, int height) : width_(width), height_(height) {
  GetGpu().SetScreenSize(width, height);
}

void HeadlessWindow::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  GetGpu().SetScreenSize(width, height);
  // Posted even when the size is unchanged; the GPU already has the size when the event is read.
  Post({.type = Event::Type::Resize});
}

float HeadlessWindow::Dpi() const { return kHeadlessDpi; }

bool HeadlessWindow::OpenUrl(const std::string& url) {
  if (!browserAvailable_) return false;
  lastOpenedUrl_ = url;
  ++openedUrlCount_;
  return true;
}

}  // namespace platform
