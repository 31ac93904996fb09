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

// Storeys as a consultant meets them in existing houses, m.
inline constexpr Bereich kVollgeschosshoehe{1.5, 10.0};
// Full storeys: at least one.
inline constexpr Bereich kVollgeschosse{1.0, 30.0};
// A basement one can stand in, m; a height of exactly 0 means no basement.
inline constexpr Bereich kKellerhoehe{1.0, 10.0};
// Roof, attic storey and Mansard break above the top storey's ceiling, m; 0 for a flat roof.
inline constexpr Bereich kDachhoehe{0.0, 30.0};
inline constexpr Bereich kDachgeschosshoehe{0.0, 30.0};
inline constexpr Bereich kMansardhoehe{0.0, 30.0};
inline constexpr Bereich kDrempelhoehe{0.0, 3.0};
// The ground floor's floor above the terrain, m.
inline constexpr Bereich kHoeheUeberGrund{0.0, 10.0};
// The input area of the graphical input: its width (m), a raster point (m), the steps of the
// roof-volume integration and the pixel raster of the area determination.
inline constexpr Bereich kEingabebreite{1.0, 100.0};
inline constexpr Bereich kRasterweite{0.01, 5.0};
inline constexpr Bereich kDachschritte{5.0, 100.0};
inline constexpr Bereich kPixelraster{50.0, 500.0};
// Width and depth of a closed floor plan, m: below 1 m no room fits; above, it must lie
// within the input area.
inline constexpr Bereich kGrundrissmass{1.0, 100.0};
// A dormer dragged on its roof face, m: its width and the height of its front wall. Lines
// dragged onto each other leave a dormer without width or front wall, which has no surfaces
// (the face bounds both from above; a new dormer starts at a size of the face's scale).
inline constexpr Bereich kGaubenbreite{0.01, 100.0};
inline constexpr Bereich kGaubenfront{0.01, 30.0};

// --- Money and energy prices (measures, heating, options, catalogue save dialogs) ---

inline constexpr Bereich kPreis{0.0, 1.0e7};
inline constexpr Bereich kEnergiepreis{0.0, 10.0};

// --- Sizes and physical values of elements, windows and measures ---

}  // namespace Wertebereiche
