// The variant editor's window and heating tabs check each number, their prices among them, as
// the user leaves its field, not only when the editor takes the tab's fields.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>
#include <string>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Verlassen.h"
#include "renovation/CFensterSanDlg.h"
#include "renovation/CHeizungSanDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/VariantenRahmen.h"

namespace {

// The main window as the editor sees it: the document's building and the options.
struct Editorrahmen : VariantenRahmen {
  Haus* GetHaus() override { return &haus; }
  void SetModifiedFlag() override {}
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  const DOptionen& GetProgrammoptionen() const override { return optionen; }
  QWidget* Fenster() override { return &fenster; }
  ErgebnisRahmen* Ergebnisse() override { return nullptr; }
  int GetOffeneEditoren() const override { return offen; }
  void SetOffeneEditoren(int n) override { offen = n; }
  void ShowSanierungPage() override {}
  CBedarfDlg* ShowBedarf(int) override { return nullptr; }
  CBedarfDlg* BedarfPanel() const override { return nullptr; }
  CBedarfView* BedarfAnsicht() const override { return nullptr; }
  void ShowBedarfView(bool) override {}
  QWidget* ShowSanDetail(int, int, const Haus*) override { return nullptr; }
  void LoeseSanDetail(const Haus*) override {}
  void OnSanEingabeDlgClosed(int, bool) override {}
  QWidget fenster;
  Haus haus;
  DOptionen optionen;
  int offen = 0;
};

// A building with a renovatable window and boiler, in a climate set here.
void Baue(Haus& h, const DOptionen& optionen) {
  h.Phase = Eingabephase::kErgebnis;
  for (std::size_t m = 0; m < 12; ++m) {
    h.Aussentemperatur[m] = m < 4 || m > 8 ? 0 : 15;
    h.Heiztage[m] = h.Monatstage[m];
    h.Heizgradtage[m] = (20 - h.Aussentemperatur[m]) * h.Monatstage[m];
    h.StrahlungSued[m] = 30;
    h.StrahlungHorizontal[m] = 40;
    h.StrahlungNord[m] = h.StrahlungOst[m] = h.StrahlungWest[m] = 15;
  }
  h.Energiebezugsflaeche = 100;
  h.BeheiztesLuftvolumen = 250;
  h.Fenster.SetSize(1);
  DFenster& f = *h.Fenster[0];
  f.Flaeche = 10;
  f.kWertGlas = 2.8;
  f.kWertRahmen = 2.0;
  f.gWert = 0.7;
  f.SanierungMoeglich = DFenster::kSanierungMoeglich;
  h.InitMassnahmen(f);
  DHeizung& k = *h.Heizungen[0];
  k.Name = "Kessel";
  k.Leistung = 20;
  k.Einschaltdauer = 2000;
  k.Abgasverlust = 0.1;
  k.Verteilungsnutzungsgrad = 0.96;
  k.Sanierbar = DHeizung::kSanierbar;
  h.AddVariante(true, optionen);
}

}  // namespace

TEST(SanEingabeDlg, ANumberOfTheWindowAndHeatingTabsIsCheckedAsItsFieldIsLeft) {
  SkriptDialoge dialoge;
  Editorrahmen rahmen;
  rahmen.optionen.SetVorgaben();
  Baue(rahmen.haus, rahmen.optionen);
  ASSERT_EQ(rahmen.haus.AnzahlVarianten, 1);
  CSanEingabeDlg editor(&rahmen, 1);
  ASSERT_TRUE(editor.Create());
  DSFenster& n = *editor.Arbeitskopie().Fenster[0]->Massnahmen[1];
  n.Name = "Dreifach";
  n.kWertGlas = 0.7;
  n.kWertRahmen = 1.2;
  n.gWert = 0.5;
  n.Rahmenanteil = 0.3;
  n.PreisProQm = 500;
  n.Lebensdauer = 40;
  struct Fall {
    int tab;
    int id;
    const char* falsch;
    const char* meldung;
  };
  using F = CFensterSanDlg;
  using H = CHeizungSanDlg;
  const Fall faelle[] = {
      {CSanEingabeDlg::Fenster, F::IdFlaechenpreis, "-5",
       "Der Flächenpreis muss zwischen 0 EUR/m² und 100.000 EUR/m² liegen."},
      {CSanEingabeDlg::Fenster, F::IdPreisfix, "abc",
       "Der Festpreis muss zwischen 0 EUR und 10.000.000 EUR liegen."},
      {CSanEingabeDlg::Fenster, F::IdGWert, "101", "Der g-Wert muss zwischen 0 % und 100 % liegen."},
      {CSanEingabeDlg::Fenster, F::IdUGlas, "11",
       "Der U-Wert der Verglasung muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen."},
      {CSanEingabeDlg::Fenster, F::IdURahmen, "-1",
       "Der U-Wert des Rahmens muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen."},
      {CSanEingabeDlg::Fenster, F::IdRahmenanteil, "200", "Der Rahmenanteil muss zwischen 0 % und 100 % liegen."},
      {CSanEingabeDlg::Fenster, F::IdLebensdauer, "150", "Die Lebensdauer muss zwischen 0 a und 100 a liegen."},
      {CSanEingabeDlg::Heizung, H::IdPreis, "-1", "Der Preis muss zwischen 0 EUR und 10.000.000 EUR liegen."},
      {CSanEingabeDlg::Heizung, H::IdLebensdauer, "abc", "Die Lebensdauer muss zwischen 0 a und 100 a liegen."},
      {CSanEingabeDlg::Heizung, H::IdLeistung, "0,5",
       "Die Kessel-Nennleistung muss zwischen 1 kW und 10.000 kW liegen."},
      {CSanEingabeDlg::Heizung, H::IdEinschaltdauer, "9000",
       "Die Einschaltdauer muss zwischen 0 h/a und 8.760 h/a liegen."},
      {CSanEingabeDlg::Heizung, H::IdAbgasverlust, "101", "Der Abgasverlust muss zwischen 0 % und 100 % liegen."},
      {CSanEingabeDlg::Heizung, H::IdVerteilungsnutzungsgrad, "x",
       "Der Verteilungsnutzungsgrad muss zwischen 0 % und 100 % liegen."},
      // Last: a typed annual efficiency clears the losses.
      {CSanEingabeDlg::Heizung, H::IdKesselnutzungsgrad, "130",
       "Der Kesselnutzungsgrad muss zwischen 0 % und 120 % liegen."}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.tab) + " " + std::to_string(f.id) + " <- " + f.falsch);
    editor.TabBar()->setCurrentIndex(f.tab);
    QApplication::processEvents();
    ASSERT_EQ(editor.TabBar()->currentIndex(), f.tab);
    PruefeTabAusFalschem(qobject_cast<QLineEdit*>(FindControl(editor.Seite(f.tab), f.id)),
                         QString::fromUtf8(f.falsch), f.meldung);
  }
  editor.OnCancel();
}
