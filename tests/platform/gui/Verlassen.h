#pragma once

// The one check of a window's field as the user leaves it, walked through for a field that
// holds an impossible value the program put there: no message when the window loses the
// activation or the field is left untouched; once typed into, still none for a switch of
// windows, and exactly one on leaving it with Tab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "platform/gui/Zahlenfeldtabelle.h"

// The user's keys into the field: the focus into it, its text selected and typed over. The
// field is not left.
inline void TippeOhneVerlassen(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, text);
}

// The field left with Tab from the focus in it, and what leaving it brings about handled.
inline void VerlasseMitTab(QWidget* e) {
  e->setFocus();
  QTest::keyClick(e, Qt::Key_Tab);
  QApplication::processEvents();
}

// Text typed into the field of its window, made active, and the field left with Tab: the
// messages that came.
inline std::vector<std::string> TippeUndTab(QLineEdit* e, const QString& text) {
  Zahlenfeldtabelle::Zaehler meldungen;
  EXPECT_TRUE(e && e->isEnabled() && e->isVisible());
  if (!e) return {"no field"};
  e->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(e->window()));
  TippeOhneVerlassen(e, text);
  VerlasseMitTab(e);
  std::vector<std::string> texte;
  for (const QString& t : meldungen.texte) texte.push_back(t.toStdString());
  return texte;
}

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
  VerlasseMitTab(e);
  EXPECT_FALSE(e->hasFocus());
  EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
  TippeOhneVerlassen(e, falsch);
  wegUndZurueck();
  EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
  VerlasseMitTab(e);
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
    if (falsch.isEmpty()) {
      e->selectAll();
      QTest::keyClick(e, Qt::Key_Backspace);
    } else {
      TippeOhneVerlassen(e, falsch);
    }
    VerlasseMitTab(e);
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte.front(), QString::fromUtf8(meldung));
    EXPECT_TRUE(e->hasFocus()) << (QApplication::focusWidget()
                                       ? QApplication::focusWidget()->metaObject()->className()
                                       : "none");
  }
  e->setText(alt);
}
