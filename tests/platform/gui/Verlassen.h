#pragma once

// The one check of a window's field as the user leaves it, walked through for a field that
// holds an impossible value the program put there: no message when the window loses the
// activation or the field is left untouched; once typed into, still none for a switch of
// windows, and exactly one on leaving it with Tab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/gui/Zahlenfeldtabelle.h"

inline void PruefeBeimVerlassen(QLineEdit* e, const QString& falsch) {
  ASSERT_TRUE(e && e->isEnabled() && e->isVisible());
  Zahlenfeldtabelle::Zaehler meldungen;
  QWidget* fenster = e->window();
  QWidget anderes;
  anderes.show();
  const auto aktiviere = [](QWidget* w) {
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
  };
  const auto wegUndZurueck = [&] {
    aktiviere(&anderes);
    aktiviere(fenster);
  };
  aktiviere(fenster);
  e->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(e->hasFocus()) << meldungen.texte.size() << " messages";
  wegUndZurueck();
  EXPECT_TRUE(e->hasFocus());
  QTest::keyClick(e, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_FALSE(e->hasFocus());
  EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, falsch);
  wegUndZurueck();
  EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
  QTest::keyClick(e, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(meldungen.texte.size(), 1u);
}

// A wrong value typed into the field and the field left with Tab: the field's own message
// comes once, then and there, and the focus stays in the field. The field gets its text back
// (as the program sets it, so unchecked) for the next case.
inline void PruefeTabAusFalschem(QLineEdit* e, const QString& falsch, const char* meldung) {
  ASSERT_TRUE(e && e->isEnabled() && e->isVisible());
  QWidget* fenster = e->window();
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
  e->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(e->hasFocus());
  const QString alt = e->text();
  {
    Zahlenfeldtabelle::Zaehler meldungen;
    e->selectAll();
    if (falsch.isEmpty()) {
      QTest::keyClick(e, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(e, falsch);
    }
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte.front(), QString::fromUtf8(meldung));
    EXPECT_TRUE(e->hasFocus()) << (QApplication::focusWidget()
                                       ? QApplication::focusWidget()->metaObject()->className()
                                       : "none");
  }
  e->setText(alt);
}
