/*
 * Drives the project page and the postal code dialog as a user would: set fields, click a button,
 * then look at the building, the document's modified flag and the emitted signals. Showing the
 * page copies the building into the controls; Weiter and Zurück check the input, write it back and
 * emit their signal, while a failed check shows a message and leaves everything as it was.
 * Expected message boxes are announced to SkriptDialoge before the action that raises them. The
 * dialog is tested both through the page, where it runs modally, and alone with a small table of
 * its own.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "AppFixture.h"
#include "app/CKlimaregionDlg.h"
#include "app/CProjektDlg.h"
#include "app/FensterUmgebung.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Felder.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Zahlenfeldtabelle.h"
#include "platform/gui/Zeichenschutz.h"

namespace {

// A started program with its project page shown for the document's building.
struct Projektseite {
  // The parameter is unused; it obliges the caller to have a SkriptDialoge before the program
  // starts. EXPECT is used because ASSERT returns from the function, which a constructor does not
  // allow.
  explicit Projektseite(SkriptDialoge&) {
    EXPECT_TRUE(p.Start());
    seite = std::make_unique<CProjektDlg>(p.Rahmen());
    seite->Create();
  }
  // Hides first because show() on a visible widget sends no show event, and the page takes over
  // the building's values when it is shown. Call it after changing the building directly.
  void Zeige() {
    seite->hide();
    seite->show();
  }
  // The leading :: is needed: inside the class, the plain name would find this method and not the
  // helper.
  QString Text(int id) const { return ::Text(*seite, id); }
  void Setze(int id, const QString& text) { SetFensterText(seite->GetDlgItem(id), text); }
  QComboBox* Combo(int id) const { return qobject_cast<QComboBox*>(seite->GetDlgItem(id)); }
  void Klicke(int id) { Klick(*seite, id); }

  // Declared before the page on purpose. Members are destroyed in reverse order, so the page goes
  // while the frame it was built on still exists.
  Programm p;
  std::unique_ptr<CProjektDlg> seite;
};

}  // namespace

TEST(Projektseite, ReferenceClimateShowsAsEntryZeroAndWeiterLoadsTheChosenRegion) {
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  Haus& haus = *s.p.Gebaeude();
  // The reference climate is region 13 in the building but entry 0 in the list. Regions 1 to 12
  // have their own number as entry, which makes 13 entries; the choice of entry 5 below is stored
  // as region 5.
  ASSERT_EQ(haus.Klimaregion, 13);
  s.Zeige();
  EXPECT_EQ(s.Combo(CProjektDlg::kKlimaregion)->currentText(), QStringLiteral("0: Klimadaten nach DIN 4108-6"));
  EXPECT_EQ(s.Combo(CProjektDlg::kKlimaregion)->count(), 13);
  EXPECT_EQ(s.Combo(CProjektDlg::kGebaeudetyp)->count(), 6);
  EXPECT_EQ(s.Text(CProjektDlg::kBaujahr), QStringLiteral("1955"));

  QSignalSpy weiter(s.seite.get(), &CProjektDlg::weiter);
  s.Combo(CProjektDlg::kKlimaregion)->setCurrentIndex(5);
  EXPECT_EQ(s.Combo(CProjektDlg::kKlimaregion)->currentText(),
            QStringLiteral("5: Franken / nördl. Baden-Württemberg"));
  s.Setze(CProjektDlg::kBeschreibung, QStringLiteral("Altbau"));
  s.Setze(CProjektDlg::kOrt, QStringLiteral("Köln"));
  s.Combo(CProjektDlg::kGebaeudetyp)->setCurrentIndex(1);
  s.Klicke(CProjektDlg::kWeiter);
  EXPECT_EQ(weiter.count(), 1);
  EXPECT_EQ(haus.Klimaregion, 5);
  EXPECT_EQ(haus.Beschreibung, "Altbau");
  EXPECT_EQ(haus.Ort, "Köln");
  EXPECT_EQ(haus.Gebaeudetyp, Haus::kMehrfamilienhaus);
  EXPECT_TRUE(s.p.Doc()->IsModified());
  // Weiter marked the document as changed; the flag is cleared so that the program ends with an
  // unmodified document.
  s.p.Doc()->SetModifiedFlag(false);
}

TEST(Projektseite, WeiterSetsTheTemplatesNeighboursByTheHeatedSpaces) {
  for (auto [keller, dachraum, boden, decke] :
       {std::tuple{false, false, DBoden::kUnbeheizt8K, DDecke::kUnbeheizt4K},
        {true, true, DBoden::kErdreich, DDecke::kBeheizt},
        {true, false, DBoden::kErdreich, DDecke::kUnbeheizt4K}}) {
    SkriptDialoge dialoge;
    Projektseite s(dialoge);
    s.Zeige();
    qobject_cast<QCheckBox*>(s.seite->GetDlgItem(CProjektDlg::kKellerBeheizt))->setChecked(keller);
    qobject_cast<QCheckBox*>(s.seite->GetDlgItem(CProjektDlg::kDachraumBeheizt))->setChecked(dachraum);
    s.Klicke(CProjektDlg::kWeiter);
    const Haus& haus = *s.p.Gebaeude();
    EXPECT_EQ(haus.KellerBeheizt, keller ? Haus::kKellerBeheizt : Haus::kKellerUnbeheizt);
    EXPECT_EQ(haus.DachraumBeheizt, dachraum ? Haus::kDachraumBeheizt : Haus::kDachraumUnbeheizt);
    // The basement decides what the floor adjoins and the roof space what the ceiling adjoins. The
    // third case heats only the basement, so a mix-up of the two flags would show.
    EXPECT_EQ(haus.VorlageBoden->Angrenzung, boden) << keller;
    EXPECT_EQ(haus.VorlageDecke->Angrenzung, decke) << dachraum;
    s.p.Doc()->SetModifiedFlag(false);
  }
}

TEST(Projektseite, ElectricityIsShownPerYearAndStoredPerSquareMetre) {
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  Haus& haus = *s.p.Gebaeude();
  haus.Energiebezugsflaeche = 120;
  haus.Stromverbrauch = 80;
  s.Zeige();
  // The building holds the use per square metre in MJ, the page shows kWh for the whole area: 80 *
  // 120 / 3.6 = 2666.7, shown as 2670.
  EXPECT_EQ(s.seite->Stromverbrauch, 2670);  // 2666.7 to three significant digits
  EXPECT_EQ(s.Text(CProjektDlg::kStromverbrauch), QStringLiteral("2670"));
  QSignalSpy zurueck(s.seite.get(), &CProjektDlg::zurueck);
  s.Klicke(CProjektDlg::kZurueck);
  EXPECT_EQ(zurueck.count(), 1);
  // What is written back is the rounded number: 2670 * 3.6 / 120 = 80.1. Leaving the page can
  // therefore shift the stored value slightly even if nobody touched the field.
  EXPECT_NEAR(haus.Stromverbrauch, 80.1, 1e-12);
  // Energiebezugsflaeche and the air volume are shown, never written back.
  s.Setze(CProjektDlg::kNutzflaeche, QStringLiteral("500"));
  s.Klicke(CProjektDlg::kZurueck);
  EXPECT_EQ(haus.Energiebezugsflaeche, 120);

  // Before the floor plan is drawn the reference area is 0: the hidden field shows 0 kWh/a,
  // and the building keeps its use per m² for the SIA gains once the area is known.
  for (double flaeche : {0.0, 0.5}) {
    haus.Energiebezugsflaeche = flaeche;
    haus.Stromverbrauch = 80;
    s.Zeige();
    s.Klicke(CProjektDlg::kWeiter);
    EXPECT_EQ(haus.Stromverbrauch, 80) << flaeche;
    // Even a typed number is ignored while the area is this small. Converted, 1000 kWh over 0.5 m²
    // would become 7200 per square metre, and an area of 0 would mean a division by zero.
    s.Setze(CProjektDlg::kStromverbrauch, QStringLiteral("1000"));
    s.Klicke(CProjektDlg::kZurueck);
    EXPECT_EQ(haus.Stromverbrauch, 80) << flaeche;
  }
  s.p.Doc()->SetModifiedFlag(false);
}

TEST(Projektseite, ACheckThatFailsKeepsThePageAndTheBuilding) {
  // The expected texts depend on the number style: "1.000" has the German thousands point, and
  // "2,5h" a German decimal comma.
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  // Covers values just outside the range and text that only begins like a number. "2,5h" would be
  // in range if the trailing letter were skipped, and still has to be refused.
  const struct {
    int id;
    const char* text;
    QString meldung;
  } faelle[] = {
      {CProjektDlg::kBaujahr, "999",
       QStringLiteral("Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100 sein.")},
      {CProjektDlg::kBaujahr, "19x5",
       QStringLiteral("Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100 sein.")},
      {CProjektDlg::kPersonen, "1001",
       QStringLiteral("Die mittlere Personenzahl muss zwischen 0 und 1.000 liegen.")},
      {CProjektDlg::kNutzungsdauer, "2,5h",
       QStringLiteral("Die tägliche Nutzungsdauer muss zwischen 0 h und 24 h liegen.")},
  };
  for (const auto& f : faelle) {
    // Going back checks the input just as going on does, so neither button is a way around a bad
    // value.
    for (int knopf : {CProjektDlg::kWeiter, CProjektDlg::kZurueck}) {
      SkriptDialoge dialoge;
      Projektseite s(dialoge);
      s.Zeige();
      QSignalSpy weiter(s.seite.get(), &CProjektDlg::weiter);
      QSignalSpy zurueck(s.seite.get(), &CProjektDlg::zurueck);
      // A valid change next to the bad one. If fields were written one by one before all checks
      // had passed, the town would reach the building.
      s.Setze(CProjektDlg::kOrt, QStringLiteral("Bonn"));
      s.Setze(f.id, QString::fromUtf8(f.text));
      // Must come before the click, because the box is asked for and answered while the click is
      // still running.
      dialoge.Erwarte(f.meldung);
      s.Klicke(knopf);
      EXPECT_EQ(weiter.count() + zurueck.count(), 0) << f.text;
      EXPECT_EQ(s.p.Gebaeude()->Ort, "") << f.text;
      EXPECT_FALSE(s.p.Doc()->IsModified()) << f.text;
    }
  }
}

TEST(Projektseite, EnterAndEscapeCommitNothing) {
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  Haus& haus = *s.p.Gebaeude();
  s.Zeige();
  QLineEdit* ort = qobject_cast<QLineEdit*>(s.seite->GetDlgItem(CProjektDlg::kOrt));
  // With a variant present, a commit would have something to ask about; without one, the empty
  // list of dialogs below would prove little.
  haus.AddVariante(true, s.p.Rahmen()->GetProgrammoptionen());
  s.Setze(CProjektDlg::kOrt, QStringLiteral("Bonn"));
  // Enter twice neither asks to delete the variants nor takes the values over.
  for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Return, Qt::Key_Escape}) {
    // By default a dialog turns Enter into a click on its default button and closes on Escape.
    // Here both have to leave the page open and the building untouched.
    QTest::keyClick(ort, taste);
    EXPECT_TRUE(s.seite->isVisible());
  }
  EXPECT_TRUE(dialoge.gezeigt.empty());
  EXPECT_EQ(haus.AnzahlVarianten, 1);
  EXPECT_EQ(haus.Ort, "");
  EXPECT_EQ(haus.Phase, s.p.Gebaeude()->Phase);
  s.p.Doc()->SetModifiedFlag(false);
}

TEST(Projektseite, RoofFormButtonsShowAndHideTheRoofSpaceAtOnce) {
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  Haus& haus = *s.p.Gebaeude();
  haus.Dachform = Haus::kSteildachform;
  haus.DachraumBeheizt = Haus::kDachraumBeheizt;
  s.Zeige();
  QWidget* dachraum = s.seite->GetDlgItem(CProjektDlg::kDachraumBeheizt);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(s.seite->GetDlgItem(CProjektDlg::kSteildach))->isChecked());
  EXPECT_TRUE(dachraum->isVisible());
  s.Klicke(CProjektDlg::kFlachdach);
  EXPECT_FALSE(dachraum->isVisible());
  // The page's own copy follows the click at once, while the building changes only with Weiter.
  EXPECT_EQ(s.seite->Dachform, Haus::kFlachdachform);
  s.Klicke(CProjektDlg::kWeiter);
  EXPECT_EQ(haus.Dachform, Haus::kFlachdachform);
  EXPECT_EQ(haus.DachraumBeheizt, Haus::kDachraumBeheizt);  // the hidden flag keeps its value

  s.Zeige();
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(s.seite->GetDlgItem(CProjektDlg::kFlachdach))->isChecked());
  EXPECT_FALSE(dachraum->isVisible());
  s.Klicke(CProjektDlg::kSteildach);
  EXPECT_TRUE(dachraum->isVisible());
  // The template's hidden fields stay hidden.
  for (int id : {1128, 1126, 1127, 1006, 1007, 1129, 1130}) EXPECT_TRUE(s.seite->GetDlgItem(id)->isHidden()) << id;
  s.p.Doc()->SetModifiedFlag(false);
}

TEST(Projektseite, PostalCodeLookupSelectsTheRegionItNames) {
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  s.Zeige();
  QComboBox* klima = s.Combo(CProjektDlg::kKlimaregion);
  const struct {
    int ergebnis;  // what the lookup returns, -1: it throws
    // The lookup returns the region plus one, with 0 for "none", so 6 selects entry 5. The cases
    // build on each other: 0, 14, 41 and a throw keep the selection of the case before, which is
    // why 14 and 41 still expect 12.
    int auswahl;
  } faelle[] = {{6, 5}, {0, 5}, {13, 12}, {14, 12}, {41, 12}, {2, 1}, {-1, 1}};
  for (const auto& f : faelle) {
    s.seite->Klimasuche = [&](QWidget* parent) {
      // The page is locked while the lookup runs, so it cannot be operated a second time. The
      // check after the click shows that it is unlocked again even when the lookup throws.
      EXPECT_FALSE(parent->isEnabled());
      if (f.ergebnis < 0) throw std::runtime_error("lookup");
      return f.ergebnis;
    };
    if (f.ergebnis < 0) dialoge.Erwarte(CProjektDlg::TextKlimaFehler());
    s.Klicke(CProjektDlg::kAusPlz);
    EXPECT_EQ(klima->currentIndex(), f.auswahl) << f.ergebnis;
    EXPECT_TRUE(s.seite->isEnabled());
  }
}

TEST(Projektseite, TheLookupDialogRunsModallyOverTheInstalledTable) {
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  s.Zeige();
  // Queued before the click, since the click returns only after the modal dialog has closed. The
  // timer fires inside the dialog's own event loop and operates it from there.
  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<CKlimaregionDlg*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Klimaregion aus Postleitzahl"));
    QTest::keyClicks(dlg->GetDlgItem(CKlimaregionDlg::kPlzId), QStringLiteral("57072"));
    QTest::mouseClick(dlg->GetDlgItem(IDOK), Qt::LeftButton);
  });
  s.Klicke(CProjektDlg::kAusPlz);
  EXPECT_EQ(s.Combo(CProjektDlg::kKlimaregion)->currentIndex(), 4);
}

// A postal code typed with the town is already in the lookup dialog when it opens.
TEST(Projektseite, TheLookupStartsWithThePostalCodeTypedIntoTheTown) {
  // The code has to be exactly five digits in a row: six digits give nothing, but a letter and a
  // hyphen in front do no harm.
  const struct {
    const char* ort;
    const char* plz;
  } faelle[] = {{"57072 Siegen", "57072"},
                {"Siegen, 57072", "57072"},
                {"Siegen", ""},
                {"123456 Ort", ""},
                {"D-57072 Siegen", "57072"}};
  for (const auto& f : faelle) {
    EXPECT_EQ(CProjektDlg::PostleitzahlIn(QString::fromUtf8(f.ort)), QString::fromUtf8(f.plz)) << f.ort;
  }
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  s.Zeige();
  qobject_cast<QLineEdit*>(s.seite->GetDlgItem(CProjektDlg::kOrt))->setText(QStringLiteral("57072 Siegen"));
  QString gezeigt;
  // Capturing by reference is sound because the click below does not return before the dialog is
  // closed, so the variable outlives the call.
  QTimer::singleShot(0, [&gezeigt] {
    auto* dlg = qobject_cast<CKlimaregionDlg*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dlg);
    gezeigt = GetFensterText(dlg->GetDlgItem(CKlimaregionDlg::kPlzId));
    QTest::mouseClick(dlg->GetDlgItem(IDOK), Qt::LeftButton);
  });
  s.Klicke(CProjektDlg::kAusPlz);
  EXPECT_EQ(gezeigt, QStringLiteral("57072"));
  // Its region is taken as if typed.
  EXPECT_EQ(s.Combo(CProjektDlg::kKlimaregion)->currentIndex(), 4);
}

TEST(Klimaregion, PostalCodesAreLookedUpByTheirFirstThreeDigits) {
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  QTemporaryDir ordner;
  const QString tabelle = ordner.filePath(QStringLiteral("plz.rdt"));
  {
    QFile f(tabelle);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first of two lines for the same number wins, so 570 means region 4 and not 9. The line
    // "10 2" serves codes starting with 010, because the numbers are compared without leading
    // zeros.
    f.write("570 4\n10 2\n570 9\n123 40\n");
  }
  CKlimaregionDlg dlg(nullptr, nullptr, tabelle);
  dlg.Initialisiere();
  auto* plz = qobject_cast<QLineEdit*>(dlg.GetDlgItem(CKlimaregionDlg::kPlzId));
  auto* region = qobject_cast<QLabel*>(dlg.GetDlgItem(CKlimaregionDlg::kRegionId));
  QWidget* ok = dlg.GetDlgItem(IDOK);
  // 0 stands for "no region found", which is why results are one higher than the region and OK
  // stays locked until a code is found.
  EXPECT_EQ(dlg.Ergebnis, 0);
  EXPECT_FALSE(ok->isEnabled());
  const struct {
    const char* code;
    int ergebnis;
    // A code counts only if it is five digits long and digits throughout; "057,2" has five
    // characters but is no code. "12345" finds region 40: it has no name to show, yet the result
    // 41 is passed on and OK is enabled.
    const char* text;
  } faelle[] = {{"57072", 5, "Klimaregion 4: Mittelgebirge ohne Hochlagen"},
                {"5707", 0, ""},
                {"5707a", 0, ""},
                {"00099", 0, ""},
                {"057.2", 0, ""},
                {"057,2", 0, ""},
                {"01067", 3, "Klimaregion 2: Norddeutsches Tiefland"},
                {"12345", 41, ""},
                {"99999", 0, ""}};
  for (const auto& f : faelle) {
    plz->setText(QString::fromUtf8(f.code));
    EXPECT_EQ(dlg.Ergebnis, f.ergebnis) << f.code;
    EXPECT_EQ(region->text(), QString::fromUtf8(f.text)) << f.code;
    EXPECT_EQ(ok->isEnabled(), f.ergebnis != 0) << f.code;
  }
}

TEST(Klimaregion, AMissingTableIsReportedAndTheDialogEndsUnshown) {
  SkriptDialoge dialoge;
  QTemporaryDir ordner;
  // The subfolder is never created, so opening the table must fail.
  const QString tabelle = ordner.filePath(QStringLiteral("klima/plz.rdt"));
  dialoge.Erwarte(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(tabelle));
  CKlimaregionDlg dlg(nullptr, nullptr, tabelle);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.Ergebnis, 0);
  EXPECT_FALSE(dlg.isVisible());
}

// The project's texts are stored in the file's single-byte code page: an emoji pasted into
// them is refused with its name, not turned into "?" at the next save.
TEST(Projektseite, ItsTextsTakeNoCharacterTheFileCannotHold) {
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  s.Zeige();
  // A widget gets the keyboard focus only in the active window, and the paste below is sent to the
  // focused field.
  QApplication::setActiveWindow(s.seite.get());
  // Four bytes in UTF-8 and two QChars in a QString, so the message has to name the pair as one
  // character.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8F\xA0");
  for (const int id :
       {CProjektDlg::kBeschreibung, CProjektDlg::kStrasse, CProjektDlg::kOrt, CProjektDlg::kKommentar}) {
    SCOPED_TRACE(id);
    QWidget* feld = s.seite->GetDlgItem(id);
    ASSERT_TRUE(feld);
    s.Setze(id, QString());
    feld->setFocus(Qt::MouseFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("Haus ") + emoji);
    dialoge.Erwarte(Zeichenschutz::TextNichtUebernommen(emoji));
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    // Lets queued events run before the text is checked, in case part of the handling is deferred.
    QApplication::processEvents();
    // Only the refused character is dropped; the rest of the pasted text stays.
    EXPECT_EQ(s.Text(id), QStringLiteral("Haus "));
  }
}

// After the refusal the keys go on into the field, also when the box gave the activation back
// to the main window, as the window manager does once the box is closed.
TEST(Projektseite, TheFieldHasTheFocusAgainAfterTheRefusal) {
  // Moves the activation to the main window while the box is being answered and then lets the
  // scripted answer run as usual. The pointer has to be set before the first box appears.
  struct ZumHauptfenster : SkriptDialoge {
    QWidget* hauptfenster = nullptr;
    Antwort Frage(QWidget* parent, const Meldung& m) override {
      hauptfenster->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(hauptfenster));
      return SkriptDialoge::Frage(parent, m);
    }
  } dialoge;
  Projektseite s(dialoge);
  dialoge.hauptfenster = s.p.Rahmen();
  s.Zeige();
  s.seite->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.seite.get()));
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8F\xA0");
  auto* feld = qobject_cast<QLineEdit*>(s.seite->GetDlgItem(CProjektDlg::kStrasse));
  ASSERT_TRUE(feld);
  s.Setze(CProjektDlg::kStrasse, QString());
  feld->setFocus(Qt::MouseFocusReason);
  QApplication::clipboard()->setText(QStringLiteral("Weg ") + emoji);
  dialoge.Erwarte(Zeichenschutz::TextNichtUebernommen(emoji));
  QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), s.seite.get());
  EXPECT_TRUE(feld->hasFocus());
  // The key goes to whichever widget has the focus, not to the field by name, so it lands where a
  // user's typing would.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
  EXPECT_EQ(s.Text(CProjektDlg::kStrasse), QStringLiteral("Weg 1"));
}

// The one number field the page shows: the year of construction.
TEST(Projektseite, TheYearAnswersEveryBadInputOnce) {
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  SkriptDialoge dialoge;
  Projektseite s(dialoge);
  s.Zeige();
  const Haus& haus = *s.p.Gebaeude();
  // Runs the shared checks for number fields on this one. It needs a way to commit, here Zurück,
  // and a way to read the stored value, here the live building.
  Zahlenfeldtabelle::Pruefe(
      s.seite.get(),
      {{"Baujahr",
        CProjektDlg::kBaujahr,
        {1000, 2100},
        "Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100 sein.",
        true}},
      [&] { s.Klicke(CProjektDlg::kZurueck); }, [&] { return Zahlenfeldtabelle::Zahlen(haus.Baujahr); });
  s.p.Doc()->SetModifiedFlag(false);
}
