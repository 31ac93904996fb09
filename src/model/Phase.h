#pragma once

// The phases of the guided input: the values of Haus::Phase, as the document stores them.
// 9, 11 and 12 are no phase of today's input (documents before version 8 numbered their
// phases otherwise; reading them maps the old numbers). Which phase follows which is the
// program shell's rule (app/core/Eingabephasen).
namespace Eingabephase {

inline constexpr int kIntro = 0;
inline constexpr int kProjekt = 1;
inline constexpr int kWand = 2;
inline constexpr int kFenster = 3;
inline constexpr int kSteildach = 4;
inline constexpr int kFlachdach = 5;
inline constexpr int kDecke = 6;
inline constexpr int kBoden = 7;
inline constexpr int kGrundriss = 8;
inline constexpr int kNordrichtung = 10;
inline constexpr int kHoehen = 13;
inline constexpr int kDachumrisse = 14;
inline constexpr int k3D = 15;
inline constexpr int kGaube = 16;
inline constexpr int kHeizung = 17;
inline constexpr int kProjekt2 = 18;
inline constexpr int kErgebnis = 19;

}  // namespace Eingabephase
