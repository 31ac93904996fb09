// The variant editor's window and heating tabs check each number, their prices among them, as
// the user leaves its field, not only when the editor takes the tab's fields; the window tab
// stores its measure in the catalogue.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <string>

#include "catalog/BenutzerMassnahmen.h"
#include "catalog/KatalogDatenbank.h"
#include "catalog/XDBFensterSanSet.h"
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
  // Hands back what SetOffeneEditoren stored, so an editor that counts itself in and out finds its
  // own number again.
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
    // Index 0 is the first month: 0 degrees in months 1 to 4 and 10 to 12, and 15 degrees in
    // months 5 to 9.
    h.Aussentemperatur[m] = m < 4 || m > 8 ? 0 : 15;
    h.Heiztage[m] = h.Monatstage[m];
    // Degree days against a room at 20 degrees: a month of 31 days gives 20 * 31 = 620 in the cold
    // part of the year and 5 * 31 = 155 in the warm part.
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
  // Unlike the windows, the boilers need no SetSize here: the building already has its first one.
  DHeizung& k = *h.Heizungen[0];
  k.Name = "Kessel";
  k.Leistung = 20;
  k.Einschaltdauer = 2000;
  // Held as fractions of 1, while the editor's fields and messages speak in percent: 0.1 is 10 %.
  k.Abgasverlust = 0.1;
  k.Verteilungsnutzungsgrad = 0.96;
  k.Sanierbar = DHeizung::kSanierbar;
  // Comes last, when window and boiler carry their values, and makes variant 1, the one both tests
  // open in the editor.
  h.AddVariante(true, optionen);
}

// The catalogue's window measures of that name.
int Fenstermassnahmen(const QString& name) {
  // Opens the catalogue anew for each count, so the number comes from what was stored and not from
  // what the page holds. A name without a match gives 0.
  KatalogDatenbank db;
  db.Open(Katalog::Sanierung);
  XDBFensterSanSet set(&db);
  set.FilterByName(name);
  set.Open();
  int n = 0;
  for (; !set.IsEOF(); set.MoveNext()) ++n;
  return n;
}

}  // namespace

// "&Nach DB..." of the window tab: fields the check refuses are named under "Oops..." and
// nothing is stored; fields it takes are stored once and the page says under which name. No
// message stands under the wait cursor, and none is left behind.
TEST(SanEingabeDlg, TheWindowTabStoresItsMeasureOrSaysWhyNot) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  // Both folders must be redirected before anything opens the catalogue: the test writes a
  // measure, which would otherwise land in the data of the user who runs it.
  qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toUtf8());
  qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
  SkriptDialoge dialoge;
  Editorrahmen rahmen;
  rahmen.optionen.SetVorgaben();
  Baue(rahmen.haus, rahmen.optionen);
  CSanEingabeDlg editor(&rahmen, 1);
  ASSERT_TRUE(editor.Create());
  editor.TabBar()->setCurrentIndex(CSanEingabeDlg::Fenster);
  QApplication::processEvents();
  CFensterSanDlg* seite = editor.FensterSeite();
  ASSERT_TRUE(seite);
  const QString name = QStringLiteral("Eigenes Dreifachglas");
  struct Fall {
    QString name;
    const char* preis;
    QString meldung;
    bool oops;
    int zeilen;  // of that name in the catalogue afterwards
  };
  // The first two cases each spoil one field, the name or the price, and the third spoils none. It
  // has to stand last: its measure stays in the catalogue, and the refused cases expect a count of
  // 0.
  const Fall faelle[] = {
      {QString(), "500", QStringLiteral("Bitte Sanierungsmaßnahme benennen!"), true, 0},
      {name, "0", QStringLiteral("Bitte einen Flächenpreis angeben!"), true, 0},
      {name, "500", BenutzerMassnahmen::TextGespeichert(name), false, 1},
  };
  using F = CFensterSanDlg;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.meldung.toStdString());
    // All eight fields are set again for each case, so a case depends on nothing the one before it
    // typed. Percentages are typed as such: 50 for a g-value of 0.5.
    const std::pair<int, QString> felder[] = {{F::IdName, f.name},
                                              {F::IdUGlas, QStringLiteral("0,7")},
                                              {F::IdGWert, QStringLiteral("50")},
                                              {F::IdURahmen, QStringLiteral("1,2")},
                                              {F::IdRahmenanteil, QStringLiteral("30")},
                                              {F::IdPreisfix, QStringLiteral("0")},
                                              {F::IdFlaechenpreis, QString::fromUtf8(f.preis)},
                                              {F::IdLebensdauer, QStringLiteral("40")}};
    for (const auto& [id, text] : felder) SetFensterText(FindControl(seite, id), text);
    dialoge.Erwarte(f.meldung);
    // The list of shown messages grows over all cases. Comparing with the old length proves that
    // saving showed exactly one more, and that back() below is this case's message.
    const std::size_t vorher = dialoge.gezeigt.size();
    seite->SaveMassnahme();
    ASSERT_EQ(dialoge.gezeigt.size(), vorher + 1);
    EXPECT_EQ(dialoge.gezeigt.back().titel == QStringLiteral("Oops..."), f.oops);
    EXPECT_EQ(dialoge.gezeigt.back().symbol, f.oops ? Symbol::Keins : Symbol::Information);
    // This looks at the cursor while the message was up, the next line at the cursor after saving
    // has returned.
    EXPECT_FALSE(dialoge.zeiger.back());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    // Counts the name declared before the loop, even in the case that types an empty one. A count
    // of 1 after the third case also shows that the measure was not stored twice.
    EXPECT_EQ(Fenstermassnahmen(name), f.zeilen);
  }
  editor.OnCancel();
}

TEST(SanEingabeDlg, ANumberOfTheWindowAndHeatingTabsIsCheckedAsItsFieldIsLeft) {
  SkriptDialoge dialoge;
  Editorrahmen rahmen;
  rahmen.optionen.SetVorgaben();
  Baue(rahmen.haus, rahmen.optionen);
  // The editor below is opened for variant 1, so that variant must exist.
  ASSERT_EQ(rahmen.haus.AnzahlVarianten, 1);
  CSanEingabeDlg editor(&rahmen, 1);
  ASSERT_TRUE(editor.Create());
  // The values go into the editor's working copy, not into the document's building, and before the
  // window tab is chosen. They are all inside their ranges, so that a message can only come from
  // the one field a case spoils. Fractions again: a frame share of 0.3 is 30 %.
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
  // Letters and values outside the range get the same message. Limits are passed on either side:
  // "11" is above 10 W/(m²K), "0,5" below 1 kW, and "9000" above the 8,760 hours of a year (24 *
  // 365).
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
    // Cases of one tab stand together, so the page changes once, from windows to heating; for the
    // other cases this call changes nothing.
    editor.TabBar()->setCurrentIndex(f.tab);
    QApplication::processEvents();
    // The field is looked up on the page of f.tab. Had the switch not happened, the case would
    // type into a page the user does not see.
    ASSERT_EQ(editor.TabBar()->currentIndex(), f.tab);
    PruefeTabAusFalschem(qobject_cast<QLineEdit*>(FindControl(editor.Seite(f.tab), f.id)),
                         QString::fromUtf8(f.falsch), f.meldung);
  }
  editor.OnCancel();
}
