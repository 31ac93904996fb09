#pragma once

#include <QString>
#include <string>

#include "elements/KesselFelder.h"
#include "model/DHeizung.h"
#include "platform/gui/OffeneEingabe.h"
#include "platform/gui/ZaviDialog.h"

class EingabeRahmen;
class Haus;
class HeizkesselKatalog;

// The page of the guided input on which the heating of the existing building is entered:
// either a single-room heater of a fixed list with its efficiency, or a central heating whose
// annual boiler efficiency follows from power, operating hours and three losses while the
// user types. "&Weiter >>" stores the heating as the building's heating of variant 0, computes
// the final energy and moves the input on. A modeless page of the main window; Enter marks
// the document as changed, Escape does nothing. The heating fields are those of the variant
// editor's heating tab (KesselFelder).
class CHeizungEingabeDlg : public ZaviDialog, public OffeneEingabe, public KesselFelder {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 168;
  static constexpr int IdEnergietraeger = 1006;
  static constexpr int IdSanierbar = 1180;
  static constexpr int IdErforderlich = 1181;
  static constexpr int IdGruppeZentral = 1193;
  static constexpr int IdGruppeEinzel = 1194;
  static constexpr int IdErforderlicheLeistung = 1339;
  static constexpr int IdAusDB = 1118;
  static constexpr int IdNachDB = 1119;
  static constexpr int IdWeiter = 1281;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdSchrittVor = 1283;
  static constexpr int IdSchrittIst = 1285;
  static constexpr int IdSchrittNach = 1284;
  static constexpr int IdHilfe = 57670;

  static QString TextNormwaermebedarf() {
    return QStringLiteral(
        "Warnung: Mit der angegebenen Kesselleistung kann der Normwärmebedarf des Gebäudes "
        "nicht gedeckt werden. Trotzdem fortsetzen?");
  }

  // rahmen: the main window's services; the page tells it when it goes.
  // katalog (null: the boiler catalogue's own picker and save dialog) serves "Aus DB" and
  // "Nach DB".
  CHeizungEingabeDlg(QWidget* parent, EingabeRahmen* rahmen, HeizkesselKatalog* katalog = nullptr);
  ~CHeizungEingabeDlg() override;

  // Creates the page modeless (hidden) and initialises it.
  bool Create();
  // Shows the heating of the active document's building again (after it was replaced).
  void Laden();

  // Chosen or typed but not yet taken by "Weiter >>".
  bool HatOffeneEingabe() const override;
  bool UebernimmEingabe() override;
  // Fits the screen: on a small one the fields scroll and the buttons stay in view.
  QSize sizeHint() const override;

  // The page's working copy of the existing heating.
  DHeizung Heizung;
  // Members exchanged with the controls besides the heating fields', the flags in their codes.
  std::string Langtext;
  int Sanierbar = DHeizung::kNichtSanierbar;
  int SanierungErforderlich = DHeizung::kSanierungNichtErforderlich;
  int ErforderlicheLeistung = 0;  // kW, the norm heat load rounded up

  void UpdateHeizsystem();
  void UpdateWeiter();
  void OnEinzelheizung();
  void OnZentralheizung();
  void OnSelchangeEnergietraeger();
  // The boiler as typed, at the building's heat demand, into the working copy.
  void UpdateKesselnutzungsgrad() override;
  // "Erforderlich: .. kW": the norm heat load of the building as it stands now; melden says a
  // failed calculation.
  void UpdateErforderlicheLeistung(bool melden);
  void OnSanierbar();
  void OnAusDB();
  void OnNachDB();
  void OnWeiter();
  void OnZurueck();

  // The names of the previous, this and the next step in the page's step row.
  void ZeigeSchritte(const std::string& vor, const std::string& ist, const std::string& nach);

 protected:
  bool OnInitDialog() override;
  void showEvent(QShowEvent* e) override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;
  DHeizung* BearbeiteteHeizung() override { return &Heizung; }
  void WaermeerzeugerGeaendert() override { UpdateWeiter(); }
  // Only the field left is checked: the others are told of when they are left or taken.
  void FeldVerlassen(int id) override;

 private:
  void Baue();
  Haus* Gebaeude() const;
  bool IstEinzelheizung() const;
  // The heating as the fields describe it, for "Weiter".
  DHeizung AusFeldern() const;
  // Members to the controls, without the reactions meant for the user's typing.
  void Zeige();
  void Aktiviere(int id, bool an);
  int GewaehlterBrennstoff() const;
  // The fields the user edited into the members (the others keep what the page showed them);
  // false after a refused value.
  bool NimmBearbeiteteFelder();

  EingabeRahmen* rahmen_;
  bool nurBearbeitete_ = false;
  int nurFeld_ = 0;  // while a field that is left is checked: its id
  // The field whose value was refused as it was left, and that value: the click that left it
  // is not answered by the same message again.
  int abgelehnt_ = 0;
  QString abgelehntText_;
  HeizkesselKatalog* katalog_;
  // The fields as the building filled them, and the heating they showed.
  QStringList geladen_;
  DHeizung bestand_;
};
