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
// The input area of the graphical input: its width (m), a raster point (m) and the steps of the
// roof-volume integration.
inline constexpr Bereich kEingabebreite{1.0, 100.0};
inline constexpr Bereich kRasterweite{0.01, 5.0};
inline constexpr Bereich kDachschritte{5.0, 100.0};
// Width and depth of a closed floor plan, m: below 1 m no room fits; above, it must lie
// within the input area.
inline constexpr Bereich kGrundrissmass{1.0, 100.0};
// A dormer dragged on its roof face, m: its width and the height of its front wall. Lines
// dragged onto each other leave a dormer without width or front wall, which has no surfaces
// (the face bounds both from above; a new dormer starts at a size of the face's scale).
inline constexpr Bereich kGaubenbreite{0.01, 100.0};
inline constexpr Bereich kGaubenfront{0.01, 30.0};

// --- Money and energy prices (measures, heating, options, catalogue save dialogs) ---

// EUR: a price or cost of a measure or heating, and the costs an element incurs anyway.
inline constexpr Bereich kPreis{0.0, 1.0e7};
// EUR/kWh.
inline constexpr Bereich kEnergiepreis{0.0, 10.0};
// EUR per m² of the element a measure renovates.
inline constexpr Bereich kFlaechenpreis{0.0, 1.0e5};
// EUR: the options' costs of a new boiler and of renewing an old heating.
inline constexpr Bereich kKesselkosten{0.0, 1.0e5};
// EUR per m² of living space: installing a central heating.
inline constexpr Bereich kZentralheizungProQm{0.0, 1000.0};
// EUR: the optimiser's limit of the costs of a whole building.
inline constexpr Bereich kKostenlimit{0.0, 1.0e9};

// --- Sizes and physical values of elements, windows and measures ---

// m² of an element; 0 is a row or element not filled in yet.
inline constexpr Bereich kFlaeche{0.0, 1.0e5};
// cm: an element's or a measure's thickness.
inline constexpr Bereich kDickeCm{0.0, 500.0};
// W/(m²K) of an opaque element or a measure; 0 is one not filled in yet (the program names it
// incomplete, a measure page waits for it).
inline constexpr Bereich kUWert{0.0, 10.0};
// W/(m²K) of a window's glazing and frame as the window dialog takes them: never 0.
inline constexpr Bereich kUWertFenster{0.1, 10.0};
// % of the total solar energy transmittance of a window's glazing.
inline constexpr Bereich kGWertFensterProzent{2.0, 100.0};
// % on a window measure page, where 0 is a page without a measure.
inline constexpr Bereich kGWertProzent{0.0, 100.0};
// % of a window's area taken by its frame.
inline constexpr Bereich kRahmenanteilProzent{0.0, 100.0};
// Share of the solar gains a window's shading leaves.
inline constexpr Bereich kReduktionsfaktor{0.0, 1.0};
// Diffusion resistance factor of a layer, wherever it is typed: a vapour barrier of metal foil
// reaches some 3e7 (aluminium, 0,05 mm for an sd of 1500 m).
inline constexpr Bereich kMu{0.0, 1.0e10};
// A ceiling's layer may say -1.
inline constexpr Bereich kMuDecke{-1.0, kMu.max};
// a: service life of a measure or heating; 0 is one not filled in yet.
inline constexpr Bereich kLebensdauer{0.0, 100.0};
// % of an efficiency, a loss or a distribution efficiency.
inline constexpr Bereich kProzent{0.0, 100.0};
// % of a boiler's annual efficiency: above 100 on the lower heating value of a condensing one.
inline constexpr Bereich kKesselnutzungsgradProzent{0.0, 120.0};
// h/a a heating runs: at most every hour of the year.
inline constexpr Bereich kEinschaltdauer{0.0, 8760.0};
// kWh/(m²a): the optimiser's limit of the final energy.
inline constexpr Bereich kVerbrauchsgrenze{0.0, 10000.0};
// kW of a boiler's nominal power; a catalogue row may leave it open (0).
inline constexpr Bereich kKesselleistung{1.0, 10000.0};
inline constexpr Bereich kKesselleistungKatalog{0.0, kKesselleistung.max};
// cm of a layer of a build-up.
inline constexpr Bereich kSchichtdickeCm = kDickeCm;

// --- The project and the catalogues ---

// The year a building or a construction was built.
inline constexpr Bereich kBaujahr{1000.0, 2100.0};
// The years of a catalogue's boiler row: any 16-bit number.
inline constexpr Bereich kKatalogjahr{-32768.0, 32767.0};
// The project's figures: m² of usable floor, m³ of heated air, air changes per hour, persons,
// hours a day of use, kWh/a of electricity.
inline constexpr Bereich kNutzflaeche{0.0, 1.0e5};
inline constexpr Bereich kLuftvolumen{0.0, 1.0e8};
inline constexpr Bereich kLuftwechsel{0.0, 100.0};
inline constexpr Bereich kPersonen{0.0, 1000.0};
inline constexpr Bereich kNutzungsdauer{0.0, 24.0};
inline constexpr Bereich kStromverbrauch{0.0, 1.0e6};
// The optimiser: the results it keeps and the trials of its random search.
inline constexpr Bereich kAnzahlErgebnisse{1.0, 25.0};
inline constexpr Bereich kVersuche{1.0, 1.0e6};

}  // namespace Wertebereiche
