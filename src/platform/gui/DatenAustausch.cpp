#include "platform/gui/DatenAustausch.h"

#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QWidget>
#include <charconv>
#include <limits>

#include "platform/Zahlen.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

namespace {

QString Bereinigt(const QString& text) {
  // Blanks and tabs around the number are allowed; nothing else.
  qsizetype a = 0;
  qsizetype e = text.size();
  while (a < e && (text[a] == u' ' || text[a] == u'\t')) ++a;
  while (e > a && (text[e - 1] == u' ' || text[e - 1] == u'\t')) --e;
  return text.mid(a, e - a);
}

bool LiesGanzeZahl(const QString& text, int& out) {
  const std::string s = Bereinigt(text).toStdString();
  if (s.empty()) return false;
  const char* anfang = s.data();
  const char* ende = s.data() + s.size();
  if (*anfang == '+') ++anfang;
  long long v = 0;
  auto [p, ec] = std::from_chars(anfang, ende, v);
  if (ec != std::errc() || p != ende) return false;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool LiesZahl(const QString& text, double& out) {
  const std::string s = Bereinigt(text).toStdString();
  if (s.empty()) return false;
  double v = 0;
  if (!ParseZahl(s, BenutzerZahlenstil(), &v)) return false;
  out = v;
  return true;
}

// What the exchange put into a number field last, and the value it stood for.
constexpr const char* kGezeigt = "zaviGezeigterText";
constexpr const char* kGezeigtWert = "zaviGezeigterWert";

void ZeigeZahl(QWidget* w, const QString& text) {
  SetFensterText(w, text);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setProperty(kGezeigt, text);
    // Setting a text puts the cursor at its end, which hides the first digits of a long
    // number; the user's own cursor in the field stays.
    if (!e->hasFocus()) e->home(false);
  }
}

bool UnveraendertGezeigt(const QWidget* w) {
  auto* e = qobject_cast<const QLineEdit*>(w);
  if (!e) return false;
  const QVariant gezeigt = e->property(kGezeigt);
  return gezeigt.isValid() && e->text() == gezeigt.toString();
}

// The number a field stands for: while it shows the text the exchange put there, the value
// behind that text to its last digit, else what the user typed. False for a text that is no number.
bool LiesFeldzahl(const QWidget* w, double& out) {
  if (UnveraendertGezeigt(w)) {
    out = w->property(kGezeigtWert).toDouble();
    return true;
  }
  return LiesZahl(GetFensterText(w), out);
}

bool& Meldend() {
  static bool meldend = false;
  return meldend;
}

QList<QAbstractButton*> RadioGruppe(QAbstractButton* erster) {
  if (QButtonGroup* g = erster->group()) return g->buttons();
  // Without a button group: the radio buttons of the same parent, from the first onwards.
  QList<QAbstractButton*> gruppe;
  QWidget* eltern = erster->parentWidget();
  if (!eltern) return {erster};
  bool drin = false;
  for (QObject* o : eltern->children()) {
    auto* r = qobject_cast<QRadioButton*>(o);
    if (o == erster) drin = true;
    if (!drin) continue;
    if (!r) {
      if (qobject_cast<QWidget*>(o)) break;
      continue;
    }
    gruppe.push_back(r);
  }
  return gruppe;
}

// The refused text selected, so that the next key replaces it. The window manager takes the
// keyboard away when the box goes and gives it back, and the field may lose the selection on
// the way (before its window is active again, or as the activation passes): until the user
// clicks or types, the refused text is selected again whenever the field gets the focus, and
// at the first key if it is no longer selected.
class WaehleBeimAktivieren : public QObject {
 public:
  explicit WaehleBeimAktivieren(QLineEdit* feld) : QObject(feld), feld_(feld), text_(feld->text()) {
    feld->selectAll();
    feld->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::FocusIn:
        if (feld_->text() == text_) feld_->selectAll();
        break;
      case QEvent::KeyPress:
        if (feld_->text() == text_ && !feld_->hasSelectedText()) feld_->selectAll();
        [[fallthrough]];
      case QEvent::MouseButtonPress:
        feld_->removeEventFilter(this);
        deleteLater();
        break;
      default: break;
    }
    return false;
  }

 private:
  QLineEdit* feld_;
  QString text_;
};

}  // namespace

DatenAustausch::DatenAustausch(QWidget* dialog, bool speichern, int nurFeld)
    : dialog_(dialog), speichern_(speichern), nurFeld_(nurFeld) {}

QString DatenAustausch::TextMaxZeichen() { return QStringLiteral("Geben Sie nicht mehr als %1 Zeichen ein."); }

QString DatenAustausch::TextBereich(const Wertebereiche::Feld& feld, const QString& getippt) {
  const Zahlenstil& stil = BenutzerZahlenstil();
  std::string text = Wertebereiche::Meldung(feld, stil);
  // "1.500" in a field of whole numbers may be a grouped thousand: no hint there.
  if (!feld.ganz) text += Wertebereiche::KommaHinweis(getippt.toStdString(), stil);
  return QString::fromStdString(text);
}

QString DatenAustausch::KommaHinweis(int id) const {
  QWidget* w = Feld(id);
  if (!w) return {};
  return QString::fromStdString(
      Wertebereiche::KommaHinweis(GetFensterText(w).toStdString(), BenutzerZahlenstil()));
}

QString DatenAustausch::FormatDouble(double value) {
  return QString::fromStdString(FormatFeldwert(value, Feldgenauigkeit{}, BenutzerZahlenstil()));
}

void DatenAustausch::ZeigeWert(QWidget* feld, double value, Feldgenauigkeit genauigkeit) {
  if (!feld) return;
  ZeigeZahl(feld, QString::fromStdString(FormatFeldwert(value, genauigkeit, BenutzerZahlenstil())));
  feld->setProperty(kGezeigtWert, value);
}

QWidget* DatenAustausch::Feld(int id) const {
  // Reading one field only, every other member keeps its value.
  if (!Betrifft(id)) return nullptr;
  // A field missing from the dialog is a programming error of the dialog, not an input error.
  QWidget* w = FindControl(dialog_, id);
  // Said in every build, so that a test can catch it where the assertion is compiled out.
  if (!w) qWarning("DatenAustausch: no control with id %d", id);
  Q_ASSERT_X(w, "DatenAustausch", "no control with this id");
  return w;
}

void DatenAustausch::Fehler(int id, const QString& text) {
  {
    const QScopedValueRollback<bool> meldend(Meldend(), true);
    ZeigeMeldung(dialog_, text, Knoepfe::Ok, Symbol::Warnung, Antwort::Ok);
    if (QWidget* w = FindControl(dialog_, id)) {
      // The keyboard goes to the field's window, also when another window's command (a save
      // from the main window) asked for the field: the next key replaces the selected text.
      if (w->window()->isVisible()) w->window()->activateWindow();
      w->setFocus(Qt::OtherFocusReason);
      if (auto* e = qobject_cast<QLineEdit*>(w)) new WaehleBeimAktivieren(e);
      if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) new WaehleBeimAktivieren(c->lineEdit());
    }
  }
  throw Abbruch{};
}

bool DatenAustausch::MeldetFehler() { return Meldend(); }

bool DatenAustausch::ZeigtGefuellt(const QWidget* feld) { return UnveraendertGezeigt(feld); }

bool DatenAustausch::Austauschen(QWidget* dialog, bool speichern,
                                 const std::function<void(DatenAustausch&)>& austausch, int nurFeld) {
  if (speichern && MeldetFehler()) return false;
  DatenAustausch dx(dialog, speichern, nurFeld);
  try {
    austausch(dx);
  } catch (const Abbruch&) {
    return false;
  }
  return true;
}

void DatenAustausch::FuelleZahl(QWidget* w, double value, Feldgenauigkeit genauigkeit) {
  ZeigeZahl(w, QString::fromStdString(FormatFeldwert(value, genauigkeit, BenutzerZahlenstil())));
  w->setProperty(kGezeigtWert, value);
}

void DatenAustausch::Wert(int id, double& value, Feldgenauigkeit genauigkeit) {
  Zahlfeld(id, value, nullptr, genauigkeit);
}

void DatenAustausch::Zahl(int id, double& value, const Wertebereiche::Feld& feld, Feldgenauigkeit genauigkeit) {
  Zahlfeld(id, value, &feld, genauigkeit);
}

void DatenAustausch::Zahlfeld(int id, double& value, const Wertebereiche::Feld* feld,
                              Feldgenauigkeit genauigkeit) {
  QWidget* w = Feld(id);
  if (!w) return;
  if (!speichern_) {
    FuelleZahl(w, value, genauigkeit);
    return;
  }
  if (double v = 0; LiesFeldzahl(w, v)) {
    value = v;
  } else if (feld) {
    Fehler(id, TextBereich(*feld, GetFensterText(w)));
  }
}

void DatenAustausch::Wert(int id, int& value) { Ganzzahlfeld(id, value, nullptr); }

void DatenAustausch::Ganzzahlfeld(int id, int& value, const Wertebereiche::Feld* feld) {
  QWidget* w = Feld(id);
  if (!w) return;
  if (!speichern_) {
    ZeigeZahl(w, QString::number(value));
    return;
  }
  int v = 0;
  const bool gelesen = LiesGanzeZahl(GetFensterText(w), v);
  if (feld) {
    Wertebereiche::Feld ganz = *feld;
    ganz.ganz = true;
    if (!gelesen || !ganz.Gueltig(v)) Fehler(id, TextBereich(ganz));
  } else if (!gelesen) {
    return;
  }
  value = v;
}

void DatenAustausch::Text(int id, QString& value) {
  QWidget* w = Feld(id);
  if (!w) return;
  if (speichern_) {
    value = GetFensterText(w);
  } else {
    SetFensterText(w, value);
  }
}

void DatenAustausch::Text(int id, std::string& value) {
  QString q = QString::fromStdString(value);
  Text(id, q);
  if (speichern_) value = q.toStdString();
}

// A text that is no number at all is told the same range as a number outside it: the user
// learns what the field takes from the first message.
void DatenAustausch::Bereich(int id, double& value, const Wertebereiche::Feld& feld, Feldgenauigkeit genauigkeit) {
  if (!speichern_ || !Feld(id)) {
    Zahl(id, value, feld, genauigkeit);
    return;
  }
  double v = 0;
  Zahl(id, v, feld, genauigkeit);
  if (!feld.Gueltig(v)) Fehler(id, TextBereich(feld));
  value = v;
}

void DatenAustausch::Bereich(int id, int& value, const Wertebereiche::Feld& feld) {
  Ganzzahlfeld(id, value, &feld);
}

void DatenAustausch::MaxZeichen(int id, QString& value, int maxZeichen) {
  // The field is looked up here, not through Feld: a field this exchange leaves alone keeps its
  // text unread and unchecked.
  if (!Betrifft(id)) return;
  // The length of the text the program put in last, kept on the field.
  static constexpr const char* kGefuellt = "zaviGefuellteLaenge";
  auto* e = qobject_cast<QLineEdit*>(FindControl(dialog_, id));
  if (!speichern_ && e) {
    // The limit before the text: a shorter one would cut the text being put in.
    const int laenge = static_cast<int>(value.size());
    e->setProperty(kGefuellt, laenge);
    e->setMaxLength(std::max(maxZeichen, laenge));
    MeldeZeichengrenze(e);
  }
  Text(id, value);
  if (speichern_) {
    const int grenze = std::max(maxZeichen, e ? e->property(kGefuellt).toInt() : 0);
    if (value.size() > grenze) Fehler(id, TextMaxZeichen().arg(maxZeichen));
  }
}

void DatenAustausch::MaxZeichen(int id, std::string& value, int maxZeichen) {
  QString q = QString::fromStdString(value);
  MaxZeichen(id, q, maxZeichen);
  if (speichern_) value = q.toStdString();
}

void DatenAustausch::Check(int id, int& value) {
  auto* b = qobject_cast<QAbstractButton*>(Feld(id));
  if (!b) return;
  auto* box = qobject_cast<QCheckBox*>(b);
  if (speichern_) {
    if (box && box->checkState() == Qt::PartiallyChecked) {
      value = 2;
    } else {
      value = b->isChecked() ? 1 : 0;
    }
  } else if (box && value == 2) {
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
  } else {
    b->setChecked(value == 1);
  }
}

void DatenAustausch::Check(int id, int& code, int aus, int an) {
  int stand = Kaestchenstand(code, aus, an);
  Check(id, stand);
  if (speichern_ && qobject_cast<QAbstractButton*>(Feld(id))) code = CodeVon(stand, aus, an, code);
}

int DatenAustausch::Kaestchenstand(int code, int aus, int an) { return code == an ? 1 : code == aus ? 0 : 2; }

int DatenAustausch::CodeVon(int stand, int aus, int an, int bisher) {
  return stand == 1 ? an : stand == 0 ? aus : bisher;
}

void DatenAustausch::Radio(int id, int& value) {
  auto* erster = qobject_cast<QAbstractButton*>(Feld(id));
  if (!erster) return;
  const QList<QAbstractButton*> gruppe = RadioGruppe(erster);
  if (speichern_) {
    value = -1;
    for (qsizetype i = 0; i < gruppe.size(); ++i) {
      if (gruppe[i]->isChecked()) {
        value = static_cast<int>(i);
        break;
      }
    }
  } else {
    for (qsizetype i = 0; i < gruppe.size(); ++i) {
      QAbstractButton* b = gruppe[i];
      // Exclusive buttons cannot all be unchecked directly.
      const bool exklusiv = b->autoExclusive();
      if (i != value) b->setAutoExclusive(false);
      b->setChecked(i == value);
      b->setAutoExclusive(exklusiv);
    }
  }
}

void DatenAustausch::ComboIndex(int id, int& value) {
  QWidget* w = Feld(id);
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (speichern_) {
      value = c->currentIndex();
    } else {
      c->setCurrentIndex(value);
    }
  } else if (auto* l = qobject_cast<QListWidget*>(w)) {
    if (speichern_) {
      value = l->currentRow();
    } else {
      l->setCurrentRow(value);
    }
  }
}
