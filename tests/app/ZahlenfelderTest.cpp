// Every number field of the options' pages and of the variant editor's pages against what a
// careless user types: a value in the field's range is taken, anything else is told once and
// reaches no record; and a figure the results page shows never widens the editor.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <cmath>

#include "AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/OptAlgorithmus.h"
#include "app/OptKosten.h"
#include "app/OptProgSan.h"
#include "app/OptSanHeizung.h"
#include "app/Optionen.h"
#include "app/OptionenSeiten.h"
#include "elements/core/Heizsysteme.h"
#include "model/DOptionen.h"
#include "model/Phase.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Verlassen.h"
#include "platform/gui/Zahlenfeldtabelle.h"
#include "renovation/CBauteilSanDlg.h"
#include "renovation/CFensterSanDlg.h"
#include "renovation/CHeizungSanDlg.h"
#include "renovation/CSanBerechnungDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "widgets/CZahlLabel.h"

namespace {

namespace wb = Wertebereiche;
using Zahlenfeldtabelle::Pruefe;

using Zahlenfeldtabelle::Zahlen;

// Above 0: a measure of U-value 0 is told a rule of the page's own.
constexpr wb::Bereich kUWertMassnahme{1e-300, wb::kUWert.max};

// A started program on a document in phase 19 with a wall, a window and a boiler, and the
// editor of a new variant whose wall and window carry a measure.
struct ImEditor {
  // The building is written to a file and opened through the program, so the editor works on a
  // document that has passed through saving and loading. Failures are recorded with EXPECT because
  // the ASSERT macros of GoogleTest cannot return from a constructor; a failed start therefore
  // leaves e null, and each test must check s.e before it goes on.
  ImEditor() {
    EXPECT_TRUE(p.Start());
    Haus haus;
    haus.Phase = Eingabephase::kErgebnis;
    EXPECT_EQ(haus.LoadKlimadaten(13), 13);
    haus.Energiebezugsflaeche = 100;
    haus.BeheiztesLuftvolumen = 250;
    // The list has to be sized before Waende[0] is taken. The window list below follows the same
    // order, and w and f stay valid because neither list is resized afterwards.
    haus.Waende.SetSize(1);
    DWand& w = *haus.Waende[0];
    w.Flaeche = 50;
    w.kWert = 1.4;
    w.SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;
    haus.InitMassnahmen(w);
    haus.Fenster.SetSize(1);
    DFenster& f = *haus.Fenster[0];
    f.Flaeche = 10;
    f.kWertGlas = 2.8;
    f.kWertRahmen = 2.0;
    f.gWert = 0.7;
    f.SanierungMoeglich = DFenster::kSanierungMoeglich;
    haus.InitMassnahmen(f);
    // No SetSize here: the heating list already holds entry 0 at this point, and the boiler data
    // overwrites it.
    DHeizung& k = *haus.Heizungen[0];
    k.Name = "Kessel";
    k.Leistung = 20;
    k.Einschaltdauer = 2000;
    k.Abgasverlust = 0.1;
    k.Verteilungsnutzungsgrad = 0.96;
    k.Sanierbar = DHeizung::kSanierbar;
    DOptionen optionen;
    optionen.SetVorgaben();
    const QString pfad = p.Pfad("haus.zvi");
    // The options are saved along with the building, set to their defaults first. The file name
    // goes through QFile::encodeName because the save function takes a byte string while the
    // program opens the same path as a QString.
    EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, optionen));
    EXPECT_TRUE(p.app->OpenDocumentFile(pfad));
    Programm::Warte();
    EXPECT_TRUE(p.app->Router().Ausfuehren(Befehl::NeueVariante));
    Programm::Warte();
    // The number of variants, read after the command has run, serves as the number of the variant
    // just added. Reading it earlier would ask for the editor of another variant.
    e = CMainFrameTestzugang(p.Rahmen()).SanEingabe(p.Gebaeude()->AnzahlVarianten);
    EXPECT_TRUE(e);
    // The lines below write through e into the editor's working copy, so a missing editor ends the
    // setup here with the failure already recorded.
    if (!e) return;
    // The measures go straight into the working copy, past the input fields, before a test chooses
    // a tab. The figures agree with each other: 40 per m² on the wall's 50 m² gives the price of
    // 2000.
    DSBauteilOpaque& m = Wand().GetMassnahme(e->Variante());
    m.Name = "Dämmung";
    m.kWert = 0.3;
    m.Dicke = 0.12;
    m.PreisProQm = 40;
    m.Preis = 2000;
    m.Lebensdauer = 30;
    DSFenster& n = *e->Arbeitskopie().Fenster[0]->Massnahmen[e->Variante()];
    n.Name = "Dreifach";
    n.kWertGlas = 0.7;
    n.kWertRahmen = 1.2;
    n.gWert = 0.5;
    n.Rahmenanteil = 0.3;
    n.PreisProQm = 500;
    n.Lebensdauer = 40;
  }
  // The body of a destructor runs before the members are destroyed, so Cancel closes the editor
  // while p and its event loop still exist. Without an editor there is nothing to click.
  ~ImEditor() {
    if (e) QTest::mouseClick(e->GetDlgItem(IDCANCEL), Qt::LeftButton);
    Programm::Warte();
  }
  // The wall is looked up in the working copy at each call, so a test sees what the pages have
  // stored there since its last look.
  DWand& Wand() const { return *e->Arbeitskopie().Waende[0]; }
  // The tab names of CSanEingabeDlg double as positions in the tab bar. The events are worked off
  // before returning, so callers can use the page at once.
  void Waehle(int tab) const {
    e->TabBar()->setCurrentIndex(tab);
    Programm::Warte();
  }

  // The order of these members matters: dialoge is built before the program and destroyed after
  // it, so it is there for the program's whole life. The pointer e is borrowed and not deleted
  // here.
  SkriptDialoge dialoge;
  Programm p;
  CSanEingabeDlg* e = nullptr;
};

}  // namespace

TEST(Zahlenfelder, TheOptionsPages) {
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  DOptionen o;
  o.mo_Index = 1;
  o.ms_baBeibehalten = 0;
  o.ms_VertBeibehalten = 0;
  OptionenSeiten seiten;
  Optionen sheet(QStringLiteral("Optionen"));
  sheet.Daten = o;
  sheet.AddPage(seiten.ProgSan.get());
  sheet.AddPage(seiten.Kosten.get());
  sheet.AddPage(seiten.SanHeizung.get());
  sheet.show();
  // The record is turned into one string, read afresh at each call, so that a stored value shows
  // as a changed string. A number field added to one of these three pages needs its record value
  // here too, or a refused entry that was stored all the same would go unnoticed.
  auto zustand = [&] {
    const DOptionen& d = sheet.Daten;
    std::string s = Zahlen(d.mk_HeizkesselTauschen, d.mk_Zentralheizung, d.mk_AlteHeizung, d.mo_Grenze,
                           d.mo_Anzahl, d.ms_ba, d.ms_EtaV);
    for (double preis : d.mk_Preis) s += Zahlen(preis);
    return s;
  };
  auto* tabs = sheet.findChild<QTabBar*>();
  ASSERT_TRUE(tabs);

  // Each row gives a name for the trace, the control, its range and the message expected. The
  // first flag after the message marks fields that take whole numbers, the second marks ranges
  // whose lower bound lies a hair above a round number. OnKillActive is called directly, so a
  // trial needs no change of tab.
  OptProgSan& ziel = *seiten.ProgSan;
  Pruefe(
      &ziel,
      {{"Kostenlimit", OptProgSan::kGrenze, wb::kKostenlimit,
        "Das Kostenlimit muss zwischen 0 EUR und 1.000.000.000 EUR liegen."},
       {"Anzahl",
        OptProgSan::kAnzahl,
        {1, DOptionen::MaxAnzahlErgebnisse},
        "Die Zahl der besten Kombinationen muss eine ganze Zahl zwischen 1 und 25 sein.",
        true}},
      [&] { ziel.OnKillActive(); }, zustand);
  qobject_cast<QAbstractButton*>(ziel.GetDlgItem(OptProgSan::kZiel2))->click();
  Pruefe(
      &ziel,
      {{"Verbrauch", OptProgSan::kGrenze, wb::kVerbrauchsgrenze,
        "Die Grenze des Endenergiebedarfs muss zwischen 0 kWh/(m²a) und 10.000 kWh/(m²a) liegen."}},
      [&] { ziel.OnKillActive(); }, zustand);

  tabs->setCurrentIndex(1);
  // The sheet must have followed the tab bar; otherwise the trials would run on a page that is not
  // shown.
  ASSERT_EQ(sheet.GetActiveIndex(), 1);
  OptKosten& kosten = *seiten.Kosten;
  std::vector<Zahlenfeldtabelle::Feld> felder{
      {"Kessel", OptKosten::kHeizkesselTauschen, wb::kKesselkosten,
       "Der Preis für das Austauschen des Heizkessels muss zwischen 0 EUR und 100.000 EUR liegen."},
      {"Zentralheizung", OptKosten::kZentralheizung, wb::kZentralheizungProQm,
       "Der Preis einer Zentralheizung je m² muss zwischen 0 EUR/m² und 1.000 EUR/m² liegen."},
      {"Alte Heizung", OptKosten::kAlteHeizung, wb::kKesselkosten,
       "Der Preis für das Erneuern der alten Heizung muss zwischen 0 EUR und 100.000 EUR liegen."}};
  // The messages stand in the order of OptKosten::kPreisIds and are paired with the ids by
  // position in the loop below. A new price id needs its message at the same place in this list.
  const char* const preise[] = {
      "Der Preis für Gas muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen.",
      "Der Preis für Heizöl muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen.",
      "Der Preis für Holz muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen.",
      "Der Preis für Strom muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen.",
      "Der Preis für sonstige Energieträger muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen.",
      "Der Preis für Holz-Hackschnitzel muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen.",
      "Der Preis für Braunkohle muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen.",
      "Der Preis für Steinkohle muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen."};
  for (std::size_t i = 0; i < OptKosten::kPreisIds.size(); ++i)
    felder.push_back({"Energiepreis", OptKosten::kPreisIds[i], wb::kEnergiepreis, preise[i]});
  Pruefe(
      &kosten, felder, [&] { kosten.OnKillActive(); }, zustand);

  tabs->setCurrentIndex(2);
  ASSERT_EQ(sheet.GetActiveIndex(), 2);
  OptSanHeizung& heizung = *seiten.SanHeizung;
  Pruefe(
      &heizung,
      {{"Einschaltdauer", OptSanHeizung::kStunden, wb::kEinschaltdauer,
        "Die Einschaltdauer muss zwischen 0 h/a und 8.760 h/a liegen."},
       {"Verteilung", OptSanHeizung::kNutzungsgrad, wb::kProzent,
        "Der Verteilungsnutzungsgrad muss zwischen 0 % und 100 % liegen."}},
      [&] { heizung.OnKillActive(); }, zustand);
  sheet.hide();

  // The algorithm page the sheet keeps but does not show: its trials pass through a sheet of
  // their own here.
  Optionen algorithmus(QStringLiteral("Optionen"));
  // This sheet starts from the untouched o and not from sheet.Daten, which the trials above have
  // changed.
  algorithmus.Daten = o;
  algorithmus.AddPage(seiten.Algorithmus.get());
  algorithmus.show();
  OptAlgorithmus& seite = *seiten.Algorithmus;
  // The state is read from algorithmus.Daten, the record of the sheet this page belongs to;
  // zustand looks at the other sheet and would not show a change. The algorithm's index is part of
  // the string, so a trial that altered the choice would be noticed as well.
  Pruefe(
      &seite,
      {{"Versuche",
        OptAlgorithmus::kAnzahl,
        {1, 1000000},
        "Die Zahl der Versuche muss eine ganze Zahl zwischen 1 und 1.000.000 sein.",
        true}},
      [&] { seite.OnKillActive(); },
      [&] { return Zahlen(algorithmus.Daten.ma_Anzahl, algorithmus.Daten.ma_Index); });
  algorithmus.hide();
}

TEST(Zahlenfelder, TheVariantEditorsMeasurePagesAndHeatingTab) {
  ImEditor s;
  ASSERT_TRUE(s.e);
  s.Waehle(CSanEingabeDlg::Wand);
  auto* wand = s.e->BauteilSeite(CSanEingabeDlg::Wand);
  // Row 0 and the name show that the page has loaded the measure written by ImEditor. Without a
  // current measure the trials would have no record to compare.
  ASSERT_EQ(wand->AktuelleZeile(), 0);
  auto* name = qobject_cast<QLineEdit*>(wand->GetDlgItem(CBauteilSanDlg::IdName));
  ASSERT_EQ(name->text(), QStringLiteral("Dämmung"));
  // The name and the layers stand beside the numbers, so a refused entry that disturbed them would
  // also show. The measure is fetched anew each time and not kept as a reference.
  auto massnahme = [&] {
    const DSBauteilOpaque& m = s.Wand().GetMassnahme(s.e->Variante());
    return Zahlen(m.Name, m.kWert, m.Dicke, m.PreisProQm, m.Preis, m.Lebensdauer, m.Schichten);
  };
  using B = CBauteilSanDlg;
  // Leaving a field the user has typed into takes them all.
  Pruefe(
      wand,
      {{"Dicke", B::IdDicke, wb::kDickeCm, "Die Dicke muss zwischen 0 cm und 500 cm liegen."},
       {"Lebensdauer", B::IdLebensdauer, wb::kLebensdauer, "Die Lebensdauer muss zwischen 0 a und 100 a liegen."},
       {"Flächenpreis", B::IdFlaechenpreis, wb::kFlaechenpreis,
        "Der Flächenpreis muss zwischen 0 EUR/m² und 100.000 EUR/m² liegen."},
       {"U-Wert", B::IdUWert, kUWertMassnahme, "Der U-Wert muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen.", false,
        true},
       {"µ", B::IdMu, wb::kMu, "Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen."}},
      [](QLineEdit& e) { emit e.editingFinished(); }, massnahme);

  s.Waehle(CSanEingabeDlg::Fenster);
  CFensterSanDlg* fenster = s.e->FensterSeite();
  // The state compared here is the page's own members and not the measure in the working copy,
  // because UpdateData(true) moves the texts into those members.
  auto felder = [&] {
    const CFensterSanDlg& f = *fenster;
    return Zahlen(f.GWert, f.UGlas, f.URahmen, f.Lebensdauer, f.Flaechenpreis, f.Rahmenanteil, f.Preisfix);
  };
  using F = CFensterSanDlg;
  // What the page reads goes to the catalogue by "&Nach DB...", which reads it first.
  Pruefe(
      fenster,
      {{"g", F::IdGWert, wb::kGWertProzent, "Der g-Wert muss zwischen 0 % und 100 % liegen."},
       {"U Glas", F::IdUGlas, wb::kUWert,
        "Der U-Wert der Verglasung muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen."},
       {"U Rahmen", F::IdURahmen, wb::kUWert,
        "Der U-Wert des Rahmens muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen."},
       {"Lebensdauer", F::IdLebensdauer, wb::kLebensdauer, "Die Lebensdauer muss zwischen 0 a und 100 a liegen."},
       {"Flächenpreis", F::IdFlaechenpreis, wb::kFlaechenpreis,
        "Der Flächenpreis muss zwischen 0 EUR/m² und 100.000 EUR/m² liegen."},
       {"Rahmenanteil", F::IdRahmenanteil, wb::kRahmenanteilProzent,
        "Der Rahmenanteil muss zwischen 0 % und 100 % liegen."},
       {"Grundpreis", F::IdPreisfix, wb::kPreis, "Der Festpreis muss zwischen 0 EUR und 10.000.000 EUR liegen."}},
      [&] { fenster->UpdateData(true); }, felder);

  s.Waehle(CSanEingabeDlg::Heizung);
  CHeizungSanDlg* heizung = s.e->HeizungSeite();
  // A disabled Qt widget takes no keyboard input, so on a disabled page the trials would prove
  // nothing.
  ASSERT_TRUE(heizung->isEnabled());
  // StoreHeizung writes into the heating of the edited variant, so the state is read from the
  // working copy and not from the page. The variant's number is also its place in the heating
  // list.
  auto kessel = [&] {
    const DHeizung& h = *s.e->Arbeitskopie().Heizungen[s.e->Variante()];
    return Zahlen(h.Preis, h.Lebensdauer, h.Leistung, h.Einschaltdauer, h.Abgasverlust, h.Strahlungsverlust,
                  h.Bereitschaftsverlust, h.Verteilungsnutzungsgrad);
  };
  Pruefe(
      heizung,
      {{"Preis", CHeizungSanDlg::IdPreis, wb::kPreis, "Der Preis muss zwischen 0 EUR und 10.000.000 EUR liegen."},
       {"Lebensdauer", CHeizungSanDlg::IdLebensdauer, wb::kLebensdauer,
        "Die Lebensdauer muss zwischen 0 a und 100 a liegen."},
       {"Leistung",
        CHeizungSanDlg::IdLeistung,
        {kKesselleistungMin, kKesselleistungMax},
        "Die Kessel-Nennleistung muss zwischen 1 kW und 10.000 kW liegen."},
       {"Einschaltdauer", CHeizungSanDlg::IdEinschaltdauer, wb::kEinschaltdauer,
        "Die Einschaltdauer muss zwischen 0 h/a und 8.760 h/a liegen."},
       {"Abgas", CHeizungSanDlg::IdAbgasverlust, wb::kProzent,
        "Der Abgasverlust muss zwischen 0 % und 100 % liegen."},
       {"Strahlung", CHeizungSanDlg::IdStrahlungsverlust, wb::kProzent,
        "Der Strahlungsverlust muss zwischen 0 % und 100 % liegen."},
       {"Bereitschaft", CHeizungSanDlg::IdBereitschaftsverlust, wb::kProzent,
        "Der Bereitschaftsverlust muss zwischen 0 % und 100 % liegen."},
       // 1 % or less brings no heat into the rooms, a message of its own.
       {"Verteilung",
        CHeizungSanDlg::IdVerteilungsnutzungsgrad,
        {std::nextafter(1.0, 2.0), 100.0},
        "Der Verteilungsnutzungsgrad muss zwischen 0 % und 100 % liegen.",
        false,
        true}},
      [&] { heizung->StoreHeizung(); }, kessel);
  // The annual efficiency typed over the computed one stands for the losses (which it clears).
  Pruefe(
      heizung,
      {{"Jahresnutzungsgrad",
        CHeizungSanDlg::IdKesselnutzungsgrad,
        {std::nextafter(0.0, 1.0), wb::kKesselnutzungsgradProzent.max},
        "Der Kesselnutzungsgrad muss zwischen 0 % und 120 % liegen.",
        false,
        true}},
      [&] { heizung->StoreHeizung(); },
      [&] {
        // The typed efficiency is added to the string of kessel, so the comparison covers both
        // sides of the exchange: the efficiency itself and the losses it replaces.
        const DHeizung& h = *s.e->Arbeitskopie().Heizungen[s.e->Variante()];
        return kessel() + Zahlen(h.Kesselnutzungsgrad);
      });
}

// The options' prices and costs are checked as the user leaves each field with Tab, not only
// when the page is left.
TEST(Zahlenfelder, APriceOfTheOptionsIsCheckedAsItsFieldIsLeft) {
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  // The wrong texts cover different ways to fail: above the range (11 with a limit of 10, 200000
  // with a limit of 100.000), below it (-0,1 and -1), empty, and no number at all (abc).
  const struct {
    int id;
    const char* falsch;
    const char* meldung;
  } faelle[] = {
      {OptKosten::kPreisIds[0], "11", "Der Preis für Gas muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen."},
      {OptKosten::kPreisIds[3], "-0,1", "Der Preis für Strom muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen."},
      {OptKosten::kPreisIds[7], "", "Der Preis für Steinkohle muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen."},
      {OptKosten::kHeizkesselTauschen, "200000",
       "Der Preis für das Austauschen des Heizkessels muss zwischen 0 EUR und 100.000 EUR liegen."},
      {OptKosten::kZentralheizung, "abc",
       "Der Preis einer Zentralheizung je m² muss zwischen 0 EUR/m² und 1.000 EUR/m² liegen."},
      {OptKosten::kAlteHeizung, "-1",
       "Der Preis für das Erneuern der alten Heizung muss zwischen 0 EUR und 100.000 EUR liegen."}};
  DOptionen o;
  o.SetVorgaben();
  OptionenSeiten seiten;
  Optionen sheet(QStringLiteral("Optionen"));
  sheet.Daten = o;
  sheet.AddPage(seiten.ProgSan.get());
  sheet.AddPage(seiten.Kosten.get());
  sheet.show();
  // The cost page was added second, after the goal page, and so stands at tab 1.
  sheet.findChild<QTabBar*>()->setCurrentIndex(1);
  ASSERT_EQ(sheet.GetActiveIndex(), 1);
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.id) + " <- " + f.falsch);
    PruefeTabAusFalschem(qobject_cast<QLineEdit*>(FindControl(seiten.Kosten.get(), f.id)),
                         QString::fromUtf8(f.falsch), f.meldung);
  }
  sheet.hide();
}

// A price no field takes any more may still come from a file: the results page shows no figure
// resting on it, and a long text in its figure labels elides instead of widening the editor
// beyond the screen.
TEST(Zahlenfelder, AHugeCostElidesOnTheResultsPage) {
  ImEditor s;
  ASSERT_TRUE(s.e);
  s.Waehle(CSanEingabeDlg::Berechnung);
  CSanBerechnungDlg* b = s.e->BerechnungSeite();
  // Both widths are taken with the results page already chosen but before the huge price is set,
  // so a later difference comes from the figures and not from the change of tab.
  const int breite = s.e->minimumSizeHint().width();
  const int fenster = s.e->width();
  // The price is finite but close to the largest double, about 1.8e308: adding it to itself
  // already gives infinity. It is written directly into the measure because the price field would
  // refuse it.
  s.Wand().GetMassnahme(s.e->Variante()).Preis = 1e308;
  b->Berechne();
  Programm::Warte();
  auto* gesamt = qobject_cast<CZahlLabel*>(b->GetDlgItem(CSanBerechnungDlg::IdGesamt));
  ASSERT_TRUE(gesamt);
  // Written out in full, 1e308 has 309 digits, so a text of fewer than 20 characters shows that
  // the sum was not printed that way.
  EXPECT_LT(gesamt->text().size(), 20) << gesamt->text().toStdString();
  // Since the page itself yields a short text, the label is given 320 digits by hand to test the
  // eliding separately from the calculation.
  gesamt->setText(QString(320, QLatin1Char('9')));
  Programm::Warte();
  EXPECT_TRUE(gesamt->Gekuerzt());
  // The minimum width may shrink, since a label can now hold a shorter text, but it must not grow.
  // The actual width of the editor has to stay exactly the same.
  EXPECT_LE(s.e->minimumSizeHint().width(), breite);
  EXPECT_EQ(s.e->width(), fenster);
}

// Leaving a field checks that field alone: a value out of range stored in another field of the
// page (from a file) is not named each time the user leaves a field, and what was typed is
// taken.
TEST(Zahlenfelder, LeavingAFieldOfAVariantTabChecksThatFieldAlone) {
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  ImEditor s;
  ASSERT_TRUE(s.e);
  const int v = s.e->Variante();
  // One value out of range is planted for each of the three tabs, before a tab is chosen: a
  // lifetime of 500 a with a limit of 100, a g-value of 1.5, which is 150 %, and a price of 2e7
  // with a limit of 10.000.000. None of these fields is typed into below.
  s.Wand().GetMassnahme(v).Lebensdauer = 500;
  s.e->Arbeitskopie().Fenster[0]->Massnahmen[v]->gWert = 1.5;
  DHeizung& h = *s.e->Arbeitskopie().Heizungen[v];
  h.Preis = 2e7;
  const struct {
    const char* name;
    int tab;
    int id;
    const char* text;
    // A function and not a value, because it has to be read after the typing. For the wall it
    // looks into the measure, which is written as the field is left; for window and heating it
    // looks at the page's members.
    std::function<double()> wert;
    double erwartet;
  } faelle[] = {
      {"Wand Flächenpreis", CSanEingabeDlg::Wand, CBauteilSanDlg::IdFlaechenpreis, "55",
       [&] { return s.Wand().GetMassnahme(v).PreisProQm; }, 55},
      {"Wand U-Wert", CSanEingabeDlg::Wand, CBauteilSanDlg::IdUWert, "0,25",
       [&] { return s.Wand().GetMassnahme(v).kWert; }, 0.25},
      {"Fenster U Glas", CSanEingabeDlg::Fenster, CFensterSanDlg::IdUGlas, "0,8",
       [&] { return s.e->FensterSeite()->UGlas; }, 0.8},
      {"Heizung Lebensdauer", CSanEingabeDlg::Heizung, CHeizungSanDlg::IdLebensdauer, "25",
       [&] { return s.e->HeizungSeite()->Lebensdauer; }, 25},
      {"Heizung Einschaltdauer", CSanEingabeDlg::Heizung, CHeizungSanDlg::IdEinschaltdauer, "1800",
       [&] { return s.e->HeizungSeite()->Einschaltdauer; }, 1800},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s.Waehle(f.tab);
    // An empty list means that leaving the field brought up no message, not even about the value
    // planted on the same page.
    EXPECT_EQ(
        TippeUndTab(qobject_cast<QLineEdit*>(s.e->Seite(f.tab)->GetDlgItem(f.id)), QString::fromUtf8(f.text)),
        std::vector<std::string>{});
    // The typed values differ from those ImEditor set, for instance 55 against 40 and 0,25 against
    // 0.3 on the wall, so an entry that was dropped would fail here.
    EXPECT_DOUBLE_EQ(f.wert(), f.erwartet);
  }
  // The heating's stored price is still refused where the tab takes the heating.
  Zahlenfeldtabelle::Zaehler meldungen;
  // Storing checks the whole page, unlike leaving a field, so the planted price now makes it
  // return false with exactly one message.
  EXPECT_FALSE(s.e->HeizungSeite()->StoreHeizung());
  EXPECT_EQ(meldungen.texte.size(), 1u);
  // The refusal leaves the record as it was: the price is neither cut to the limit nor cleared.
  EXPECT_EQ(h.Preis, 2e7);
}

// The cost page: a stored gas price of 11 EUR/kWh is not named when the user types another
// price; typed out of range, a price is still refused with its own message.
TEST(Zahlenfelder, LeavingAPriceOfTheCostPageChecksThatPriceAlone) {
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  DOptionen o;
  o.SetVorgaben();
  // The energy constants of DHeizung index the stored prices, the page's prices and the control
  // ids alike. The value must be set before o is handed to the sheet.
  o.mk_Preis[DHeizung::kGas] = 11;
  OptionenSeiten seiten;
  Optionen sheet(QStringLiteral("Optionen"));
  sheet.Daten = o;
  sheet.AddPage(seiten.ProgSan.get());
  sheet.AddPage(seiten.Kosten.get());
  sheet.show();
  sheet.findChild<QTabBar*>()->setCurrentIndex(1);
  ASSERT_EQ(sheet.GetActiveIndex(), 1);
  OptKosten& kosten = *seiten.Kosten;
  const auto feld = [&](int id) { return qobject_cast<QLineEdit*>(FindControl(&kosten, id)); };
  // An empty list stands for a price that is taken silently. The last case is refused because 12
  // lies above the limit of 10, and its single message must name heating oil and not the stored
  // gas price.
  const struct {
    int id;
    const char* text;
    std::vector<std::string> meldungen;
  } faelle[] = {
      {OptKosten::kPreisIds[DHeizung::kStrom], "0,3", {}},
      {OptKosten::kHeizkesselTauschen, "6000", {}},
      {OptKosten::kPreisIds[DHeizung::kOel],
       "12",
       {"Der Preis für Heizöl muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen."}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(TippeUndTab(feld(f.id), QString::fromUtf8(f.text)), f.meldungen);
  }
  // The two accepted entries have arrived in the page's members, and the gas price still holds its
  // 11: checking its neighbours has neither corrected nor reset it.
  EXPECT_DOUBLE_EQ(kosten.Preis[DHeizung::kStrom], 0.3);
  EXPECT_DOUBLE_EQ(kosten.HeizkesselTauschen, 6000);
  EXPECT_DOUBLE_EQ(kosten.Preis[DHeizung::kGas], 11);
  sheet.hide();
}
