#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "platform/gui/OffeneEingabe.h"
#include "platform/gui/ZaviDialog.h"

class CBauteilSanDlg;
class CFensterSanDlg;
class CHeizungSanDlg;
class CSanBerechnungDlg;
class CSanSeite;
class DOptionen;
class Haus;
class QPushButton;
class QLabel;
class QTabBar;
class DialogRahmen;
class VariantenRahmen;

// The variant editor: a modeless window with one tab page per element kind, one for the
// heating and one with the results of the variant. It edits a working copy of the whole
// building; only OK copies the variant back into the document. A variant that renovates
// nothing when its editor closes is removed again.
class CSanEingabeDlg : public ZaviDialog, public OffeneEingabe {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 171;
  static constexpr int IdNachDB = 1119;
  static constexpr int IdAusDB = 1118;
  static constexpr int IdTab = 1156;
  static constexpr int IdHilfe = 57670;
  // The line below the tabs that says what their "##" means.
  static constexpr int IdTauwasserHinweis = 1157;
  enum Tab { Flachdach, Steildach, Decke, Wand, Boden, Fenster, Heizung, Berechnung, AnzahlTabs };

  CSanEingabeDlg(VariantenRahmen* rahmen, int variante);

  // What "##" before a tab's name (and after a row's number) means: in full for the tool
  // tips, in one short line below the tabs.
  static QString TextTauwasser();
  static QString TextTauwasserKurz();
  ~CSanEingabeDlg() override;

  // Creates and shows the window, moved from its centred place by the cascade of its variant.
  bool Create();

  int Variante() const { return variante_; }
  // What the pages' dialogs ask of the main window; null without it.
  DialogRahmen* Dialograhmen() const;
  Haus& Arbeitskopie() { return *arbeitskopie_; }
  const DOptionen* Optionen() const;
  CSanSeite* Seite(int tab) const;
  CBauteilSanDlg* BauteilSeite(int tab) const;
  CFensterSanDlg* FensterSeite() const;
  CHeizungSanDlg* HeizungSeite() const;
  CSanBerechnungDlg* BerechnungSeite() const;
  QTabBar* TabBar() const { return tabs_; }
  int AktuelleSeite() const { return aktuell_; }

  void SelectPage(int seite);
  bool CheckSeiten();
  void UpdateDBButtons();
  void ApplyMassnahme();
  void SaveMassnahme();

  // OK and Cancel, also for the pages' Enter and Escape.
  void OnOK() override;
  void OnCancel() override;
  // Closes the editor without taking its variant over (the variant is about to go, or the
  // document is being replaced).
  void Verwerfen();
  // Variant k of the document was deleted: a later variant takes the number below.
  void VarianteEntfernt(int k);

  // Until OK the editor's input is open, as a page's is, from the first key typed into a
  // field: it counts for the save question, whose "Speichern" takes it over as OK does (false
  // when a check keeps the editor open).
  bool HatOffeneEingabe() const override;
  bool UebernimmEingabe() override;

  // "&Details..." and "&Grafik" of the results page: the energy balance of the working copy.
  // The demand panel and view lie in the main window, below the editor: the editor steps
  // aside (hidden) until the panel closes or the editor is asked for again.
  void ZeigeBedarf();
  void ZeigeGrafik();
  // The results page's figures: the renovation detail view of key figure kennzahl (0..4) for
  // the working copy's variant. The view lies in the main window's main area, below the
  // editor: the editor steps aside until the view closes or the editor is asked for again.
  void ZeigeDetail(int kennzahl);
  // The editor in front again, restored when it stepped aside.
  void Vorholen();

 protected:
  bool OnInitDialog() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Baue();
  void SetzeTitel();
  // The document's building, null when there is none.
  Haus* Dokument() const;
  // Lowers the count of open editors and shows the renovation page after the last one.
  void Schliesse();
  // Takes what is typed into the pages' fields and not left yet, each field with its own
  // check; false at the first that refuses it (its message said, the focus in it).
  bool UebernimmOffeneFelder();
  // The demand view shows the working copy: it goes back to the document or closes.
  void LoeseBedarf(bool behalten);

  VariantenRahmen* rahmen_;
  int variante_;
  std::unique_ptr<Haus> arbeitskopie_;
  std::array<CSanSeite*, AnzahlTabs> seiten_{};
  QTabBar* tabs_ = nullptr;
  QLabel* tauwasser_ = nullptr;
  QPushButton* ausDb_ = nullptr;
  QPushButton* nachDb_ = nullptr;
  int aktuell_ = -1;
  bool gezaehlt_ = false;
  bool geschlossen_ = false;
  // While the editor stands aside for the demand panel: its way back when the panel goes.
  QMetaObject::Connection beiseite_;
  QMetaObject::Connection detailBeiseite_;  // the same for the detail view
  bool leerBeimOeffnen_ = false;            // the variant renovated nothing when the editor opened
};
