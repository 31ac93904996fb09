/*
 * Drives the options sheet through its widgets and checks what reaches its working copy, Daten.
 * Most tests show the sheet modeless, type into the active page and turn the tab: leaving a page
 * or pressing OK checks its fields and stores them in Daten, while a refused value keeps the page.
 * The last two tests run the real command on a started program, where the sheet is modal, and
 * follow the confirmed copy into the program's options, the profile and the document's modified
 * mark. Each dialog is announced to SkriptDialoge before the step that raises it.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "AppFixture.h"
#include "app/OptKosten.h"
#include "app/OptProgSan.h"
#include "app/OptSanHeizung.h"
#include "app/Optionen.h"
#include "app/OptionenSeiten.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Felder.h"
#include "platform/gui/Fenster.h"

namespace {

// The sheet as the options command builds it, shown without its modal loop.
struct Blatt {
  // The order of the AddPage calls fixes the page indexes the tests use: 0 targets, 1 prices, 2
  // heating. Daten is filled before show(), so the first page comes up with the test's values.
  explicit Blatt(const DOptionen& optionen) : sheet(QStringLiteral("Optionen")) {
    // The tests type and compare numbers with a decimal comma, such as "0,031", so the number
    // style is fixed here and does not depend on the machine.
    SetBenutzerZahlenstil(Zahlenstil::Deutsch());
    sheet.Daten = optionen;
    sheet.AddPage(seiten.ProgSan.get());
    sheet.AddPage(seiten.Kosten.get());
    sheet.AddPage(seiten.SanHeizung.get());
    sheet.show();
  }
  // Searches the active page only, so a test must turn to a page before it reads or sets that
  // page's fields.
  QWidget* Feld(int id) const { return sheet.GetActivePage()->GetDlgItem(id); }
  // The leading :: reaches the free helper; a plain Text would find this member instead.
  QString Text(int id) const { return ::Text(*sheet.GetActivePage(), id); }
  void Setze(int id, const QString& text) { SetFensterText(Feld(id), text); }
  void Klicke(int id) const { Klick(*sheet.GetActivePage(), id); }
  // OK, Cancel and Vorgabe belong to the sheet and not to a page, so they are looked up on the
  // sheet itself.
  void KlickeBlatt(int id) const { qobject_cast<QAbstractButton*>(sheet.GetDlgItem(id))->click(); }
  QTabBar* Reiter() const { return sheet.findChild<QTabBar*>(); }

  // Members are destroyed in reverse order, so the sheet goes before the pages whose raw pointers
  // it was given. Keep seiten declared first.
  OptionenSeiten seiten;
  Optionen sheet;
};

}  // namespace

TEST(Optionsblatt, ThreePagesInOrderAndTheirValuesFromTheCopy) {
  DOptionen o;
  o.mk_Preis[7] = 0.031;
  o.mk_Zentralheizung = 55;
  o.mo_Anzahl = 4;
  Blatt b(o);
  ASSERT_EQ(b.sheet.GetPageCount(), 3);
  EXPECT_EQ(b.sheet.windowTitle(), QStringLiteral("Optionen"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.Reiter()->tabText(i), (QStringList{"Optimierung", "Kosten", "Sanierung"}[i]));
  }
  EXPECT_EQ(b.sheet.GetActiveIndex(), 0);
  EXPECT_EQ(b.Text(OptProgSan::kAnzahl), QStringLiteral("4"));
  // "&Vorgabe" stands left of OK.
  QWidget* vorgabe = b.sheet.GetDlgItem(Optionen::kVorgabeId);
  QWidget* ok = b.sheet.GetDlgItem(IDOK);
  ASSERT_TRUE(vorgabe && ok);
  EXPECT_EQ(GetFensterText(vorgabe), QStringLiteral("&Vorgabe"));
  EXPECT_LT(vorgabe->geometry().right(), ok->geometry().left());
  EXPECT_EQ(vorgabe->geometry().top(), ok->geometry().top());

  b.Reiter()->setCurrentIndex(1);
  EXPECT_EQ(b.sheet.GetActiveIndex(), 1);
  // The field ids do not run in step with the price indexes: 1257 is mk_Preis[0], 1258 is [1], but
  // 1263 is [5] and 1266 is [7].
  EXPECT_EQ(b.Text(1266), QStringLiteral("0,031"));
  EXPECT_EQ(b.Text(OptKosten::kZentralheizung), QStringLiteral("55"));
  b.Setze(1257, QStringLiteral("0,05"));
  b.Setze(OptKosten::kAlteHeizung, QStringLiteral("3000"));
  b.KlickeBlatt(IDOK);
  EXPECT_EQ(b.sheet.result(), IDOK);
  EXPECT_EQ(b.sheet.Daten.mk_Preis[0], 0.05);
  EXPECT_EQ(b.sheet.Daten.mk_AlteHeizung, 3000);
  // A price nobody touched must survive the way into the field and back exactly: 0.031 is shown as
  // "0,031" and read as 0.031 again.
  EXPECT_EQ(b.sheet.Daten.mk_Preis[7], 0.031);
}

TEST(Optionsblatt, APriceAboveTenKeepsThePageUntilItIsCorrected) {
  SkriptDialoge dialoge;
  Blatt b{DOptionen()};
  b.Reiter()->setCurrentIndex(1);
  b.Setze(1263, QStringLiteral("11"));
  const QString meldung =
      QStringLiteral("Der Preis für Holz-Hackschnitzel muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen.");
  dialoge.Erwarte(meldung);
  // The tab bar has already moved to 2 when the page refuses to be left, so both the sheet's index
  // and the tab bar's have to be back at 1.
  b.Reiter()->setCurrentIndex(2);
  EXPECT_EQ(b.sheet.GetActiveIndex(), 1);
  EXPECT_EQ(b.Reiter()->currentIndex(), 1);
  // The wrong value is still in the field, so OK brings the same message a second time and the
  // sheet stays open.
  dialoge.Erwarte(meldung);
  b.KlickeBlatt(IDOK);
  EXPECT_TRUE(b.sheet.isVisible());

  b.Setze(1263, QStringLiteral("1"));
  b.Reiter()->setCurrentIndex(2);
  EXPECT_EQ(b.sheet.GetActiveIndex(), 2);
  EXPECT_EQ(b.sheet.Daten.mk_Preis[5], 1);
}

TEST(Optionsblatt, TheLimitFollowsTheTarget) {
  SkriptDialoge dialoge;
  DOptionen o;
  o.mo_Index = 0;
  o.mo_Grenze = 750;
  Blatt b(o);
  // isHidden() asks about the field's own state, whereas isVisible() would also depend on its
  // parents being shown.
  const auto sichtbar = [&](int id) { return !b.Feld(id)->isHidden() && b.Feld(id)->isEnabled(); };
  for (int id : {OptProgSan::kGrenzeText, OptProgSan::kGrenze, OptProgSan::kGrenzeEinheit})
    EXPECT_FALSE(sichtbar(id));

  b.Klicke(OptProgSan::kZiel2);
  for (int id : {OptProgSan::kGrenzeText, OptProgSan::kGrenze, OptProgSan::kGrenzeEinheit})
    EXPECT_TRUE(sichtbar(id));
  EXPECT_EQ(b.Text(OptProgSan::kGrenzeText), QStringLiteral("&Verbrauch:"));
  EXPECT_EQ(b.Text(OptProgSan::kGrenzeEinheit), QStringLiteral("kWh/(m²a)"));
  // Choosing a target changes the label and the unit but not the number: the 750 from Daten,
  // hidden until now, appears unconverted.
  EXPECT_EQ(b.Text(OptProgSan::kGrenze), QStringLiteral("750"));
  b.Klicke(OptProgSan::kZiel1);
  EXPECT_EQ(b.Text(OptProgSan::kGrenzeText), QStringLiteral("K&ostenlimit:"));
  EXPECT_EQ(b.Text(OptProgSan::kGrenzeEinheit), QStringLiteral("EUR"));
  EXPECT_EQ(b.sheet.Daten.mo_Index, 0);  // read when the page is left

  b.Setze(OptProgSan::kGrenze, QStringLiteral("12500,5"));
  // 26 is just above the upper limit. The refusal holds the whole page back; 25, the limit itself,
  // is then accepted and target, limit and count arrive in Daten together.
  b.Setze(OptProgSan::kAnzahl, QStringLiteral("26"));
  dialoge.Erwarte(
      QStringLiteral("Die Zahl der besten Kombinationen muss eine ganze Zahl zwischen 1 und 25 sein."));
  b.Reiter()->setCurrentIndex(1);
  EXPECT_EQ(b.sheet.GetActiveIndex(), 0);
  b.Setze(OptProgSan::kAnzahl, QStringLiteral("25"));
  b.Reiter()->setCurrentIndex(1);
  EXPECT_EQ(b.sheet.Daten.mo_Index, 1);
  EXPECT_EQ(b.sheet.Daten.mo_Grenze, 12500.5);
  EXPECT_EQ(b.sheet.Daten.mo_Anzahl, 25);

  // Coming back shows the stored target with its limit.
  b.Reiter()->setCurrentIndex(0);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(b.Feld(OptProgSan::kZiel1))->isChecked());
  EXPECT_TRUE(sichtbar(OptProgSan::kGrenze));
}

// While a "kept" box is checked, its fields show the existing heating and are locked; the options'
// own values, deliberately different here, must not appear.
TEST(Optionsblatt, RenovationPageShowsTheExistingHeatingWhileKept) {
  SkriptDialoge dialoge;
  DHeizung bestand;
  bestand.Brennstoff = DHeizung::kStrom;
  bestand.Einschaltdauer = 5000;
  bestand.Verteilung = "Blockheizung (Wärmeerzeugung für mehrere Gebäude)";
  bestand.Verteilungsnutzungsgrad = 0.93;
  DOptionen o;  // all three kept
  o.ms_Brennstoff = 1;
  o.ms_ba = 6000;
  o.ms_Vert = "eigene";
  o.ms_EtaV = 0.9;
  Blatt b(o);
  // Set before the page is turned to, because the page has to show the existing heating's values
  // as soon as it is active.
  b.seiten.SanHeizung->Bestand = [&bestand] { return &bestand; };
  b.Reiter()->setCurrentIndex(2);
  auto* brennstoff = qobject_cast<QComboBox*>(b.Feld(OptSanHeizung::kBrennstoff));
  EXPECT_EQ(brennstoff->currentText(), QStringLiteral("Strom"));
  EXPECT_EQ(b.Text(OptSanHeizung::kStunden), QStringLiteral("5000"));
  EXPECT_EQ(b.Text(OptSanHeizung::kVerteilung), QString::fromStdString(bestand.Verteilung));
  // The efficiency is a fraction in the data and a percentage in the field: 0.93 is shown as "93",
  // and "96" is stored as 0.96 further down.
  EXPECT_EQ(b.Text(OptSanHeizung::kNutzungsgrad), QStringLiteral("93"));
  for (int id : {OptSanHeizung::kBrennstoff, OptSanHeizung::kStunden, OptSanHeizung::kVerteilung,
                 OptSanHeizung::kNutzungsgrad}) {
    EXPECT_FALSE(b.Feld(id)->isEnabled()) << id;
  }

  // Unchecked: the options' own values are entered; checked again: the existing ones return.
  b.Klicke(OptSanHeizung::kStundenBestand);
  EXPECT_TRUE(b.Feld(OptSanHeizung::kStunden)->isEnabled());
  b.Setze(OptSanHeizung::kStunden, QStringLiteral("4000"));
  b.Klicke(OptSanHeizung::kVerteilungBestand);
  auto* verteilung = qobject_cast<QComboBox*>(b.Feld(OptSanHeizung::kVerteilung));
  verteilung->setCurrentIndex(2);
  // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
  // emits it. The page answers by entering the efficiency that goes with the chosen distribution,
  // here 96.
  emit verteilung->activated(2);
  EXPECT_EQ(b.Text(OptSanHeizung::kNutzungsgrad), QStringLiteral("96"));
  b.Klicke(OptSanHeizung::kBrennstoffBestand);
  // The second click checks the box again, so the list returns to the existing fuel and is locked.
  b.Klicke(OptSanHeizung::kBrennstoffBestand);
  EXPECT_EQ(brennstoff->currentIndex(), 3);
  EXPECT_FALSE(brennstoff->isEnabled());

  b.KlickeBlatt(IDOK);
  const DOptionen& d = b.sheet.Daten;
  EXPECT_EQ(d.ms_BrennstoffBeibehalten, 1);
  // A kept fuel is stored as well: the list stands on row 3 for Strom, which replaces the 1 the
  // options began with.
  EXPECT_EQ(d.ms_Brennstoff, 3);
  EXPECT_EQ(d.ms_baBeibehalten, 0);
  EXPECT_EQ(d.ms_ba, 4000);
  EXPECT_EQ(d.ms_VertBeibehalten, 0);
  EXPECT_EQ(d.ms_Vert, "Zentralheizung (Wärmeerzeugung im Gebäude)");
  EXPECT_DOUBLE_EQ(d.ms_EtaV, 0.96);
}

// The list has no row for this fuel and stands at -1. That must not be stored as an index, so
// ms_Brennstoff keeps its 2.
TEST(Optionsblatt, AnExistingFuelTheListDoesNotNameKeepsTheStoredFuel) {
  SkriptDialoge dialoge;
  DHeizung bestand;
  bestand.Brennstoff = DHeizung::kBraunkohle;  // Braunkohle
  DOptionen o;
  o.ms_Brennstoff = 2;
  Blatt b(o);
  b.seiten.SanHeizung->Bestand = [&bestand] { return &bestand; };
  b.Reiter()->setCurrentIndex(2);
  EXPECT_EQ(qobject_cast<QComboBox*>(b.Feld(OptSanHeizung::kBrennstoff))->currentIndex(), -1);
  // A text typed by hand keeps the efficiency.
  b.Klicke(OptSanHeizung::kVerteilungBestand);
  // The efficiency is entered before the distribution so that the test would notice if the typed
  // text replaced the 91, as choosing a row of the list does.
  b.Setze(OptSanHeizung::kNutzungsgrad, QStringLiteral("91"));
  b.Setze(OptSanHeizung::kVerteilung, QStringLiteral("Fernwärme"));
  b.KlickeBlatt(IDOK);
  EXPECT_EQ(b.sheet.Daten.ms_Brennstoff, 2);
  EXPECT_EQ(b.sheet.Daten.ms_Vert, "Fernwärme");
  EXPECT_DOUBLE_EQ(b.sheet.Daten.ms_EtaV, 0.91);
}

TEST(Optionsblatt, VorgabeResetsTheCopyAndReloadsTheActivePage) {
  SkriptDialoge dialoge;
  DOptionen o;
  o.mk_Preis[0] = 0.5;
  o.mo_Anzahl = 7;
  o.ma_Index = 2;
  Blatt b(o);
  b.Reiter()->setCurrentIndex(1);
  EXPECT_EQ(b.Text(1257), QStringLiteral("0,5"));
  // Nein must leave the copy and the field alone; only after Ja does the price fall from 0,5 to
  // 0,065.
  dialoge.Erwarte(Optionen::TextVorgabe(), Antwort::Nein);
  b.KlickeBlatt(Optionen::kVorgabeId);
  EXPECT_EQ(b.Text(1257), QStringLiteral("0,5"));
  EXPECT_EQ(dialoge.gezeigt.back().vorgabe, Antwort::Nein);  // Enter resets nothing
  dialoge.Erwarte(Optionen::TextVorgabe(), Antwort::Ja);
  b.KlickeBlatt(Optionen::kVorgabeId);
  EXPECT_EQ(dialoge.gezeigt.back().symbol, Symbol::Frage);
  EXPECT_EQ(b.Text(1257), QStringLiteral("0,065"));
  // The reset covers the whole copy, not just the active page: the count goes from 7 to 1, and the
  // first page shows it when it is opened again.
  EXPECT_EQ(b.sheet.Daten.mo_Anzahl, 1);
  b.Reiter()->setCurrentIndex(0);
  EXPECT_EQ(b.Text(OptProgSan::kAnzahl), QStringLiteral("1"));
}

TEST(Optionsblatt, TheCommandCopiesBackAfterOkAndSavesOnlyWhenAsked) {
  for (Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
    SkriptDialoge dialoge;
    Programm p;
    ASSERT_TRUE(p.Start());
    SetBenutzerZahlenstil(Zahlenstil::Deutsch());
    CMainFrame* f = p.Rahmen();
    DOptionen optionen = f->GetProgrammoptionen();
    // Values no page shows. They prove that copying the sheet's data back does not reset what the
    // user cannot edit there.
    optionen.ma_Index = 2;
    optionen.ma_Anzahl = 9;
    f->SetProgrammoptionen(optionen);
    // The command returns only after the modal sheet has closed, so the clicks are queued first
    // and run inside the sheet's own event loop.
    QTimer::singleShot(0, [] {
      auto* sheet = qobject_cast<Optionen*>(QApplication::activeModalWidget());
      ASSERT_TRUE(sheet);
      sheet->SetActivePage(1);
      SetFensterText(sheet->GetActivePage()->GetDlgItem(1258), QStringLiteral("0,06"));
      qobject_cast<QAbstractButton*>(sheet->GetDlgItem(IDOK))->click();
    });
    dialoge.Erwarte(OptionenSeiten::TextAlsStandard(), antwort);
    EXPECT_TRUE(p.app->Router().Ausfuehren(Befehl::Optionen));
    EXPECT_EQ(f->GetProgrammoptionen().mk_Preis[1], 0.06);
    EXPECT_EQ(f->GetProgrammoptionen().ma_Index, 2);  // no page edits the algorithm
    EXPECT_EQ(f->GetProgrammoptionen().ma_Anzahl, 9);
    // The document stores them: changed, it is modified, whatever the answer.
    EXPECT_TRUE(p.Doc()->IsModified());
    // Read afresh from the profile, since the frame's options hold 0.06 after either answer. With
    // Nein the profile still gives 0.058.
    DOptionen gespeichert;
    gespeichert.LoadFromRegistry(p.app->GetProfil());
    EXPECT_EQ(gespeichert.mk_Preis[1], antwort == Antwort::Ja ? 0.06 : 0.058);

    // Vorgabe, then Cancel: the program's options stay.
    QTimer::singleShot(0, [] {
      auto* sheet = qobject_cast<Optionen*>(QApplication::activeModalWidget());
      ASSERT_TRUE(sheet);
      EXPECT_EQ(sheet->GetActiveIndex(), 0);  // every run starts on the first page
      qobject_cast<QAbstractButton*>(sheet->GetDlgItem(Optionen::kVorgabeId))->click();
      // Vorgabe has reset only the sheet's copy, and Cancel discards it. The standard question is
      // not announced, as it belongs to OK.
      qobject_cast<QAbstractButton*>(sheet->GetDlgItem(IDCANCEL))->click();
    });
    dialoge.Erwarte(Optionen::TextVorgabe(), Antwort::Ja);
    p.app->Router().Ausfuehren(Befehl::Optionen);
    EXPECT_EQ(f->GetProgrammoptionen().mk_Preis[1], 0.06);
    EXPECT_EQ(f->GetProgrammoptionen().ma_Index, 2);
  }
}

// Options changed for the project only, then Datei > Neu: the save question comes, and
// "Abbrechen" keeps the project's options. A sheet confirmed without a change, or cancelled,
// changes nothing of the document.
TEST(Optionsblatt, ChangedOptionsAreAChangeOfTheDocument) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  CMainFrame* f = p.Rahmen();
  // Queues one run of the sheet and must be called before the command. The price and the button
  // are captured by value because the timer fires after this lambda has returned; an empty price
  // leaves the field as it is.
  const auto blatt = [](const QString& preis, int knopf) {
    QTimer::singleShot(0, [preis, knopf] {
      auto* sheet = qobject_cast<Optionen*>(QApplication::activeModalWidget());
      ASSERT_TRUE(sheet);
      sheet->SetActivePage(1);
      if (!preis.isEmpty()) SetFensterText(sheet->GetActivePage()->GetDlgItem(1258), preis);
      qobject_cast<QAbstractButton*>(sheet->GetDlgItem(knopf))->click();
    });
  };
  blatt(QString(), IDOK);
  // OK asks about the standard even when nothing was changed, but the document must stay
  // unmodified.
  dialoge.Erwarte(OptionenSeiten::TextAlsStandard(), Antwort::Nein);
  p.app->Router().Ausfuehren(Befehl::Optionen);
  EXPECT_FALSE(p.Doc()->IsModified());
  blatt(QStringLiteral("0,07"), IDCANCEL);
  p.app->Router().Ausfuehren(Befehl::Optionen);
  EXPECT_FALSE(p.Doc()->IsModified());

  blatt(QStringLiteral("0,07"), IDOK);
  dialoge.Erwarte(OptionenSeiten::TextAlsStandard(), Antwort::Nein);
  p.app->Router().Ausfuehren(Befehl::Optionen);
  ASSERT_EQ(f->GetProgrammoptionen().mk_Preis[1], 0.07);
  EXPECT_TRUE(p.Doc()->IsModified());
  dialoge.Erwarte(CZAVIDoc::TextFrageSpeichern(p.Doc()->GetTitle()), Antwort::Abbrechen);
  p.app->Router().Ausfuehren(Befehl::DateiNeu);
  // Stops the test here if no question came, because back() on an empty list is undefined.
  ASSERT_FALSE(dialoge.gezeigt.empty());
  EXPECT_EQ(dialoge.gezeigt.back().text, CZAVIDoc::TextFrageSpeichern(p.Doc()->GetTitle()));
  EXPECT_EQ(f->GetProgrammoptionen().mk_Preis[1], 0.07);
}
