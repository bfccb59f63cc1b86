/*
 * Translates SDL's events into the platform's own, one at a time and without keeping any state.
 * TranslateSdlEvent picks the helper for the event's type, and the helper reads the matching
 * member of SDL's union, converts positions to drawable pixels and returns nothing for what the
 * game cannot use.
 */
#include "platform/input/sdl_events.h"

#include <SDL.h>

#include <utility>

namespace platform {
namespace {

using Type = Event::Type;

// Keys whose SDL codes lie outside ASCII. The keypad's 0 is listed because SDL numbers it after 9,
// whereas 1 to 9 are computed in TranslateKey. The back key of a phone acts as Escape.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_KP_0, Key::Keypad0},
    {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_RIGHT, Key::Right},
    {SDLK_LEFT, Key::Left},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_LGUI, Key::LeftSystem},
    {SDLK_AC_BACK, Key::Escape},
};

Key TranslateKey(SDL_Keycode code) {
  // Up to Delete both sides use ASCII, so the code passes through even where Key has no name for
  // it, as with 'z', 122.
  if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
    // Keypad 7 lies 6 after keypad 1, which gives 256 + 1 + 6 = 263.
    return static_cast<Key>(static_cast<int>(Key::Keypad0) + 1 + (code - SDLK_KP_1));
  }
  for (const auto& [sdlCode, key] : kNamedKeys) {
    if (sdlCode == code) return key;
  }
  return Key::None;
}

// A key without a translation makes no event at all, so no receiver has to deal with Key::None
// from here.
std::optional<Event> KeyEvent(Type type, const SDL_KeyboardEvent& event) {
  const Key key = TranslateKey(event.keysym.sym);
  if (key == Key::None) return std::nullopt;
  return Event{.type = type, .key = key, .repeat = event.repeat != 0};
}

// At 2 pixels per point, a mouse at point 100 is at pixel 200.
Event MouseEvent(Type type, int x, int y, const DrawableGeometry& drawable) {
  return {.type = type,
          .x = static_cast<float>(x) * drawable.pixelsPerPoint,
          .y = static_cast<float>(y) * drawable.pixelsPerPoint};
}

std::optional<Event> ButtonEvent(Type type, const SDL_MouseButtonEvent& event,
                                 const DrawableGeometry& drawable) {
  // MouseButton can name only these two; without this check the choice below would turn a middle
  // click into a right one.
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return std::nullopt;
  Event result = MouseEvent(type, event.x, event.y, drawable);
  result.button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
  return result;
}

std::optional<Event> FingerEvent(Type type, const SDL_TouchFingerEvent& event,
                                 const DrawableGeometry& drawable) {
  // A touchpad's fingers are not on the screen; it moves the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
  // SDL gives fingers as fractions of the window, so 0.5 across a width of 1280 is pixel 640. The
  // pixel density plays no part, as width and height are already in pixels.
  return Event{.type = type,
               .x = event.x * static_cast<float>(drawable.width),
               .y = event.y * static_cast<float>(drawable.height),
               .finger = event.fingerId};
}

std::optional<Event> WindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display may have another pixel density, so the drawable's size is worth a new look
    // even if the window kept its size in points.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return Event{.type = Type::Resize};
    case SDL_WINDOWEVENT_EXPOSED:
      return Event{.type = Type::Exposed};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Event{.type = Type::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Event{.type = Type::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
      return Event{.type = Type::Minimized};
    case SDL_WINDOWEVENT_RESTORED:
    // A window can go from minimized straight to maximized, so this too tells that it is back.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Event{.type = Type::Restored};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Event> TranslateSdlEvent(const SDL_Event& event, const DrawableGeometry& drawable) {
  switch (event.type) {
    case SDL_QUIT:
      return Event{.type = Type::Close};
    case SDL_WINDOWEVENT:
      return WindowEvent(event.window);
    case SDL_KEYDOWN:
      return KeyEvent(Type::KeyDown, event.key);
    case SDL_KEYUP:
      return KeyEvent(Type::KeyUp, event.key);
    case SDL_TEXTINPUT:
      // The text is copied into the event's string, so the result does not depend on SDL's buffer.
      return Event{.type = Type::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
      return Event{.type = Type::Composition, .text = event.edit.text};
    case SDL_MOUSEMOTION:
      return MouseEvent(Type::MouseMove, event.motion.x, event.motion.y, drawable);
    case SDL_MOUSEBUTTONDOWN:
      return ButtonEvent(Type::MouseDown, event.button, drawable);
    case SDL_MOUSEBUTTONUP:
      return ButtonEvent(Type::MouseUp, event.button, drawable);
    case SDL_MOUSEWHEEL:
      // The precise value keeps parts of a notch, which smooth wheels and touchpads send.
      return Event{.type = Type::Wheel, .notches = event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return FingerEvent(Type::FingerDown, event.tfinger, drawable);
    case SDL_FINGERMOTION:
      return FingerEvent(Type::FingerMove, event.tfinger, drawable);
    case SDL_FINGERUP:
      return FingerEvent(Type::FingerUp, event.tfinger, drawable);
    default:
      return std::nullopt;
  }
}

}  // namespace platform
