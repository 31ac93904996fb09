#pragma once

// Command ids of the menus, the tool bar and the accelerators. The numbers are the program's
// own and stay fixed: the variant entries of the menus are computed from them.
namespace Befehl {

inline constexpr int DateiNeu = 57600;
inline constexpr int DateiOeffnen = 57601;
inline constexpr int DateiSchliessen = 57602;
inline constexpr int DateiSpeichern = 57603;
inline constexpr int DateiSpeichernUnter = 57604;
inline constexpr int DruckerEinrichtung = 57606;
inline constexpr int Drucken = 57607;
inline constexpr int DruckenDirekt = 57608;
inline constexpr int Druckvorschau = 57609;
inline constexpr int LetzteDatei = 57616;  // first of the recent-file entries
inline constexpr int LetzteDateiEnde = 57631;
inline constexpr int InfoUeber = 57664;
inline constexpr int Beenden = 57665;
inline constexpr int HilfeThemen = 57667;
inline constexpr int KontextHilfe = 57669;
inline constexpr int Hilfe = 57670;
inline constexpr int HilfeIndex = 57671;
inline constexpr int Symbolleiste = 59392;
inline constexpr int Statusleiste = 59393;

inline constexpr int AutomatischeSanierung = 32779;  // "Neu &Programm"
inline constexpr int NeueVariante = 32791;           // "Neu &Manuell"
inline constexpr int BedarfBestand = 32794;          // "&Bestand"
inline constexpr int VarianteLoeschen = 32795;
inline constexpr int Optionen = 32796;
inline constexpr int AlleVariantenLoeschen = 32801;
inline constexpr int ZurueckZurEingabe = 32812;
inline constexpr int Bildschirmfoto = 32817;

// Demand of variant n is BedarfVariante + n, the editor of variant n SanVariante + n.
inline constexpr int BedarfVariante = 60000;
inline constexpr int BedarfVarianteErste = 60001;
inline constexpr int BedarfVarianteLetzte = 61000;
inline constexpr int SanVariante = 61000;
inline constexpr int SanVarianteErste = 61001;
inline constexpr int SanVarianteLetzte = 62000;

}  // namespace Befehl

// The standard answers of dialogs and message boxes.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
