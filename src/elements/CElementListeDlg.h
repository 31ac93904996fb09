#pragma once

#include <QString>
#include <array>
#include <vector>

#include "elements/CBauteilDetailsDlg.h"
#include "elements/CZeilenDialog.h"
#include "elements/ElementRahmen.h"
#include "elements/core/Bauteillage.h"
#include "elements/core/Teilflaechen.h"
#include "model/DFenster.h"

class DBauteilOpaque;
class Haus;

// The element list of one picked surface: row 1 is the element the graphical input generated
// for it, the further rows are partial areas of other constructions set into it. Per row a
// name, an area, for floors, ceilings and walls what the element borders on, its layer
// build-up, a construction of the catalogue and its windows. The dialog works on copies of the
// building's elements and windows and writes them back on OK only. The kinds differ in the
// texts and the few rules that Art names; the element records are held by the kind's class.
class CElementListeDlg : public CZeilenDialog, public DetailsListe {
  Q_OBJECT
 public:
  // The first temporary code of a new partial area while the dialog runs.
  static constexpr int kErsterCode = 99000000;

  static constexpr int IdFenster = 1121;
  static constexpr int IdKopf = 1263;
  static constexpr std::array<int, kZeilen> IdRadio{1041, 1042, 1043, 1044, 1045};
  static constexpr std::array<int, kZeilen> IdName{1022, 1023, 1024, 1031, 1032};
  static constexpr std::array<int, kZeilen> IdFlaeche{1082, 1083, 1084, 1085, 1086};
  static constexpr std::array<int, kZeilen> IdGegen{1015, 1019, 1018, 1017, 1016};
  static constexpr std::array<int, kZeilen> IdDetails{1006, 1028, 1025, 1026, 1027};

  static QString TextGeneriert() {
    return QStringLiteral(
        "Diese Fläche wurde aus der grafischen Eingabe heraus\nautomatisch generiert und kann zu diesem "
        "Zeitpunkt \nnicht mehr gelöscht werden.");
  }
  static QString TextFensterflaeche() {
    return QStringLiteral(
        "Die gesamte Fensterfläche ist\ngrößer als die tragende Fläche \"Nr. 1\".\nBitte korrigieren Sie die "
        "Eingabe.");
  }
  static QString TextTeilflaechen() {
    return QStringLiteral(
        "Die Summe der auf der tragenden Fläche\nplazierten Teilflächen ist zu groß.\nBitte korrigieren Sie die "
        "Eingabe.");
  }

  // Where the window list takes orientation and inclination from, and the title the side.
  using Fensterquelle = Bauteillage::Quelle;

  // What sets the kinds apart.
  struct Art {
    ElementRahmen::Art Rahmenart;
    const char* Titel;               // caption, e.g. "Eingabe Wand"
    const char* Kopf;                // header static 1263; null: no static, no combos
    std::vector<const char*> Gegen;  // items of the neighbour combos
    const char* Praefix;             // of the delete question, e.g. "Wand Nr. "
    bool FlaecheAusEbene;            // the opening sets every area from its surface
    bool GespeicherteFlaeche;        // the grid shows the stored areas
    bool GegenModulo;                // a stored neighbour index above 10 counts modulo 10
    Fensterquelle Quelle;
    bool Nettoflaechen;   // OK computes the building's net areas at its end
    bool SelbstLoeschen;  // the dialog deletes itself once it has ended
  };

  ~CElementListeDlg() override;

  // The working copy of the windows on the picked surface.
  DFensterArray Fensterliste;
  int Codezaehler = kErsterCode;
  std::array<double, kZeilen> Flaechen{};  // m²
  std::array<QString, kZeilen> Namen;
  CBauteilDetailsDlg* Details = nullptr;

  const Art& GetArt() const { return art_; }

  // The rows, row 1 first.
  virtual int Anzahl() const = 0;
  virtual DBauteilOpaque& Element(int index) = 0;

  int SaveZeilen(int speichern) override;
  void ShowZeilen() override;
  int CheckFlaechen();

  void ApplyDetails(CBauteilDetailsDlg& details) override;
  void OnDetailsClosed() override;

  void OnSelchangeGegen(int k);  // k = 1..5
  void OnDetails(int k) override;
  void OnLoeschen() override;
  void OnAusDB() override;
  void OnFenster();

  void done(int ergebnis) override;

 protected:
  // rahmen (may be null: then there is no building) gives the building and hears the end.
  CElementListeDlg(const Art& art, ElementRahmen* rahmen, QWidget* parent);

  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A partial row as the opening and scrolling down add it: row 1's surface collapsed to its
  // centroid, a temporary code, row 1 as surface and bearing element.
  void NeueZeile() override;

  // The kind's list: copies of the building's records, records appended and removed, the
  // neighbour index (null for the roofs), the details dialog, the picker, and the write-back.
  virtual void KopiereAusHaus(const Haus& haus) = 0;
  virtual void Entferne(int index) = 0;
  virtual DBauteilOpaque& HaengeAn() = 0;
  virtual int* Angrenzung(int index) = 0;
  // A details dialog of the kind holding a copy of the row.
  virtual CBauteilDetailsDlg* ErzeugeDetails(int index) = 0;
  virtual void UebernimmDetails(CBauteilDetailsDlg& details, int index) = 0;
  // Runs the catalogue's picker on the row; true when the row took a construction.
  virtual bool WaehleAusKatalog(int index) = 0;
  // Runs the catalogue's save dialog on a copy of the row.
  virtual void SpeichereInKatalog(int index) = 0;
  void OnNachDB() override;
  bool MitNachDB() const override { return true; }
  // Replaces the building's records of the surface by the rows; every record of the kind then
  // gets its measure slots.
  virtual void SchreibeInHaus(Haus& haus, int flaechencode) = 0;

  Haus* Gebaeude() const;

 private:
  void Baue();
  bool HatGegen() const { return art_.Kopf != nullptr; }
  Teilflaechen::Zustand Teilflaeche(int index);
  // Reports the first partial area in that state and puts the focus on its area; false then.
  bool PruefeTeilflaechen(Teilflaechen::Zustand fehler);
  // The surface the element on ebene looks out of, as its windows do: a gable wall's gable
  // surface, a roof face's whole face; ebene itself for the other walls and roofs, null for
  // the kinds whose windows take the bearing surface's own direction.
  const Plane* Blickflaeche(const Plane& ebene) const;

  ElementRahmen* rahmen_;
  const Art& art_;
  Haus* haus_ = nullptr;
};
