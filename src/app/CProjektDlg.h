#pragma once

#include <QString>
#include <functional>
#include <string>

#include "platform/gui/OffeneEingabe.h"
#include "platform/gui/ZaviDialog.h"

class CMainFrame;
class Haus;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The project page of the input phases "Projekt (1)" and "Projekt (2)": description, address,
// year, building type, climate region, roof form and the heated roof space and basement.
// Each time it is shown it loads the building of the active document; its forward and back
// buttons write the values into the building and then ask for the next or previous phase
// (signals weiter and zurueck, which the phase set-up connects). Neither Enter nor Escape
// commits or closes anything.
class CProjektDlg : public ZaviDialog, public OffeneEingabe {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 163;
  enum Id {
    kBeschreibung = 1122,
    kStrasse = 1123,
    kOrt = 1010,
    kKommentar = 1124,
    kBaujahr = 1125,
    kGebaeudetyp = 1119,
    kKlimaregion = 1120,
    kAusPlz = 1121,
    kSteildach = 1288,
    kFlachdach = 1289,
    kDachraumBeheizt = 1031,
    kKellerBeheizt = 1021,
    kHilfe = 57670,
    kWeiter = 1281,
    kZurueck = 1282,
    kSchrittVor = 1283,
    kSchrittIst = 1285,
    kSchrittNach = 1284,
    // Never shown; their values pass through the data exchange.
    kNutzflaeche = 1128,
    kLuftvolumen = 1126,
    kLuftwechsel = 1127,
    kPersonen = 1006,
    kNutzungsdauer = 1007,
    kStromverbrauch = 1129,
    kAusNutzflaeche = 1130,
  };

  explicit CProjektDlg(CMainFrame* parent);
  ~CProjektDlg() override;

  // Creates the page's window (hidden) with its parent.
  bool Create();
  // All fields at once, at least the template's size; the centre area may give it less, and
  // the fields then scroll.
  QSize sizeHint() const override;

  // false: the members into the controls. true: reads and checks the controls (false when a
  // check fails), then writes the members into the active document's building and marks the
  // document modified.
  bool StoreData(bool speichern);
  // The values are plausible; otherwise says "Die Projektdaten sind nicht korrekt
  // ausgefüllt." and returns false.
  bool IsValid();
  // The building's values into the members and the controls (every show does it; the main
  // window calls it after the building was replaced).
  void Laden();
  // The page of the first round (erste) or of the second, after the building was drawn: the
  // latter shows the computed floor area and air volume as whole numbers and fixes the roof
  // form and the heated spaces.
  void ZeigeRunde(bool erste, const Haus* haus);

  // Typed but not yet written by "Weiter >>" or "<< Zurück".
  bool HatOffeneEingabe() const override;
  bool UebernimmEingabe() override;

  // The climate list: index 0 is the reference climate (region 13), index k region k.
  static int KlimaIndexOfRegion(int region);
  static int RegionOfKlimaIndex(int index);

  // The postal code in what the user typed as the town, empty without one.
  static QString PostleitzahlIn(const QString& ort);
  static QString TextNichtKorrekt() { return QStringLiteral("Die Projektdaten sind nicht korrekt ausgefüllt."); }
  static QString TextKlimaFehler() { return QStringLiteral("Fehler bei der Klimazonenbestimmung"); }

  // Runs the postal-code lookup and returns its result (region + 1, 0 for none) after OK, or
  // 0 after Cancel. Tests replace it; the default runs the lookup dialog.
  std::function<int(QWidget* parent)> Klimasuche;

  QString Beschreibung;
  QString Strasse;
  QString Ort;
  QString Kommentar;
  int Baujahr = 0;
  int Gebaeudetyp = -1;
  int KlimaIndex = -1;
  int Dachform = 0;
  int DachraumBeheizt = 0;
  int KellerBeheizt = 0;
  double Nutzflaeche = 0;
  double Luftvolumen = 0;
  double Luftwechsel = 0;
  double Personen = 0;
  double Nutzungsdauer = 0;
  double Stromverbrauch = 0;  // kWh/a

  // The names of the previous, this and the next step in the page's step row.
  void ZeigeSchritte(const std::string& vor, const std::string& ist, const std::string& nach);
 signals:
  void weiter();
  void zurueck();

 public slots:
  void OnWeiter();
  void OnZurueck();
  void OnAusPlz();
  void OnSteildach();
  void OnFlachdach();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Haus* GetHaus() const;
  // The members into the building.
  void Schreiben(Haus& haus);
  void ZeigeDachform();

  CMainFrame* rahmen_;
  QRadioButton* steildach_ = nullptr;
  QRadioButton* flachdach_ = nullptr;
  QCheckBox* dachraum_ = nullptr;
  // The fields as the building filled them.
  QStringList geladen_;
};
