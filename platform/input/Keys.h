#pragma once
// Key codes as Input stores them (SDL key codes), for code that reads the
// keyboard without depending on SDL itself.
#include <SDL_keycode.h>

namespace sh::keys {

constexpr int kLeft = SDLK_LEFT;
constexpr int kRight = SDLK_RIGHT;
constexpr int kUp = SDLK_UP;
constexpr int kDown = SDLK_DOWN;
constexpr int kSpace = SDLK_SPACE;
constexpr int kEscape = SDLK_ESCAPE;
constexpr int kF1 = SDLK_F1;
constexpr int kF3 = SDLK_F3;
// A phone's back key (SDL reports Android's back button with this code).
constexpr int kBack = SDLK_AC_BACK;
constexpr int kKeypadPlus = SDLK_KP_PLUS;
constexpr int kKeypadMinus = SDLK_KP_MINUS;
// Typing into a field: its edit and confirm keys and the keypad's digits.
constexpr int kBackspace = SDLK_BACKSPACE;
constexpr int kReturn = SDLK_RETURN;
constexpr int kKeypadEnter = SDLK_KP_ENTER;
constexpr int kKeypadPeriod = SDLK_KP_PERIOD;
constexpr int keypadDigit(int d) {
  return d == 0 ? SDLK_KP_0 : SDLK_KP_1 + (d - 1);
}
// Letters and digits are their lower-case ASCII codes.
constexpr int letter(char c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

}  // namespace sh::keys
