// The key vocabulary every layer shares: the control characters the kit
// acts on and the scan codes of the extended keys, in the PC convention
// (a key is one character, or code 0 followed by its scan code).
#pragma once

#include <string>

namespace orbitry::kit::keys {

// Control characters.
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;
inline constexpr char kRubout = 127;  // Ctrl+Backspace on a PC keyboard

// Scan codes of the extended keys.
inline constexpr int kShiftTab = 15;
inline constexpr int kF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr int kF10 = 68;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
inline constexpr int kF11 = 133;
inline constexpr int kF12 = 134;

// The key text of an extended key: code 0, then the scan code.
inline std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

// The key text of one character.
inline std::string character(char c) { return std::string(1, c); }

}  // namespace orbitry::kit::keys
