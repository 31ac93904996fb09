#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "model/Wertepruefung.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Zahlenfeldtabelle.h"
#include "platform/gui/ZaviDialog.h"

namespace {

// The fields of the test dialogs, as the messages name them.
constexpr Wertebereiche::Feld kAnzahl{"Die Anzahl", "", {-1.0e6, 1.0e6}};
constexpr Wertebereiche::Feld kDicke{"Die Dicke", "cm", {-1000.0, 1000.0}};
constexpr Wertebereiche::Feld kKategorie{"Die Kategorie", "", {0.0, 20.0}};
constexpr Wertebereiche::Feld kLambda{"Die Wärmeleitfähigkeit", "W/(mK)", {0.0, 1000.5}};

// A small dialog with the fields of a material entry: integer, number, ranges, a name.
class MaterialDlg : public ZaviDialog {
 public:
  MaterialDlg() {
    for (int id : {1001, 1002, 1003, 1004, 1005}) {
      auto* e = new QLineEdit(this);
      SetControlId(e, id);
    }
    auto* c = new QCheckBox(this);
    SetControlId(c, 1006);
    auto* r1 = new QRadioButton(this);
    auto* r2 = new QRadioButton(this);
    SetControlId(r1, 1007);
    (void)r2;
  }
  QLineEdit* Feld(int id) { return static_cast<QLineEdit*>(GetDlgItem(id)); }

  int Anzahl = 3;
  double Dicke = 12.5;
  int Kategorie = 2;
  double Lambda = 0.035;
  QString Name = "Mineralwolle";
  int Aussen = 1;
  int Lage = 1;
  int initialisiert = 0;

 protected:
  bool OnInitDialog() override {
    ++initialisiert;
    return ZaviDialog::OnInitDialog();
  }
  void DoDataExchange(DatenAustausch& dx) override {
    dx.Bereich(1001, Anzahl, kAnzahl);
    dx.Bereich(1002, Dicke, kDicke);
    dx.Bereich(1003, Kategorie, kKategorie);
    dx.Bereich(1004, Lambda, kLambda);
    dx.MaxZeichen(1005, Name, 30);
    dx.Check(1006, Aussen);
    dx.Radio(1007, Lage);
  }
};

TEST(DatenAustausch, FillsFieldsInTheUsersStyleOnceBeforeTheFirstShow) {
  MaterialDlg dlg;
  dlg.show();
  dlg.hide();
  dlg.show();
  EXPECT_EQ(dlg.initialisiert, 1);
  EXPECT_EQ(dlg.Feld(1001)->text(), "3");
  EXPECT_EQ(dlg.Feld(1002)->text(), "12,5");
  EXPECT_EQ(dlg.Feld(1004)->text(), "0,035");
  EXPECT_EQ(dlg.Feld(1005)->maxLength(), 30);
  EXPECT_TRUE(static_cast<QCheckBox*>(dlg.GetDlgItem(1006))->isChecked());

  dlg.Feld(1001)->setText(" 7 ");
  dlg.Feld(1002)->setText("-1,5e2");
  static_cast<QCheckBox*>(dlg.GetDlgItem(1006))->setChecked(false);
  ASSERT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.Anzahl, 7);
  EXPECT_DOUBLE_EQ(dlg.Dicke, -150);
  EXPECT_EQ(dlg.Aussen, 0);
  EXPECT_EQ(dlg.Lage, 1);
}

// A stored flag whose codes are not the check box's own states.
class MerkmalDlg : public ZaviDialog {
 public:
  static constexpr int kAus = 4;
  static constexpr int kAn = 7;
  explicit MerkmalDlg(int code) : Code(code) {
    auto* c = new QCheckBox(this);
    SetControlId(c, 1001);
  }
  QCheckBox* Kaestchen() { return static_cast<QCheckBox*>(GetDlgItem(1001)); }
  int Code;

 protected:
  void DoDataExchange(DatenAustausch& dx) override { dx.Check(1001, Code, kAus, kAn); }
};

TEST(DatenAustausch, TheCheckBoxOfAStoredFlagShowsAndGivesItsCodes) {
  struct Fall {
    int code;
    bool angehakt;
    int gelesen;  // saved as shown
  };
  // A foreign value shows undetermined and is given back as it was stored, until the user ticks
  // or clears the box.
  for (const Fall f : {Fall{MerkmalDlg::kAn, true, MerkmalDlg::kAn},
                       Fall{MerkmalDlg::kAus, false, MerkmalDlg::kAus}, Fall{2, false, 2}, Fall{1, false, 1}}) {
    MerkmalDlg dlg(f.code);
    dlg.show();
    const bool fremd = f.code != MerkmalDlg::kAn && f.code != MerkmalDlg::kAus;
    EXPECT_EQ(dlg.Kaestchen()->checkState(), fremd        ? Qt::PartiallyChecked
                                             : f.angehakt ? Qt::Checked
                                                          : Qt::Unchecked)
        << f.code;
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.Code, f.gelesen) << f.code;
    dlg.Kaestchen()->setCheckState(f.angehakt ? Qt::Unchecked : Qt::Checked);
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.Code, f.angehakt ? MerkmalDlg::kAus : MerkmalDlg::kAn) << f.code;
  }
}

// Computed values: a height of two thirds, an area from a plan, a sum with a binary remainder.
class BerechnetDlg : public ZaviDialog {
 public:
  BerechnetDlg() {
    for (int id : {1001, 1002, 1003, 1004}) {
      auto* e = new QLineEdit(this);
      e->setFixedWidth(40);
      SetControlId(e, id);
    }
  }
  QLineEdit* Feld(int id) { return static_cast<QLineEdit*>(GetDlgItem(id)); }

  double Hoehe = 2.5 * 0.6666666666666666;
  double Flaeche = 1234.042832221;
  double Summe = 0.1 + 0.2;
  int Zahl = 123456789;

 protected:
  void DoDataExchange(DatenAustausch& dx) override {
    dx.Wert(1001, Hoehe, kMeter);
    dx.Bereich(1002, Flaeche, {"Die Fläche", "m²", {0.0, 2000.0}}, kQuadratmeter);
    dx.Wert(1003, Summe);
    dx.Wert(1004, Zahl);
  }
};

TEST(DatenAustausch, ValuesShowRoundedFromTheirFirstDigitAndStayAsTheyWereUntilEdited) {
  BerechnetDlg dlg;
  dlg.show();
  EXPECT_EQ(dlg.Feld(1001)->text(), "1,67");
  EXPECT_EQ(dlg.Feld(1002)->text(), "1234,04");
  EXPECT_EQ(dlg.Feld(1003)->text(), "0,3");
  for (int id : {1001, 1002, 1003, 1004}) EXPECT_EQ(dlg.Feld(id)->cursorPosition(), 0) << id;
  // Untouched, every field gives back its value to the last digit.
  ASSERT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.Hoehe, 2.5 * 0.6666666666666666);
  EXPECT_EQ(dlg.Flaeche, 1234.042832221);
  EXPECT_EQ(dlg.Summe, 0.1 + 0.2);
  // Edited, a field gives what was typed, also when it is refilled and read again.
  dlg.Feld(1001)->setText("1,666");
  dlg.Feld(1003)->setText("0,30");
  ASSERT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.Hoehe, 1.666);
  EXPECT_EQ(dlg.Summe, 0.3);
  EXPECT_EQ(dlg.Flaeche, 1234.042832221);
  ASSERT_TRUE(dlg.UpdateData(false));
  EXPECT_EQ(dlg.Feld(1001)->text(), "1,67");
  ASSERT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.Hoehe, 1.666);
  // The range is checked on what is typed.
  SkriptDialoge dialoge;
  dialoge.Erwarte("Die Fläche muss zwischen 0 m² und 2.000 m² liegen.");
  dlg.Feld(1002)->setText("2000,001");
  EXPECT_FALSE(dlg.UpdateData(true));
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
}

TEST(DatenAustausch, ALongerNameThanTheLimitFromTheProgramStaysWholeAndCannotGrow) {
  MaterialDlg dlg;
  const QString lang = QStringLiteral("Aluminiumfenster thermisch getrennt, 3-fach");
  ASSERT_GT(lang.size(), 30);
  dlg.Name = lang;
  dlg.show();
  EXPECT_EQ(dlg.Feld(1005)->text(), lang);
  // Kept or shortened, it is taken; the field takes no character more.
  ASSERT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.Name, lang);
  dlg.Feld(1005)->setText(lang + QStringLiteral("x"));
  EXPECT_EQ(dlg.Feld(1005)->text(), lang);
  dlg.Feld(1005)->setText(lang.left(35));
  ASSERT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.Name, lang.left(35));
  // Filled again with a short name, the limit is the usual one.
  dlg.Name = QStringLiteral("Holzfenster");
  ASSERT_TRUE(dlg.UpdateData(false));
  EXPECT_EQ(dlg.Feld(1005)->maxLength(), 30);
}

// A character typed at the limit is refused with a word at the field, not silently.
TEST(DatenAustausch, TypingAtTheLimitSaysHowManyCharactersTheFieldTakes) {
  MaterialDlg dlg;
  dlg.Name = QString(29, u'a');
  dlg.show();
  QLineEdit* feld = dlg.Feld(1005);
  feld->setFocus();
  feld->end(false);
  QToolTip::hideText();
  QTest::keyClick(feld, Qt::Key_B);
  EXPECT_EQ(feld->text().size(), 30);
  EXPECT_FALSE(QToolTip::isVisible()) << "within the limit nothing is said";
  QTest::keyClick(feld, Qt::Key_C);
  EXPECT_EQ(feld->text().size(), 30);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Dieses Feld nimmt höchstens 30 Zeichen auf."));
  QToolTip::hideText();
  QTRY_VERIFY(!QToolTip::isVisible());
  // Moving and deleting at the limit say nothing.
  QTest::keyClick(feld, Qt::Key_Left);
  QTest::keyClick(feld, Qt::Key_Backspace);
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST(DatenAustausch, BadInputShowsTheTextKeepsTheDialogOpenAndFocusesTheField) {
  struct Fall {
    int id;
    QString eingabe;
    QString text;
  } faelle[] = {
      {1001, "", "Die Anzahl muss eine ganze Zahl zwischen -1.000.000 und 1.000.000 sein."},
      // A whole number with decimals is told that it must be whole, whatever its separator.
      {1001, "2,5", "Die Anzahl muss eine ganze Zahl zwischen -1.000.000 und 1.000.000 sein."},
      {1001, "2.5", "Die Anzahl muss eine ganze Zahl zwischen -1.000.000 und 1.000.000 sein."},
      {1001, "99999999999", "Die Anzahl muss eine ganze Zahl zwischen -1.000.000 und 1.000.000 sein."},
      // A point where the user writes a comma is named, with the number as it is written.
      {1002, "12.5",
       "Die Dicke muss zwischen -1.000 cm und 1.000 cm liegen. Trennen Sie die Dezimalstellen mit einem Komma ab: 12,5."},
      {1002, " -0.25 ",
       "Die Dicke muss zwischen -1.000 cm und 1.000 cm liegen. Trennen Sie die Dezimalstellen mit einem Komma ab: -0,25."},
      {1002, "1.2.3", "Die Dicke muss zwischen -1.000 cm und 1.000 cm liegen."},
      {1002, "abc", "Die Dicke muss zwischen -1.000 cm und 1.000 cm liegen."},
      {1002, "", "Die Dicke muss zwischen -1.000 cm und 1.000 cm liegen."},
      {1003, "21", "Die Kategorie muss eine ganze Zahl zwischen 0 und 20 sein."},
      {1003, "-1", "Die Kategorie muss eine ganze Zahl zwischen 0 und 20 sein."},
      {1004, "1000,6", "Die Wärmeleitfähigkeit muss zwischen 0 W/(mK) und 1000,50 W/(mK) liegen."},
      // Outside the range, a number with a point gets both.
      {1004, "2000.5",
       "Die Wärmeleitfähigkeit muss zwischen 0 W/(mK) und 1000,50 W/(mK) liegen. Trennen Sie die Dezimalstellen mit einem Komma ab: 2000,5."},
      {1005, QString(31, u'x'), "Geben Sie nicht mehr als 30 Zeichen ein."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe.toStdString());
    MaterialDlg dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // A refused number reaches no member, its own field's least of all.
    const auto werte = [&dlg] {
      return Zahlenfeldtabelle::Zahlen(dlg.Anzahl, dlg.Dicke, dlg.Kategorie, dlg.Lambda);
    };
    const std::string vorher = werte();
    dlg.Feld(1005)->setMaxLength(100);
    dlg.Feld(f.id)->setText(f.eingabe);
    SkriptDialoge antworten;
    antworten.Erwarte(f.text);
    dlg.accept();  // Enter or the OK button
    ASSERT_EQ(antworten.gezeigt.size(), 1u);
    EXPECT_EQ(antworten.gezeigt[0].titel, "ZAVI");
    EXPECT_EQ(antworten.gezeigt[0].symbol, Symbol::Warnung);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dlg.Feld(f.id));
    EXPECT_EQ(werte(), vorher);
  }
}

// The range check is the one every number field of the program goes through: whatever is no
// finite number inside the range is told once, with the range, and the member keeps its value.
TEST(DatenAustausch, ARangeTakesOnlyFiniteNumbersInsideItAndTellsTheRangeOnce) {
  MaterialDlg dlg;
  dlg.show();
  Zahlenfeldtabelle::Pruefe(
      &dlg,
      {{"Lambda",
        1004,
        {0.0, 1000.5},
        "Die Wärmeleitfähigkeit muss zwischen 0 W/(mK) und 1000,50 W/(mK) liegen."}},
      [&] { dlg.UpdateData(true); }, [&] { return std::to_string(dlg.Lambda); });
  // A member that is not a number (a value from a file) is refused as it stands.
  dlg.Lambda = std::nan("");
  dlg.UpdateData(false);
  SkriptDialoge antworten;
  antworten.Erwarte("Die Wärmeleitfähigkeit muss zwischen 0 W/(mK) und 1000,50 W/(mK) liegen.");
  EXPECT_FALSE(dlg.UpdateData(true));
  // Letters in a field of whole numbers with a range name the range as well.
  dlg.Lambda = 1;
  dlg.UpdateData(false);
  dlg.Feld(1003)->setText("zwei");
  antworten.Erwarte("Die Kategorie muss eine ganze Zahl zwischen 0 und 20 sein.");
  EXPECT_FALSE(dlg.UpdateData(true));
}

// Every field checks when it loses the focus, and the message box of a failed check takes it:
// the checks that this starts, and those of the focus going back to the field, say nothing.
TEST(DatenAustausch, AWrongValueIsReportedOnceWhileItsMessageTakesTheFocus) {
  MaterialDlg dlg;
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  struct Fokusnehmend : SkriptDialoge {
    MaterialDlg* dlg = nullptr;
    bool zweite = true;
    Antwort Frage(QWidget* parent, const Meldung& m) override {
      zweite = dlg->UpdateData(true);
      return SkriptDialoge::Frage(parent, m);
    }
  } antworten;
  antworten.dlg = &dlg;
  dlg.Feld(1002)->setText("abc");
  antworten.Erwarte("Die Dicke muss zwischen -1.000 cm und 1.000 cm liegen.");
  EXPECT_FALSE(dlg.UpdateData(true));
  EXPECT_EQ(antworten.gezeigt.size(), 1u);
  EXPECT_FALSE(antworten.zweite);
  EXPECT_FALSE(DatenAustausch::MeldetFehler());
  // The next check reports it again.
  antworten.Erwarte("Die Dicke muss zwischen -1.000 cm und 1.000 cm liegen.");
  dlg.Feld(1002)->setText("abc");
  EXPECT_FALSE(dlg.UpdateData(true));
  EXPECT_EQ(antworten.gezeigt.size(), 2u);
}

TEST(DatenAustausch, GoodInputClosesWithOkAndReportsIt) {
  MaterialDlg dlg;
  dlg.show();
  int ergebnis = 0;
  QObject::connect(&dlg, &ZaviDialog::geschlossen, [&](int r) { ergebnis = r; });
  dlg.Feld(1005)->setText(QString(30, u'y'));
  dlg.accept();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(ergebnis, IDOK);
  EXPECT_EQ(dlg.Name, QString(30, u'y'));

  MaterialDlg abbruch;
  abbruch.show();
  QObject::connect(&abbruch, &ZaviDialog::geschlossen, [&](int r) { ergebnis = r; });
  abbruch.Feld(1001)->setText("kaputt");
  abbruch.reject();  // Escape: no check, the members stay
  EXPECT_EQ(ergebnis, IDCANCEL);
  EXPECT_EQ(abbruch.Anzahl, 3);
}

TEST(ZaviDialog, DoModalReturnsTheResultOfTheDialogsEnd) {
  MaterialDlg dlg;
  QTimer::singleShot(0, &dlg, [&] {
    EXPECT_EQ(dlg.initialisiert, 1);
    dlg.Feld(1001)->setText("12");
    dlg.accept();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.Anzahl, 12);

  MaterialDlg zwei;
  QTimer::singleShot(0, &zwei, [&] { zwei.EndDialog(IDNO); });
  EXPECT_EQ(zwei.DoModal(), IDNO);
}

TEST(DatenAustausch, EnglishStyleFormatsBoundsWithAPoint) {
  SetBenutzerZahlenstil(Zahlenstil::Englisch());
  MaterialDlg dlg;
  dlg.show();
  EXPECT_EQ(dlg.Feld(1002)->text(), "12.5");
  dlg.Feld(1004)->setText("2000.25");
  {
    SkriptDialoge antworten;
    antworten.Erwarte("Die Wärmeleitfähigkeit muss zwischen 0 W/(mK) und 1000.50 W/(mK) liegen.");
    EXPECT_FALSE(dlg.UpdateData(true));
  }
  // Where the point is the separator, a comma gets no hint.
  dlg.Feld(1004)->setText("2,5");
  {
    SkriptDialoge antworten;
    antworten.Erwarte("Die Wärmeleitfähigkeit muss zwischen 0 W/(mK) und 1000.50 W/(mK) liegen.");
    EXPECT_FALSE(dlg.UpdateData(true));
  }
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
}

TEST(ParseWindowZahl, ReadsTheWholeTextInTheUsersStyle) {
  QLineEdit e;
  struct Fall {
    const char* text;
    bool ok;
    double wert;
  } faelle[] = {{"", true, 0}, {"12,5", true, 12.5}, {"12.5", false, 12}, {"3 ", false, 3}, {"-2e3", true, -2000}};
  for (const Fall& f : faelle) {
    e.setText(f.text);
    double v = -1;
    EXPECT_EQ(ParseWindowZahl(&e, &v), f.ok) << f.text;
    EXPECT_DOUBLE_EQ(v, f.wert) << f.text;
  }
}

TEST(ShowEnableWindow, ShowsEnabledOrHidesDisabled) {
  QWidget w;
  ShowEnableWindow(&w, true);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.isEnabled());
  ShowEnableWindow(&w, false);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.isEnabled());
}

TEST(ZahlenstilAusLocale, TakesTheSeparatorsOfTheLocale) {
  const Zahlenstil de = ZahlenstilAusLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(de.dezimaltrenner, ",");
  EXPECT_EQ(de.tausendertrenner, ".");
  const Zahlenstil en = ZahlenstilAusLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(en.dezimaltrenner, ".");
  EXPECT_EQ(en.tausendertrenner, ",");
}

// The C locale (LANG=C, POSIX, nothing set) is nobody's choice: the program's German style.
// A locale the user chose keeps its separators, also one with German texts and C numbers.
TEST(ZahlenstilAusLocale, TheCLocaleGivesTheGermanStyle) {
  struct Fall {
    QLocale locale;
    const char* dezimal;
    const char* gruppe;
  } faelle[] = {{QLocale::c(), ",", "."},
                {QLocale(QStringLiteral("C")), ",", "."},
                {QLocale(QStringLiteral("POSIX")), ",", "."},
                {QLocale(QStringLiteral("en_GB")), ".", ","},
                {QLocale(QStringLiteral("de_CH")), ".", "’"}};
  for (const Fall& f : faelle) {
    const Zahlenstil stil = ZahlenstilAusLocale(f.locale);
    EXPECT_EQ(stil.dezimaltrenner, f.dezimal) << f.locale.name().toStdString();
    EXPECT_EQ(stil.tausendertrenner, f.gruppe) << f.locale.name().toStdString();
  }
}

}  // namespace

namespace {

// A field with a named range, filled from its member as a document gives it.
class HoeheDlg : public ZaviDialog {
 public:
  HoeheDlg() {
    auto* e = new QLineEdit(this);
    SetControlId(e, 1001);
  }
  QLineEdit* Feld() { return static_cast<QLineEdit*>(GetDlgItem(1001)); }
  double Hoehe = 2.5;

 protected:
  void DoDataExchange(DatenAustausch& dx) override {
    dx.Bereich(1001, Hoehe, Wertebereiche::kFeldVollgeschosshoehe);
  }
};

}  // namespace

TEST(DatenAustausch, ANamedRangeGivesOneMessageForEveryWrongTextAndForAWrongValueLeftAlone) {
  const QString meldung = QStringLiteral("Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen.");
  for (const char* text : {"abc", "", "-2", "1,49", "10,01", "1e308", "2.5"}) {
    SCOPED_TRACE(text);
    HoeheDlg dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    dlg.Feld()->setText(QString::fromLatin1(text));
    SkriptDialoge antworten;
    antworten.Erwarte(std::string(text) == "2.5"
                          ? meldung + QStringLiteral(" Trennen Sie die Dezimalstellen mit einem Komma ab: 2,5.")
                          : meldung);
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Hoehe, 2.5);  // the member keeps its value
  }
  // Values read from a file and shown untouched are checked as if typed: NaN as well.
  for (double wert : {-2.0, std::nan("")}) {
    HoeheDlg dlg;
    dlg.Hoehe = wert;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    SkriptDialoge antworten;
    antworten.Erwarte(meldung);
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
  }
  HoeheDlg dlg;
  dlg.show();
  dlg.Feld()->setText(QStringLiteral("1,5"));
  dlg.accept();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.Hoehe, 1.5);
}

TEST(DatenAustausch, ARangeRefusesNaNLeftInAField) {
  // The plain range check of a value shown untouched: NaN passes no comparison.
  class Dlg : public ZaviDialog {
   public:
    Dlg() { SetControlId(new QLineEdit(this), 1001); }
    double Wert = std::nan("");

   protected:
    void DoDataExchange(DatenAustausch& dx) override { dx.Bereich(1001, Wert, {"Der Wert", "", {0.0, 10.0}}); }
  } dlg;
  dlg.show();
  SkriptDialoge antworten;
  antworten.Erwarte(QStringLiteral("Der Wert muss zwischen 0 und 10 liegen."));
  dlg.accept();
  EXPECT_TRUE(dlg.isVisible());
}

// Reading one field reads and checks that field alone, of every kind: the others keep their
// members, an impossible value filled into one of them raises nothing, and the whole
// exchange still refuses it.
TEST(DatenAustausch, ReadingOneFieldLeavesTheOthersAndTheirChecksAlone) {
  MaterialDlg dlg;
  dlg.Dicke = 5000;  // read from a file, outside the range
  dlg.show();
  Zahlenfeldtabelle::Zaehler meldungen;
  dlg.Feld(1001)->setText(QStringLiteral("7"));
  dlg.Feld(1005)->setText(QStringLiteral("Holzfaser"));
  static_cast<QCheckBox*>(dlg.GetDlgItem(1006))->setChecked(false);
  EXPECT_TRUE(dlg.UpdateFeld(1001));
  EXPECT_EQ(dlg.Anzahl, 7);
  EXPECT_EQ(dlg.Name, QStringLiteral("Mineralwolle"));
  EXPECT_EQ(dlg.Aussen, 1);
  EXPECT_TRUE(dlg.UpdateFeld(1006));
  EXPECT_EQ(dlg.Aussen, 0);
  EXPECT_EQ(dlg.Name, QStringLiteral("Mineralwolle"));
  EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
  // The field itself, and all of them, are checked.
  EXPECT_FALSE(dlg.UpdateFeld(1002));
  EXPECT_FALSE(dlg.UpdateData(true));
  EXPECT_EQ(meldungen.texte.size(), 2u);
  EXPECT_EQ(dlg.Dicke, 5000);
}

// A plain value takes what is typed when it is a number and else keeps the member, without a
// message: it has no range to tell.
TEST(DatenAustausch, APlainValueTakesATypedNumberAndKeepsItsMemberOtherwise) {
  SkriptDialoge dialoge;
  struct Fall {
    const char* ganz;
    const char* zahl;
    int ganzDanach;
    double zahlDanach;
  };
  // 1004 is a whole number and 1003 a number, both without a range; kept, they stay as built.
  const BerechnetDlg anfang;
  const int zahl = anfang.Zahl;
  const double summe = anfang.Summe;
  const Fall faelle[] = {
      {"7", "3,25", 7, 3.25}, {"abc", "x", zahl, summe}, {"", "", zahl, summe}, {"1,5", "1e", zahl, summe}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.ganz) + " / " + f.zahl);
    BerechnetDlg dlg;
    dlg.show();
    dlg.Feld(1004)->setText(QString::fromUtf8(f.ganz));
    dlg.Feld(1003)->setText(QString::fromUtf8(f.zahl));
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.Zahl, f.ganzDanach);
    EXPECT_EQ(dlg.Summe, f.zahlDanach);
  }
  EXPECT_TRUE(dialoge.gezeigt.empty());
}
