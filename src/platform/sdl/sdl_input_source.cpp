/*
 * Gathers SDL events into one pending frame of input and hands it over when asked. Handle adds
 * each event to frame_, and TakeFrame returns the sum and starts afresh, so events must be handled
 * before the frame is taken. The mouse and the first finger compete for one pointer: whichever is
 * down locks the other out until it is released, so mouseHeld_ and primaryFinger_ are never both
 * set. Touches live in their own list across frames, until their end has been reported.
 */
#include "platform/sdl/sdl_input_source.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace eng {
namespace {

// The letters count only with Ctrl or Cmd held; a plain letter gives nothing here and reaches
// typedText through SDL_TEXTINPUT instead. Shift is passed on only for the arrows, Home, End and
// Delete.
std::optional<EditKeyPress> EditKeyOf(const SDL_Event& event) {
  const SDL_Keymod mods = static_cast<SDL_Keymod>(event.key.keysym.mod);
  const bool shift = (mods & KMOD_SHIFT) != 0;
  const bool command = (mods & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (event.key.keysym.sym) {
    case SDLK_LEFT: return EditKeyPress{EditKey::Left, shift};
    case SDLK_RIGHT: return EditKeyPress{EditKey::Right, shift};
    case SDLK_UP: return EditKeyPress{EditKey::Up, shift};
    case SDLK_DOWN: return EditKeyPress{EditKey::Down, shift};
    case SDLK_HOME: return EditKeyPress{EditKey::Home, shift};
    case SDLK_END: return EditKeyPress{EditKey::End, shift};
    case SDLK_DELETE: return EditKeyPress{EditKey::Delete, shift};
    case SDLK_a: return command ? std::optional(EditKeyPress{EditKey::SelectAll}) : std::nullopt;
    case SDLK_c: return command ? std::optional(EditKeyPress{EditKey::Copy}) : std::nullopt;
    case SDLK_x: return command ? std::optional(EditKeyPress{EditKey::Cut}) : std::nullopt;
    case SDLK_v: return command ? std::optional(EditKeyPress{EditKey::Paste}) : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

// Sizes are kept at 1 or more and a scale of zero or less becomes 1, so no position is multiplied
// by zero. At a scale of 2, a mouse at point 100 lands on pixel 200.
void SdlInputSource::SetOutputSize(int widthPixels, int heightPixels, float pixelsPerPoint) {
  outputWidth_ = std::max(1, widthPixels);
  outputHeight_ = std::max(1, heightPixels);
  pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

int SdlInputSource::NewTouchId() const {
  // The smallest id no live touch holds, so ids stay small like a phone's touch indices.
  int id = 0;
  while (std::any_of(touches_.begin(), touches_.end(), [id](const ActiveTouch& t) { return t.id == id; })) ++id;
  // With ids 0 and 1 taken, the next finger gets 2. A lifted touch keeps its id until its Ended is
  // reported, so a new finger cannot take it over too early.
  return id;
}

Vec2 SdlInputSource::TouchPosition(float x, float y) const {
  return {std::clamp(x, 0.0f, 1.0f) * static_cast<float>(outputWidth_),
          std::clamp(y, 0.0f, 1.0f) * static_cast<float>(outputHeight_)};
}

// Only the edge is noted here; TakeFrame works out whether the pointer is held. A press and a
// release in one frame set both flags.
void SdlInputSource::PointerDown(Vec2 position) {
  frame_.pointerPressedThisFrame = true;
  frame_.pointerPosition = position;
}

void SdlInputSource::PointerUp(Vec2 position) {
  frame_.pointerReleasedThisFrame = true;
  frame_.pointerPosition = position;
}

void SdlInputSource::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    // A phone sends the app to the background and back; a desktop window is minimised and
    // restored. Losing the focus alone pauses nothing.
    case SDL_APP_WILLENTERBACKGROUND:
      frame_.applicationPaused = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      frame_.applicationPaused = false;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) frame_.applicationPaused = true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) frame_.applicationPaused = false;
      break;
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches; those are skipped, since the finger events
      // already cover them.
      if (event.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_ >= 0) break;
      frame_.pointerPosition = {static_cast<float>(event.motion.x) * pixelsPerPoint_,
                                static_cast<float>(event.motion.y) * pixelsPerPoint_};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Vec2 at{static_cast<float>(event.button.x) * pixelsPerPoint_, static_cast<float>(event.button.y) * pixelsPerPoint_};
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A click begun while a finger leads is dropped whole: its press stops here, and its later
      // release finds mouseHeld_ already false.
      if (down == mouseHeld_ || primaryFinger_ >= 0) break;
      mouseHeld_ = down;
      down ? PointerDown(at) : PointerUp(at);
      break;
    }
    case SDL_FINGERDOWN: {
      Vec2 at = TouchPosition(event.tfinger.x, event.tfinger.y);
      touches_.push_back({static_cast<long long>(event.tfinger.fingerId), NewTouchId(), at});
      if (primaryFinger_ < 0 && !mouseHeld_) {
        primaryFinger_ = static_cast<long long>(event.tfinger.fingerId);
        PointerDown(at);
      }
      break;
    }
    case SDL_FINGERMOTION: {
      Vec2 at = TouchPosition(event.tfinger.x, event.tfinger.y);
      auto finger = static_cast<long long>(event.tfinger.fingerId);
      // A lifted touch still waiting to report its end is passed over, so an event for a reused
      // finger id moves only the live touch.
      for (auto& t : touches_)
        if (t.finger == finger && !t.lifted) {
          t.position = at;
          t.moved = true;
        }
      if (finger == primaryFinger_) frame_.pointerPosition = at;
      break;
    }
    case SDL_FINGERUP: {
      Vec2 at = TouchPosition(event.tfinger.x, event.tfinger.y);
      auto finger = static_cast<long long>(event.tfinger.fingerId);
      for (auto& t : touches_)
        if (t.finger == finger && !t.lifted) {
          t.position = at;
          t.lifted = true;
        }
      // Fingers still down do not take over the pointer; only a new touch can.
      if (finger == primaryFinger_) {
        primaryFinger_ = -1;
        PointerUp(at);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      float steps = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      frame_.wheel += steps;
      break;
    }
    case SDL_TEXTINPUT:
      frame_.typedText += event.text.text;
      break;
    case SDL_KEYDOWN: {
      SDL_Keycode key = event.key.keysym.sym;
      // Held backspace and the editing keys repeat, as in any text field; the other keys act
      // once per press.
      if (key == SDLK_BACKSPACE) ++frame_.backspacePresses;
      if (std::optional<EditKeyPress> edit = EditKeyOf(event)) frame_.editKeys.push_back(*edit);
      if (event.key.repeat) break;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) ++frame_.backKeyPresses;
      if (key == SDLK_F11) frame_.fullscreenTogglePressed = true;
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) frame_.submitPressed = true;
      break;
    }
    default:
      break;
  }
}

// A tap whose down and up arrive in one frame gives Began now and Ended in the next, after which
// it is removed. If a touch already reported has both moved and lifted, Ended wins, with the final
// position.
RawInput SdlInputSource::TakeFrame() {
  RawInput out = frame_;
  out.pointerHeld = mouseHeld_ || primaryFinger_ >= 0;
  out.touches.clear();
  for (ActiveTouch& t : touches_) {
    // A touch that began this frame reports that, and its end (if it came too) next frame.
    TouchPhase phase = t.reported ? (t.lifted ? TouchPhase::Ended : t.moved ? TouchPhase::Moved : TouchPhase::Stationary)
                                  : TouchPhase::Began;
    out.touches.push_back({t.id, t.position, phase});
    t.reported = true;
    t.moved = false;
    t.ended = phase == TouchPhase::Ended;
  }
  std::erase_if(touches_, [](const ActiveTouch& t) { return t.ended; });
  // The position carries over; edges and key presses belong to one frame.
  frame_ = RawInput{};
  frame_.pointerPosition = out.pointerPosition;
  return out;
}

RawInput SdlInputSource::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  return TakeFrame();
}

}  // namespace eng
