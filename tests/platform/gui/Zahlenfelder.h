#pragma once

// The careless user's inputs for the number fields of dialogs and panels, and the check every
// field must pass with them: each input gets exactly one German message, or is taken where
// the field's range holds it, and a refused input leaves the record as it was. A test of a
// dialog lists its fields (how to check one, where its value lands, its range) and runs
// PruefeZahlenfelder over them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Zahlen.h"
#include "platform/Zahlenstil.h"
#include "platform/gui/Benutzerdialoge.h"

namespace Zahlenfelder {

// Letters, a number beyond every range, negative, zero, a decimal with comma and with point,
// nothing, 200 digits, and the names of the values no field may hold.
inline std::vector<QString> SchlechteEingaben() {
  return {QStringLiteral("abc"),
          QStringLiteral("1e308"),
          QStringLiteral("-5"),
          QStringLiteral("0"),
          QStringLiteral("1,5"),
          QStringLiteral("1.5"),
          QString(),
          QString(200, QLatin1Char('7')),
          QStringLiteral("NaN"),
          QStringLiteral("inf")};
}

// Answers every message box with its default and keeps what it showed.
class ZaehlendeDialoge : public DialogSeam {
 public:
  ZaehlendeDialoge() { vorher_ = SetDialogSeam(this); }
  ~ZaehlendeDialoge() override { SetDialogSeam(vorher_); }
  Antwort Frage(QWidget*, const Meldung& m) override {
    texte.push_back(m.text);
    return m.vorgabe;
  }
  QString Datei(QWidget*, const DateiAnfrage&) override { return {}; }
  void Beenden(int) override {}
  std::vector<QString> texte;

 private:
  DialogSeam* vorher_ = nullptr;
};

struct Feld {
  const char* name;
  QLineEdit* edit;
  // Runs the field's check the way the user does: leaving the field, OK, "Weiter >>".
  std::function<void()> pruefen;
  // The value in the record the check writes to.
  std::function<double()> gespeichert;
  // Whether the range takes a value.
  std::function<bool(double)> gueltig;
};

// A message in the program's language: a sentence, and none of the class library's English.
inline bool Deutsch(const QString& text) {
  for (const char* englisch : {"Please", "Enter", "must", "invalid", "Invalid", "number"}) {
    if (text.contains(QLatin1String(englisch))) return false;
  }
  return !text.isEmpty() && (text.endsWith(u'.') || text.endsWith(u'!'));
}

inline bool Gleich(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline void PruefeZahlenfelder(const std::vector<Feld>& felder,
                               const std::vector<QString>& eingaben = SchlechteEingaben()) {
  for (const Feld& f : felder) {
    ASSERT_TRUE(f.edit) << f.name;
    const QString gut = f.edit->text();
    for (const QString& text : eingaben) {
      SCOPED_TRACE(std::string(f.name) + " <" + text.left(20).toStdString() + ">");
      const double vorher = f.gespeichert();
      double wert = 0;
      const bool zahl =
          !text.trimmed().isEmpty() && ParseZahl(text.trimmed().toStdString(), Zahlenstil::Deutsch(), &wert);
      const bool genommen = zahl && f.gueltig(wert);
      {
        ZaehlendeDialoge boxen;
        f.edit->setFocus();
        f.edit->setText(text);
        f.pruefen();
        QApplication::processEvents();
        if (genommen) {
          EXPECT_TRUE(boxen.texte.empty()) << boxen.texte.front().toStdString();
          EXPECT_TRUE(f.gueltig(f.gespeichert())) << f.gespeichert();
        } else {
          ASSERT_EQ(boxen.texte.size(), 1u);
          EXPECT_TRUE(Deutsch(boxen.texte.front())) << boxen.texte.front().toStdString();
          EXPECT_TRUE(Gleich(f.gespeichert(), vorher)) << f.gespeichert();
        }
      }
      // The next input starts from the good value, taken without a word.
      ZaehlendeDialoge boxen;
      f.edit->setText(gut);
      f.pruefen();
      QApplication::processEvents();
      EXPECT_TRUE(boxen.texte.empty());
    }
  }
}

}  // namespace Zahlenfelder
