#pragma once

// What a careless user types into a number field, and the check that a dialog answers each
// input as its range says: a value inside the range is taken without a word; anything else
// (letters, nothing, a value outside, a text no double holds, "NaN", "inf") is told with
// exactly one German message, and the record stays as it was.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Wertebereiche.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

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
          {QString(200, u'x'), {}}};
}

// One number field of a dialog: its control id and the range it must keep.
struct Feld {
  const char* name;
  int id;
  Wertebereiche::Bereich bereich;
  // The message names the range (false where the first check a value fails is a rule of
  // the dialog's own, such as "a measure needs a U-value above 0").
  bool nenntBereich = true;
  // A field of whole numbers: "1,5" is refused too.
  bool ganz = false;
};

// Counts the messages and answers each with its default.
class Zaehler : public DialogSeam {
 public:
  Zaehler() { vorher_ = SetDialogSeam(this); }
  ~Zaehler() override { SetDialogSeam(vorher_); }
  Antwort Frage(QWidget*, const Meldung& m) override {
    texte.push_back(m.text);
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

// Types every input into each field in turn and runs uebernehmen, the dialog's own way of
// taking its fields (OK, leaving the page, the end of editing). zustand is a text of what the
// record holds: a refused input must leave it as it was.
inline void Pruefe(QWidget* dialog, const std::vector<Feld>& felder, const std::function<void()>& uebernehmen,
                   const std::function<std::string()>& zustand) {
  for (const Feld& f : felder) {
    for (const Eingabe& e : Eingaben()) {
      SCOPED_TRACE(std::string(f.name) + " <- \"" + e.text.left(20).toStdString() + "\"");
      auto* edit = qobject_cast<QLineEdit*>(FindControl(dialog, f.id));
      ASSERT_NE(edit, nullptr);
      ASSERT_TRUE(edit->isEnabled());
      const std::string vorher = zustand();
      const QString alt = edit->text();
      edit->setText(e.text);
      Zaehler zaehler;
      uebernehmen();
      // The next input starts from the field as it was, the other fields untouched.
      edit->setText(alt);
      const bool gilt = e.wert && f.bereich.Enthaelt(*e.wert) && (!f.ganz || *e.wert == std::floor(*e.wert));
      if (gilt) {
        EXPECT_TRUE(zaehler.texte.empty()) << zaehler.texte.front().toStdString();
        // The field's own value goes back, for the next input.
        uebernehmen();
        EXPECT_EQ(zaehler.texte.size(), 0u);
        continue;
      }
      ASSERT_EQ(zaehler.texte.size(), 1u);
      EXPECT_EQ(zustand(), vorher);
      if (f.nenntBereich) {
        const QString text = zaehler.texte.front();
        EXPECT_TRUE(text.contains(DatenAustausch::FormatDouble(f.bereich.min)) &&
                    text.contains(DatenAustausch::FormatDouble(f.bereich.max)))
            << text.toStdString();
      }
    }
  }
}

}  // namespace Zahlenfeldtabelle
