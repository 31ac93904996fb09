#pragma once

#include <QString>
#include <memory>

class DOptionen;
class HausRahmen;
class OptAlgorithmus;
class OptKosten;
class OptProgSan;
class OptSanHeizung;
class Profil;
class QWidget;

// The pages of the options sheet, kept by the main window for the whole run so that every run
// of the options command reuses them.
class OptionenSeiten {
 public:
  // rahmen (may be null: no help, no existing heating) shows the sheet's help and gives the
  // renovation page the active document's building.
  explicit OptionenSeiten(HausRahmen* rahmen = nullptr);
  ~OptionenSeiten();

  static QString TextAlsStandard();
  static QString TextNichtGespeichert();

  // The options command: the sheet "Optionen" over a copy of the options with the pages
  // "Optimierung", "Kosten" and "Sanierung". After OK the copy replaces the options and the
  // user is asked whether they become the defaults of future projects (written to the
  // profile). True after OK.
  bool Bearbeiten(QWidget* parent, DOptionen& optionen, Profil& profil);

  std::unique_ptr<OptProgSan> ProgSan;
  std::unique_ptr<OptKosten> Kosten;
  std::unique_ptr<OptSanHeizung> SanHeizung;
  // Kept with the others, never shown.
  std::unique_ptr<OptAlgorithmus> Algorithmus;

 private:
  HausRahmen* rahmen_;
};
