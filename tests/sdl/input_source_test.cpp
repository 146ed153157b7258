/*
 * Feeds hand-made SDL events to SdlInputSource and checks the RawInput it makes of them, with no
 * window or event queue involved. Handle gathers events until TakeFrame hands them over and closes
 * the frame. Presses, releases, typed text, key counts and wheel travel belong to that one frame,
 * while a held pointer and the touches still down carry over to the next. Where the TakeFrame
 * calls stand between the events is therefore part of what each test checks.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_input_source.h"

namespace eng {
namespace {

// The position is in window points, as SDL reports it, not in pixels. `which` names the mouse;
// SDL_TOUCH_MOUSEID there marks a click that SDL derived from a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event MouseMove(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Unlike the mouse, a finger's position is a fraction of the window, from 0 to 1 on both axes.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// SDL sends further key-down events while a key is held and marks them with `repeat`. The
// modifiers stay zero here; KeyWith sets them.
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// All `events` fall into one frame, and `position` is expected in output pixels.
struct PointerCase {
  const char* name;
  std::vector<SDL_Event> events;
  bool pressed, released, held;
  Vec2 position;
};

TEST(SdlInputSource, PrimaryPointerEdgesAndPositions) {
  // The window is 800x600 points drawn at 1600x1200 pixels (a high-density display).
  const PointerCase cases[] = {
      {"click inside one frame", {MouseButton(true, 10, 20), MouseButton(false, 12, 22)}, true, true, false, {24, 44}},
      {"press and hold", {MouseButton(true, 100, 50)}, true, false, true, {200, 100}},
      {"move only", {MouseMove(400, 300)}, false, false, false, {800, 600}},
      {"right button is not the pointer", {MouseButton(true, 5, 5, SDL_BUTTON_RIGHT)}, false, false, false, {0, 0}},
      {"mouse made up from a touch is ignored", {MouseButton(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}, false, false, false, {0, 0}},
      {"touch tap", {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), Finger(SDL_FINGERUP, 7, 0.25f, 0.5f)}, true, true, false, {400, 600}},
      {"second touch does not move the pointer",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), Finger(SDL_FINGERMOTION, 2, 1, 1)},
       true, false, true, {800, 600}},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.name);
    SdlInputSource source;
    // Mouse points are multiplied by the scale of 2, so the release at (12, 22) gives (24, 44).
    // Touch fractions are multiplied by the output size instead, so (0.25, 0.5) gives (400, 600).
    source.SetOutputSize(1600, 1200, 2);
    for (const SDL_Event& e : c.events) source.Handle(e);
    RawInput frame = source.TakeFrame();
    EXPECT_EQ(frame.pointerPressedThisFrame, c.pressed);
    // A click that begins and ends between two polls sets both edges and leaves the pointer not
    // held, so it is not lost.
    EXPECT_EQ(frame.pointerReleasedThisFrame, c.released);
    EXPECT_EQ(frame.pointerHeld, c.held);
    EXPECT_EQ(frame.pointerPosition, c.position);
  }
}

// No output size is set here, and points come out as pixels one to one.
TEST(SdlInputSource, EdgesBelongToOneFrameAndHoldCarriesOver) {
  SdlInputSource source;
  source.Handle(MouseButton(true, 30, 40));
  RawInput first = source.TakeFrame();
  // Taken with no event in between, so whatever it reports has been carried over from the frame
  // before.
  RawInput second = source.TakeFrame();
  EXPECT_TRUE(first.pointerPressedThisFrame);
  EXPECT_FALSE(second.pointerPressedThisFrame);
  EXPECT_TRUE(second.pointerHeld);
  EXPECT_EQ(second.pointerPosition, (Vec2{30, 40}));
  source.Handle(MouseButton(false, 35, 45));
  RawInput third = source.TakeFrame();
  EXPECT_TRUE(third.pointerReleasedThisFrame);
  EXPECT_FALSE(third.pointerHeld);
}

TEST(SdlInputSource, TouchesKeepTheirIdsAndReportEachPhase) {
  SdlInputSource source;
  // With an output of 100 by 100, the fractions read as percentages: (0.25, 0.75) becomes (25,
  // 75).
  source.SetOutputSize(100, 100, 1);
  source.Handle(Finger(SDL_FINGERDOWN, 501, 0.1f, 0.1f));
  source.Handle(Finger(SDL_FINGERDOWN, 502, 0.2f, 0.2f));
  RawInput both = source.TakeFrame();
  ASSERT_EQ(both.touches.size(), 2u);
  EXPECT_EQ(both.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(both.touches[1].phase, TouchPhase::Began);
  EXPECT_NE(both.touches[0].id, both.touches[1].id);
  source.Handle(Finger(SDL_FINGERUP, 501, 0.1f, 0.1f));
  source.Handle(Finger(SDL_FINGERMOTION, 502, 0.25f, 0.75f));
  RawInput lifted = source.TakeFrame();
  // A lifted touch is still listed in the frame it ends in, so that its end can be seen, and is
  // gone from the next one.
  ASSERT_EQ(lifted.touches.size(), 2u);
  EXPECT_EQ(lifted.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(lifted.touches[1].phase, TouchPhase::Moved);
  EXPECT_EQ(lifted.touches[1].id, both.touches[1].id);
  EXPECT_EQ(lifted.touches[1].position, (Vec2{25, 75}));
  // The first touch was the pointer; lifting it releases the pointer even though another
  // finger stays down.
  EXPECT_TRUE(lifted.pointerReleasedThisFrame);
  EXPECT_FALSE(lifted.pointerHeld);
  RawInput one = source.TakeFrame();
  ASSERT_EQ(one.touches.size(), 1u);
  // The remaining finger had no event in this frame, yet it is still listed.
  EXPECT_EQ(one.touches[0].phase, TouchPhase::Stationary);
  // A quick tap between two polls still begins in one frame and ends in the next; a new touch
  // takes the smallest free id.
  source.Handle(Finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f));
  // The finger is lifted before any frame has reported it as down. Its end has to wait for the
  // next frame, or the tap would never be seen to begin.
  source.Handle(Finger(SDL_FINGERUP, 503, 0.5f, 0.5f));
  RawInput tap = source.TakeFrame();
  ASSERT_EQ(tap.touches.size(), 2u);
  EXPECT_EQ(tap.touches[1].phase, TouchPhase::Began);
  // Finger 501 is gone, so its id is free again. Ids passed on to the game are thus reused and say
  // nothing about which finger came first.
  EXPECT_EQ(tap.touches[1].id, both.touches[0].id);
  RawInput after = source.TakeFrame();
  ASSERT_EQ(after.touches.size(), 2u);
  EXPECT_EQ(after.touches[1].phase, TouchPhase::Ended);
  // The tap has left the list; finger 502, never lifted, is the one still there.
  EXPECT_EQ(source.TakeFrame().touches.size(), 1u);
}

SDL_Event KeyWith(SDL_Keycode key, Uint16 mod, bool repeat = false) {
  SDL_Event e = Key(key, repeat);
  e.key.keysym.mod = mod;
  return e;
}

TEST(SdlInputSource, EditingKeysAndTheWheel) {
  SdlInputSource source;
  source.Handle(KeyWith(SDLK_LEFT, KMOD_LSHIFT));
  source.Handle(KeyWith(SDLK_LEFT, KMOD_LSHIFT, true));  // held arrows repeat
  // Either Ctrl key or the GUI key (Command on a Mac) turns a letter into an editing shortcut.
  source.Handle(KeyWith(SDLK_a, KMOD_LCTRL));
  source.Handle(KeyWith(SDLK_c, KMOD_RCTRL));
  source.Handle(KeyWith(SDLK_v, KMOD_LGUI));
  source.Handle(KeyWith(SDLK_x, KMOD_NONE));  // a plain x is typed text, not a cut
  source.Handle(KeyWith(SDLK_DELETE, KMOD_NONE));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  source.Handle(wheel);
  wheel.wheel.preciseY = 1;
  // A flipped wheel reports its travel with the opposite sign, so this 1 counts as -1 and the
  // frame adds up to 1.5 - 1 = 0.5.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  source.Handle(wheel);
  RawInput frame = source.TakeFrame();
  // The presses keep their order, repeats included. The second value is true just for the two
  // arrows pressed with Shift; the plain x is absent.
  EXPECT_EQ(frame.editKeys, (std::vector<EditKeyPress>{{EditKey::Left, true}, {EditKey::Left, true}, {EditKey::SelectAll, false},
                                                       {EditKey::Copy, false}, {EditKey::Paste, false}, {EditKey::Delete, false}}));
  EXPECT_FLOAT_EQ(frame.wheel, 0.5f);
  RawInput next = source.TakeFrame();
  EXPECT_TRUE(next.editKeys.empty());
  EXPECT_EQ(next.wheel, 0);
}

TEST(SdlInputSource, KeysAndTextEntry) {
  SdlInputSource source;
  source.Handle(Key(SDLK_ESCAPE));
  source.Handle(Key(SDLK_ESCAPE, true));  // auto-repeat is not another press
  source.Handle(Key(SDLK_AC_BACK));
  source.Handle(Key(SDLK_F11));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text field of the event is an array of fixed size; SDL_strlcpy stays within it and ends
  // the string with a zero.
  SDL_strlcpy(text.text.text, "波紋", sizeof text.text.text);
  source.Handle(text);
  source.Handle(Key(SDLK_BACKSPACE));
  source.Handle(Key(SDLK_BACKSPACE, true));
  source.Handle(Key(SDLK_RETURN));
  RawInput frame = source.TakeFrame();
  // Escape and the Android back key count once each, and the repeated Escape adds nothing.
  // Backspace differs: its repeat counts, so that holding the key goes on deleting.
  EXPECT_EQ(frame.backKeyPresses, 2);
  EXPECT_TRUE(frame.fullscreenTogglePressed);
  EXPECT_EQ(frame.typedText, "波紋");
  EXPECT_EQ(frame.backspacePresses, 2);
  EXPECT_TRUE(frame.submitPressed);
  RawInput next = source.TakeFrame();
  EXPECT_EQ(next.backKeyPresses, 0);
  EXPECT_FALSE(next.fullscreenTogglePressed);
  EXPECT_TRUE(next.typedText.empty());
}

TEST(SdlInputSource, GoingToTheBackgroundOrMinimisingPausesAndComingBackResumes) {
  SdlInputSource source;
  // SDL_Event is a union, and the window code has a meaning for SDL_WINDOWEVENT alone; for the
  // application events it stays 0.
  const auto send = [&source](Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    source.Handle(event);
  };
  EXPECT_FALSE(source.TakeFrame().applicationPaused) << "nothing changed";
  send(SDL_APP_WILLENTERBACKGROUND);
  EXPECT_EQ(source.TakeFrame().applicationPaused, true);
  send(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_EQ(source.TakeFrame().applicationPaused, false);
  send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(source.TakeFrame().applicationPaused, false) << "the last change of the frame counts";
  send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(source.TakeFrame().applicationPaused) << "losing the focus pauses nothing";
}

TEST(SdlInputSource, QuitEventIsRemembered) {
  SdlInputSource source;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  source.Handle(quit);
  // The frame is taken before the check to show that the request is not cleared along with the
  // frame's input.
  source.TakeFrame();
  EXPECT_TRUE(source.quitRequested());
}

}  // namespace
}  // namespace eng
