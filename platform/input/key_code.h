#pragma once
// Keyboard keys, by the names scene data and input scripts use ("Space",
// "Escape", "A", "Alpha1", "UpArrow", "F1"...).
#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

#define PLAT_KEY_CODES(X)                                                                                    \
  X(None) X(Backspace) X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Insert) X(Home) X(End) X(PageUp)      \
  X(PageDown) X(UpArrow) X(DownArrow) X(RightArrow) X(LeftArrow)                                             \
  X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9)        \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U)   \
  X(V) X(W) X(X) X(Y) X(Z)                                                                                   \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                                 \
  X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)                           \
  X(Minus) X(Equals) X(Comma) X(Period) X(Slash) X(Backslash) X(Semicolon) X(Quote) X(LeftBracket)           \
  X(RightBracket) X(BackQuote)

enum class KeyCode : uint8_t {
#define PLAT_KEY_ENUM(name) name,
  PLAT_KEY_CODES(PLAT_KEY_ENUM)
#undef PLAT_KEY_ENUM
  Count
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

std::string_view KeyCodeName(KeyCode key);
// The key of that exact name; nothing for an unknown name or "Count".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace plat
