// The delete-variants dialog: the number it returns, its checks and cancelling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/gui/Befehle.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Zahlenfeldtabelle.h"
#include "renovation/CSanLoeschenDlg.h"

namespace {

// Runs the dialog modally; schritt acts on it while it is open.
int Lauf(const std::function<void(CSanLoeschenDlg&)>& schritt) {
  // DoModal blocks until the dialog closes, so the step has to be queued beforehand. The zero
  // timer fires inside the modal event loop, when the dialog is already the active modal widget.
  CSanLoeschenDlg dlg;
  bool gelaufen = false;
  QTimer::singleShot(0, [&] {
    auto* offen = qobject_cast<CSanLoeschenDlg*>(QApplication::activeModalWidget());
    EXPECT_EQ(offen, &dlg);
    gelaufen = true;
    // Keyboard focus belongs to the active window, and focusWidget() is checked by the steps
    // below.
    QApplication::setActiveWindow(&dlg);
    schritt(dlg);
    // A step that leaves the dialog open would make DoModal wait forever. Ending it with -2, a
    // result no test expects, turns a hang into a failure.
    if (dlg.isVisible()) {
      ADD_FAILURE() << "dialog still open";
      dlg.EndDialog(-2);
    }
  });
  const int ergebnis = dlg.DoModal();
  // Without this check a dialog that closed before the timer fired would return a number although
  // the step never ran.
  EXPECT_TRUE(gelaufen);
  return ergebnis;
}

QLineEdit* Nummer(CSanLoeschenDlg& d) { return qobject_cast<QLineEdit*>(d.GetDlgItem(CSanLoeschenDlg::IdNummer)); }

TEST(SanLoeschenDlg, ConfirmingAtOnceReturnsOne) {
  const int ergebnis = Lauf([](CSanLoeschenDlg& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Sanierungsvariante löschen"));
    // Wide enough that the title bar shows the caption (bold) whole beside its buttons.
    QFont fett = d.font();
    fett.setBold(true);
    const QFontMetrics fm(fett);
    EXPECT_GE(d.width(), fm.horizontalAdvance(d.windowTitle()) + 4 * fm.height()) << d.width();
    EXPECT_EQ(Nummer(d)->text(), QStringLiteral("1"));
    QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
  });
  EXPECT_EQ(ergebnis, 1);
}

TEST(SanLoeschenDlg, EnterReturnsTheTypedNumberUpToThirty) {
  // The blanks around 12 must not count as wrong input: the expected number is that of the trimmed
  // text.
  for (const char* text : {"30", "7", " 12 "}) {
    const int ergebnis = Lauf([text](CSanLoeschenDlg& d) {
      Nummer(d)->setText(QString::fromLatin1(text));
      QTest::keyClick(Nummer(d), Qt::Key_Return);
    });
    EXPECT_EQ(ergebnis, QString::fromLatin1(text).trimmed().toInt()) << text;
  }
}

TEST(SanLoeschenDlg, WrongNumbersAreRefusedAndTheDialogStaysOpen) {
  const QString bereich = QStringLiteral("Die Nummer der Variante muss eine ganze Zahl zwischen 1 und 30 sein.");
  const struct {
    const char* text;
    QString meldung;
  } faelle[] = {{"31", bereich},  {"0", bereich},   {"-3", bereich},
                {"abc", bereich}, {"2,5", bereich}, {"", bereich}};
  for (const auto& f : faelle) {
    // A new script for each case, so that the count at the end covers this case alone: one message
    // for the refusal and none for the corrected number.
    SkriptDialoge dialoge;
    dialoge.Erwarte(f.meldung);
    const int ergebnis = Lauf([&](CSanLoeschenDlg& d) {
      Nummer(d)->setText(QString::fromLatin1(f.text));
      // Focus starts on the button, so finding it in the number field afterwards proves that the
      // refusal moved it there.
      d.GetDlgItem(IDOK)->setFocus();
      QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
      EXPECT_TRUE(d.isVisible()) << f.text;
      EXPECT_EQ(QApplication::focusWidget(), Nummer(d)) << f.text;
      // A corrected number then goes through.
      Nummer(d)->setText(QStringLiteral("4"));
      QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis, 4) << f.text;
    EXPECT_EQ(dialoge.gezeigt.size(), 1u) << f.text;
  }
}

TEST(SanLoeschenDlg, CancelReturnsMinusOneWhateverTheFieldHolds) {
  const std::function<void(CSanLoeschenDlg&)> wege[] = {
      [](CSanLoeschenDlg& d) { QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton); },
      [](CSanLoeschenDlg& d) { QTest::keyClick(Nummer(d), Qt::Key_Escape); },
      [](CSanLoeschenDlg& d) { d.close(); },
  };
  // 31 and abc are refused on OK, so they show here that cancelling does not check the field.
  for (const char* text : {"5", "31", "abc"}) {
    for (const auto& weg : wege) {
      SkriptDialoge dialoge;  // no message may show
      const int ergebnis = Lauf([&](CSanLoeschenDlg& d) {
        Nummer(d)->setText(QString::fromLatin1(text));
        weg(d);
      });
      EXPECT_EQ(ergebnis, -1) << text;
    }
  }
}

}  // namespace

TEST(SanLoeschenDlg, TheNumberFieldAnswersEveryBadInputOnce) {
  CSanLoeschenDlg dlg;
  // The upper limit is lowered before the dialog is initialised. Range and message must then both
  // name 12, so neither can be fixed at 30.
  dlg.m_MaxNummer = 12;
  dlg.Initialisiere();
  dlg.show();
  // The first function moves the field's text into the dialog's member, with its check; the second
  // reads the member back, so the table can compare what was taken over.
  Zahlenfeldtabelle::Pruefe(
      &dlg,
      {{"Nummer",
        CSanLoeschenDlg::IdNummer,
        {1, 12},
        "Die Nummer der Variante muss eine ganze Zahl zwischen 1 und 12 sein.",
        true}},
      [&] { dlg.UpdateData(true); }, [&] { return Zahlenfeldtabelle::Zahlen(dlg.m_Nummer); });
}
