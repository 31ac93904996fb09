#pragma once

// What a careless user types into a number field, and the check that a dialog or panel answers
// each input as its range says: a value inside the range is taken without a word; anything else
// (letters, nothing, a value outside, a text no double holds, "NaN", "inf") is told with
// exactly one German message that names the field and its range, and the record stays as it
// was. A test lists a dialog's fields (name, control id, range, message) and runs Pruefe over
// them with the dialog's own way of taking them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/Wertebereiche.h"
#include "model/Wertepruefung.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/TestAnwendung.h"

namespace Zahlenfeldtabelle {

struct Eingabe {
  QString text;
  // The value the text stands for in the German style; none for a text that is no number.
  std::optional<double> wert;
};

inline std::vector<Eingabe> Eingaben() {
  return {{"abc", {}},
          {"1e308", 1e308},
          {"-5", -5.0},
          {"0", 0.0},
          {"1,5", 1.5},
          {"1.5", {}},
          {"", {}},
          {"NaN", {}},
          {"inf", {}},
          {"-inf", {}},
          {"1e400", {}},
          {QString(200, u'9'), 1e200},
          {QString(200, u'7'), 7.7777777777777777e199},
          {QString(200, u'x'), {}}};
}

// One number field of a dialog or panel: its control id, the range it must keep and the
// message that refuses an input, word for word.
struct Feld {
  const char* name;
  int id;
  Wertebereiche::Bereich bereich;
  // Naming the field and its range; a number typed with a point gets kKommaHinweis after it
  // (none in a field of whole numbers).
  const char* meldung;
  // A field of whole numbers: "1,5" is refused too.
  bool ganz = false;
  // A number inside the field's range may still be refused by a rule of the dialog's own, with
  // a message of its own ("a measure needs a U-value above 0"): only the texts that are no
  // number must get the field's message.
  bool eigeneRegel = false;
  // Exactly 0 is taken beside the range ("no basement").
  bool nullGilt = false;
  // Where a taken value lands, when the test can read it: it must be the value typed.
  std::function<double()> gespeichert = {};

  bool Gilt(double wert) const {
    return (bereich.Enthaelt(wert) || (nullGilt && wert == 0)) && (!ganz || wert == std::floor(wert));
  }
};

// What follows the message for "1.5" in the German style.
inline const QString kKommaHinweis = QStringLiteral(" Trennen Sie die Dezimalstellen mit einem Komma ab: 1,5.");

// A field checked against one of the named ranges of the messages.
inline Feld Benannt(const char* name, int id, const Wertebereiche::Feld& f, const char* meldung,
                    std::function<double()> gespeichert = {}, bool ganz = false) {
  return {name, id, f.bereich, meldung, ganz, false, f.null != nullptr, std::move(gespeichert)};
}

// Values as one text, for the state of a record: a refused input must leave it as it was.
template <class... T>
std::string Zahlen(const T&... werte) {
  std::ostringstream s;
  s.precision(17);
  ((s << werte << ' '), ...);
  return s.str();
}

// Counts the messages and answers each with its default.
class Zaehler : public DialogSeam {
 public:
  Zaehler() { vorher_ = SetDialogSeam(this); }
  ~Zaehler() override { SetDialogSeam(vorher_); }
  Antwort Frage(QWidget*, const Meldung& m) override {
    texte.push_back(Lesbar(m.text));
    return m.vorgabe;
  }
  QString Datei(QWidget*, const DateiAnfrage&) override {
    ADD_FAILURE() << "unexpected file dialog";
    return {};
  }
  void Beenden(int) override {}
  std::vector<QString> texte;

 private:
  DialogSeam* vorher_ = nullptr;
};

// A message in the program's language: a sentence, and none of the class library's English.
inline bool Deutsch(const QString& text) {
  for (const char* englisch : {"Please", "Enter", "must", "invalid", "Invalid", "number"}) {
    if (text.contains(QLatin1String(englisch))) return false;
  }
  return !text.isEmpty() && (text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?'));
}

// Types every input into each field in turn and runs uebernehmen with the field, the dialog's
// own way of taking it (OK, leaving the field or the page, the end of editing). zustand is a
// text of what the record holds. After each input the field's own text goes back and is taken
// without a word, so that the next input starts from a sound dialog.
inline void Pruefe(QWidget* dialog, const std::vector<Feld>& felder,
                   const std::function<void(QLineEdit&)>& uebernehmen,
                   const std::function<std::string()>& zustand) {
  for (const Feld& f : felder) {
    auto* edit = qobject_cast<QLineEdit*>(FindControl(dialog, f.id));
    ASSERT_NE(edit, nullptr) << f.name;
    ASSERT_TRUE(edit->isEnabled()) << f.name;
    const QString alt = edit->text();
    for (const Eingabe& e : Eingaben()) {
      SCOPED_TRACE(std::string(f.name) + " <- \"" + e.text.left(20).toStdString() + "\"");
      const std::string vorher = zustand();
      {
        Zaehler zaehler;
        edit->setFocus();
        edit->setText(e.text);
        edit->setModified(true);  // as typed
        uebernehmen(*edit);
        QApplication::processEvents();
        if (e.wert && f.Gilt(*e.wert)) {
          EXPECT_TRUE(zaehler.texte.empty()) << zaehler.texte.front().toStdString();
          if (f.gespeichert) {
            EXPECT_DOUBLE_EQ(f.gespeichert(), *e.wert);
          }
        } else {
          ASSERT_EQ(zaehler.texte.size(), 1u);
          const QString text = zaehler.texte.front();
          EXPECT_TRUE(Deutsch(text)) << text.toStdString();
          EXPECT_EQ(zustand(), vorher);
          if (!f.eigeneRegel || !e.wert) {
            const QString meldung = QString::fromUtf8(f.meldung);
            EXPECT_EQ(text, e.text == u"1.5" && !f.ganz ? meldung + kKommaHinweis : meldung);
          }
        }
      }
      Zaehler zaehler;
      edit->setText(alt);
      edit->setModified(true);
      uebernehmen(*edit);
      QApplication::processEvents();
      EXPECT_TRUE(zaehler.texte.empty()) << zaehler.texte.front().toStdString();
    }
  }
}

inline void Pruefe(QWidget* dialog, const std::vector<Feld>& felder, const std::function<void()>& uebernehmen,
                   const std::function<std::string()>& zustand) {
  Pruefe(dialog, felder, std::function<void(QLineEdit&)>([&uebernehmen](QLineEdit&) { uebernehmen(); }), zustand);
}

}  // namespace Zahlenfeldtabelle
