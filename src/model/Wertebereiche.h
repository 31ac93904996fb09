#pragma once

// The plausible ranges of the values a user types, in one place: the dialogs and panels check
// their fields against them, the help names them, and a building read from a file is checked
// against them before its figures are shown as results.
namespace Wertebereiche {

// A closed range [min, max] of finite values.
struct Bereich {
  double min;
  double max;

  constexpr bool Enthaelt(double wert) const { return wert >= min && wert <= max; }
};

// --- Heights, counts and plane geometry (heights panel, roof panel, dormers, outline, 3D input) ---

// --- Money and energy prices (measures, heating, options, catalogue save dialogs) ---

// --- Sizes and physical values of elements, windows and measures ---

}  // namespace Wertebereiche
