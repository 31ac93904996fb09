#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/ZaviDialog.h"
#include "platform/gui/Zeichenschutz.h"

namespace {

// A window of the program with a line and a text field, the guard installed.
struct Formular {
  ZaviDialog fenster;
  QLineEdit* zeile = new QLineEdit;
  QPlainTextEdit* text = new QPlainTextEdit;
  Formular() {
    Zeichenschutz::Installiere(qobject_cast<QApplication*>(QCoreApplication::instance()));
    auto* l = new QVBoxLayout(&fenster);
    l->addWidget(zeile);
    l->addWidget(text);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
  }
  // Typed as the keyboard delivers a character outside the key codes: as the event's text.
  static void Tippe(QWidget* w, const QString& zeichen) {
    w->setFocus(Qt::MouseFocusReason);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &los);
  }
  static void Fuege(QWidget* w, const QString& zeichen) {
    w->setFocus(Qt::MouseFocusReason);
    QApplication::clipboard()->setText(zeichen);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  }
};

QString Text(QWidget* w) {
  if (auto* z = qobject_cast<QLineEdit*>(w)) return z->text();
  return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
}

}  // namespace

// What the file's code page cannot hold is not taken, typed or pasted, and the message names
// it; what it can hold (umlauts, the euro sign) goes in unchanged.
TEST(Zeichenschutz, CharactersTheDocumentCannotHoldAreRefusedWithTheirNames) {
  SkriptDialoge dialoge;
  Formular f;
  const struct {
    const char* eingabe;
    const char* bleibt;
    const char* fehlt;
  } faelle[] = {
      {"Haus \xF0\x9F\x98\x80", "Haus ", "\xF0\x9F\x98\x80"},
      {"\xCE\xA9mega \xD0\x96", "mega ", "\xCE\xA9\xD0\x96"},
      {"Gr\xC3\xB6\xC3\x9F"
       "e 5 \xE2\x82\xAC",
       "Gr\xC3\xB6\xC3\x9F"
       "e 5 \xE2\x82\xAC",
       ""},
      // An "e" with a combining accent is the "é" the code page holds; an accent on a letter
      // that has no composed form and an invisible joiner are not.
      {"Cafe\xCC\x81", "Caf\xC3\xA9", ""},
      {"q\xCC\x81 a\xE2\x80\x8D"
       "b",
       "q ab", "\xCC\x81\xE2\x80\x8D"},
  };
  for (QWidget* feld : {static_cast<QWidget*>(f.zeile), static_cast<QWidget*>(f.text)}) {
    for (const bool einfuegen : {false, true}) {
      for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.eingabe) + (einfuegen ? " eingefügt" : " getippt"));
        if (auto* z = qobject_cast<QLineEdit*>(feld)) z->clear();
        if (auto* t = qobject_cast<QPlainTextEdit*>(feld)) t->clear();
        const QString fehlt = QString::fromUtf8(fall.fehlt);
        // Typed, each character is said as it comes; pasted, all of them at once.
        if (einfuegen && !fehlt.isEmpty()) dialoge.Erwarte(Zeichenschutz::TextNichtUebernommen(fehlt));
        if (!einfuegen) {
          for (const char32_t c : fehlt.toUcs4())
            dialoge.Erwarte(Zeichenschutz::TextNichtUebernommen(QString::fromUcs4(&c, 1)));
        }
        const QString eingabe = QString::fromUtf8(fall.eingabe);
        if (einfuegen) {
          Formular::Fuege(feld, eingabe);
        } else {
          for (const char32_t c : eingabe.toUcs4()) Formular::Tippe(feld, QString::fromUcs4(&c, 1));
        }
        QApplication::processEvents();
        EXPECT_EQ(Text(feld).toStdString(), fall.bleibt);
        EXPECT_TRUE(feld->hasFocus());
      }
    }
  }
  // Quoted where it can be read, by its code where it is invisible or combining.
  const struct {
    const char* zeichen;
    const char* text;
  } texte[] = {
      {"\xF0\x9F\x98\x80",
       "Das Zeichen „\xF0\x9F\x98\x80“ kann in der Projektdatei nicht gespeichert werden und wurde nicht "
       "übernommen."},
      {"\xE2\x80\x8D",
       "Das Zeichen U+200D kann in der Projektdatei nicht gespeichert werden und wurde nicht übernommen."},
      {"\xF0\x9F\x98\x80\xCE\xA9\xCC\x81\xE2\x80\x8D",
       "Die Zeichen „\xF0\x9F\x98\x80\xCE\xA9“, U+0301 und U+200D können in der Projektdatei nicht gespeichert "
       "werden und wurden nicht übernommen."},
      {"\xE2\x80\x83\xF3\xA0\x80\x81",
       "Die Zeichen U+2003 und U+E0001 können in der Projektdatei nicht gespeichert werden und wurden nicht "
       "übernommen."},
  };
  // Here every readable character has its sign in the message's font.
  const auto alle = [](char32_t) { return true; };
  for (const auto& t : texte) {
    EXPECT_EQ(Zeichenschutz::TextNichtUebernommen(QString::fromUtf8(t.zeichen), alle).toStdString(), t.text);
  }
}

// A character the message's font has no sign for would stand in the quotes as an empty box,
// like any other such character: its code goes beside it.
TEST(Zeichenschutz, ACharacterTheFontCannotShowIsNamedByItsCodeBesideTheQuotes) {
  // This font knows the Greek letters, and neither the Chinese ones nor the emoji.
  const auto griechisch = [](char32_t c) { return c < 0x3000; };
  const struct {
    const char* zeichen;
    const char* text;
  } texte[] = {
      {"\xE4\xB8\xAD",
       "Das Zeichen „\xE4\xB8\xAD“ (U+4E2D) kann in der Projektdatei nicht gespeichert werden und wurde nicht "
       "übernommen."},
      {"\xCE\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xCE\xB1\xE2\x80\x8D",
       "Die Zeichen „\xCE\xA9\xCE\xB1“, „\xE4\xB8\xAD“ (U+4E2D), „\xF0\x9F\x98\x80“ (U+1F600) und U+200D können "
       "in der Projektdatei nicht gespeichert werden und wurden nicht übernommen."},
  };
  for (const auto& t : texte) {
    EXPECT_EQ(Zeichenschutz::TextNichtUebernommen(QString::fromUtf8(t.zeichen), griechisch).toStdString(), t.text);
  }
  // The real font: a letter it has, and a sign of a script no installed font covers.
  const QFont schrift = QApplication::font("QMessageBox");
  EXPECT_TRUE(Zeichenschutz::Darstellbar(U'A', schrift));
  EXPECT_FALSE(Zeichenschutz::Darstellbar(U'\U0001D800', schrift));
  EXPECT_EQ(
      Zeichenschutz::TextNichtUebernommen(QString::fromUtf8("\xCE\xA9")).toStdString(),
      "Das Zeichen „\xCE\xA9“ kann in der Projektdatei nicht gespeichert werden und wurde nicht übernommen.");
}

// The cursor stays where the user typed; the program's own texts and fields of other windows
// (the toolkit's file dialogs) are left alone.
TEST(Zeichenschutz, TheCursorStaysAndOnlyTheUsersInputInTheProgramsWindowsIsGuarded) {
  SkriptDialoge dialoge;
  Formular f;
  f.zeile->setText(QStringLiteral("AB"));
  f.zeile->setFocus(Qt::MouseFocusReason);
  f.zeile->setCursorPosition(1);
  dialoge.Erwarte(Zeichenschutz::TextNichtUebernommen(QString::fromUtf8("\xF0\x9F\x98\x80")));
  Formular::Tippe(f.zeile, QString::fromUtf8("\xF0\x9F\x98\x80"));
  Formular::Tippe(f.zeile, QStringLiteral("x"));
  QApplication::processEvents();
  EXPECT_EQ(f.zeile->text(), QStringLiteral("AxB"));

  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  f.zeile->setText(emoji);
  f.text->clearFocus();
  f.text->setPlainText(emoji);
  QWidget fremd;
  auto* dateiname = new QLineEdit(&fremd);
  fremd.show();
  QApplication::setActiveWindow(&fremd);
  Formular::Tippe(dateiname, emoji);
  QApplication::processEvents();
  EXPECT_EQ(f.zeile->text(), emoji);
  EXPECT_EQ(f.text->toPlainText(), emoji);
  EXPECT_EQ(dateiname->text(), emoji);
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
}
