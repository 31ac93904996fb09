/*
 * Builds and runs the common part of the catalogue dialogs: it creates controls at positions given
 * in dialog units, fills lists and value labels from recordsets, and turns failures into message
 * boxes. The constructor fixes the font and the pixel size of a dialog unit first, since every
 * later placement is converted with them. Values written with ZeigeWert change a label's text,
 * which comes back as a layout event and lets PasseWerteAn enlarge the label. A selection travels
 * from the list by its text into the set's filter, and the row found is then the set's current
 * one. Opening a catalogue can detour through a restore that the user has to agree to.
 */
#include "catalogdialogs/CKatalogDialog.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <string>

#include "catalog/DatenbankFehler.h"
#include "catalog/KatalogRecordset.h"
#include "catalogdialogs/CKatalogListe.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DialogRahmen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "platform/gui/Namensliste.h"

CKatalogDialog::CKatalogDialog(QWidget* parent, DialogRahmen* rahmen)
    : ZaviDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialograhmen_(rahmen) {
  setModal(true);
  // The layouts are laid out for the classic 8-point dialog font; its metric twin keeps the
  // texts inside their places.
  QFont schrift(QStringLiteral("Liberation Sans"));
  schrift.setPointSize(8);
  setFont(schrift);
  // Dialog units follow the dialog font: a quarter of the mean character width across, an
  // eighth of the line height down; never smaller than those of the classic font, whose
  // glyphs ran wider than their mean.
  const QFontMetrics fm(font());
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The alphabet has 52 letters, so dividing by 26 gives twice the mean width, and adding 1 before
  // halving rounds to the nearest pixel. An advance of 338 gives 13, then 14 / 2 = 7 for a mean of
  // 6.5.
  basisX_ = std::max(6, (fm.horizontalAdvance(alphabet) / 26 + 1) / 2);
  basisY_ = std::max(13, fm.height());
}

CKatalogDialog::~CKatalogDialog() = default;

// The flag is cleared first so that an instance can be run again. If done() is called during
// Initialisiere(), its result is returned directly; going on to exec() would reset that result and
// show a dialog that has already ended.
int CKatalogDialog::DoModal() {
  beendet_ = false;
  Initialisiere();
  if (beendet_) return result();
  return exec();
}

// accept() and reject() both end here, so the flag covers either way out. It is set before the
// base class runs, so that IstBeendet() already holds while the base class ends the dialog.
void CKatalogDialog::done(int ergebnis) {
  beendet_ = true;
  ZaviDialog::done(ergebnis);
}

QString CKatalogDialog::TextLesefehler(Katalog katalog) {
  return katalog == Katalog::Bestand ? QStringLiteral("Fehler beim Lesen aus \n DB\\DIVEDIV2000.MDB.")
                                     : QStringLiteral("Fehler beim Lesen aus \n DB\\San2kgrun.MDB.");
}

QString CKatalogDialog::LoeschFrage(const QString& art, const QString& name) {
  return art + QStringLiteral(" ''") + name + QStringLiteral("'' aus der Datenbank löschen?");
}

// Integer division cuts off fractions: with the bases 6 and 13, a 50 by 14 button becomes 75 by 22
// pixels (14 * 13 / 8 = 22.75).
QRect CKatalogDialog::Einheiten(int x, int y, int w, int h) const {
  return QRect(x * basisX_ / 4, y * basisY_ / 8, w * basisX_ / 4, h * basisY_ / 8);
}

// Fixes the size outright. UmfasseTexte and UmfasseNamen add to the current width, so calling this
// after them would discard their widening.
void CKatalogDialog::SetzeGroesse(int breite, int hoehe) {
  const QRect r = Einheiten(0, 0, breite, hoehe);
  setFixedSize(r.width(), r.height());
}

QPushButton* CKatalogDialog::Knopf(int id, const QString& text, int x, int y, int w, int h) {
  auto* b = new QPushButton(text, this);
  SetControlId(b, id);
  b->setGeometry(Einheiten(x, y, w, h));
  // Inside a dialog a push button is auto-default unless told otherwise, and Enter would then
  // press whichever button has the focus instead of the default one.
  b->setAutoDefault(false);
  return b;
}

void CKatalogDialog::Wertzeile(int id, const QString& name, const QString& einheit, int x, int y, int breite,
                               bool nameRechts) {
  Text(0, name, x, y, 56, 8, nameRechts);
  // The start is computed back from the fixed right edge, so values of different widths line up.
  // With x = 10 and breite = 21 the value runs from 70 to 91 and the unit starts at 95. "00" only
  // stands there until a value is set.
  Text(id, QStringLiteral("00"), x + 81 - breite, y, breite, 8, true);
  if (!einheit.isEmpty()) Text(0, einheit, x + 85, y, 21, 8);
}

// An id of 0 leaves the label without a control id, for texts that are not looked up later.
// Right-aligned labels, names included, are also remembered for PasseWerteAn.
QLabel* CKatalogDialog::Text(int id, const QString& text, int x, int y, int w, int h, bool rechts) {
  auto* l = new QLabel(text, this);
  if (id != 0) SetControlId(l, id);
  l->setAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  // A text with a mnemonic underlines it (its label gets a buddy); others show as they stand.
  l->setTextFormat(Qt::PlainText);
  QRect r = Einheiten(x, y, w, h);
  // A text wider than its place grows away from its aligned edge rather than being cut.
  const int noetig = l->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 2;
  if (noetig > r.width()) {
    if (rechts) {
      // Moving only the left edge keeps the right one in place; the limit of 0 stops the label
      // from leaving the dialog, even if the text then does not fit.
      r.setLeft(std::max(0, r.right() - noetig));
    } else {
      r.setWidth(noetig);
    }
  }
  l->setGeometry(r);
  if (rechts) werte_.emplace_back(l);
  return l;
}

bool CKatalogDialog::event(QEvent* e) {
  // A label's new text asks its parent for a new layout; on the first show the values are in.
  if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) PasseWerteAn();
  return ZaviDialog::event(e);
}

// Labels only grow here and stay wide when a shorter value follows; right alignment keeps that
// invisible. QRect::right() is the last pixel inside, hence the + 1: with right() = 99 and 40
// pixels needed, the left edge becomes 60 and the width exactly 40. A label deleted meanwhile
// reads as null and is skipped.
void CKatalogDialog::PasseWerteAn() {
  for (const QPointer<QLabel>& l : werte_) {
    if (!l) continue;
    const int noetig = l->fontMetrics().horizontalAdvance(l->text()) + 2;
    if (noetig <= l->width()) continue;
    QRect r = l->geometry();
    r.setLeft(std::max(0, r.right() + 1 - noetig));
    l->setGeometry(r);
  }
}

QGroupBox* CKatalogDialog::Gruppe(const QString& text, int x, int y, int w, int h) {
  auto* g = new QGroupBox(text, this);
  g->setGeometry(Einheiten(x, y, w, h));
  // Drawn behind the controls placed over it.
  g->lower();
  g->setFocusPolicy(Qt::NoFocus);
  return g;
}

void CKatalogDialog::UmfasseTexte(QGroupBox* gruppe) {
  const QRect r = gruppe->geometry();
  // The gap the layouts leave between a group's texts and its frame.
  int rechts = r.right();
  for (QLabel* l : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect t = l->geometry();
    // A label belongs to the group when it lies within its height and starts inside its frame; it
    // may end outside, which is the case being looked for.
    if (t.top() >= r.top() && t.bottom() <= r.bottom() && t.left() > r.left() && t.left() < r.right()) {
      // One and a half base widths are six dialog units. With a base of 6, a text ending at 205
      // asks for a frame edge at 214, so a frame at 200 grows by 14.
      rechts = std::max(rechts, t.right() + basisX_ * 3 / 2);
    }
  }
  const int mehr = rechts - r.right();
  if (mehr <= 0) return;
  // r still holds the old frame, so "right of it" is judged by the original edge. Child windows
  // are left out because their positions are not relative to this dialog.
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w != gruppe && !w->isWindow() && w->geometry().left() > r.right()) w->move(w->x() + mehr, w->y());
  }
  gruppe->setGeometry(r.adjusted(0, 0, mehr, 0));
  setFixedSize(width() + mehr, height());
}

// Measures the entries present now, so the list has to be filled first; an empty list changes
// nothing.
void CKatalogDialog::UmfasseNamen(CKatalogListe* liste) {
  const QRect r = liste->geometry();
  const QRect feld = Textfeld(liste);
  int laengster = 0;
  for (int i = 0; i < liste->count(); ++i)
    laengster = std::max(laengster, liste->fontMetrics().horizontalAdvance(liste->itemText(i)));
  // The closed list grows by what its text room (CKatalogListe::AnzeigeText) lacks; frame and
  // arrow keep their width.
  int mehr = laengster + 2 - feld.width();
  if (mehr <= 0) return;
  // No wider than the screen; beyond it the name is cut and whole in the tip.
  if (const QScreen* bildschirm = screen()) {
    // Before the window is shown its frame geometry equals its own and the difference is 0, so at
    // least 16 pixels are reserved for the frame.
    const int rand = std::max(frameGeometry().width() - width(), 16);
    // With 1280 pixels available, 16 reserved and a dialog 1200 wide, the list may grow by 64 at
    // most. On a dialog that already fills the screen this is zero or negative, which the check
    // below catches.
    mehr = std::min(mehr, bildschirm->availableGeometry().width() - rand - width());
  }
  if (mehr <= 0) return;
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w != liste && !w->isWindow() && w->geometry().left() > r.right()) w->move(w->x() + mehr, w->y());
  }
  liste->setGeometry(r.adjusted(0, 0, mehr, 0));
  setFixedSize(width() + mehr, height());
}

CKatalogListe* CKatalogDialog::Liste(int id, int x, int y, int w) {
  auto* c = new CKatalogListe(this);
  SetControlId(c, id);
  const QRect r = Einheiten(x, y, w, 12);
  // Twelve units can be less than the style needs for a combo box, so its preferred height is the
  // minimum.
  c->setGeometry(r.x(), r.y(), r.width(), std::max(r.height(), c->sizeHint().height()));
  return c;
}

QCheckBox* CKatalogDialog::Kontrollkaestchen(int id, const QString& text, int x, int y, int w, int h) {
  auto* c = new QCheckBox(text, this);
  SetControlId(c, id);
  QRect r = Einheiten(x, y, w, h);
  r.setWidth(std::max(r.width(), c->sizeHint().width()));
  c->setGeometry(r);
  return c;
}

QLineEdit* CKatalogDialog::Eingabe(int id, int x, int y, int w, int h) {
  auto* e = new QLineEdit(this);
  SetControlId(e, id);
  e->setGeometry(Einheiten(x, y, w, h));
  return e;
}

QPlainTextEdit* CKatalogDialog::MehrzeiligeEingabe(int id, int x, int y, int w, int h) {
  auto* e = new QPlainTextEdit(this);
  SetControlId(e, id);
  e->setGeometry(Einheiten(x, y, w, h));
  // Tab moves on to the next control, as in the other fields.
  e->setTabChangesFocus(true);
  return e;
}

QRadioButton* CKatalogDialog::Optionsfeld(int id, const QString& text, int x, int y, int w, int h) {
  auto* r = new QRadioButton(text, this);
  SetControlId(r, id);
  QRect platz = Einheiten(x, y, w, h);
  platz.setWidth(std::max(platz.width(), r->sizeHint().width()));
  r->setGeometry(platz);
  return r;
}

void CKatalogDialog::StandardKnoepfe(int x, int y) {
  QPushButton* ok = Knopf(IDOK, QStringLiteral("Über&nehmen"), x, y, 50, 14);
  ok->setDefault(true);
  // Knopf() switches auto-default off, so without setDefault above no button would answer Enter.
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  QPushButton* schliessen = Knopf(IDCANCEL, QStringLiteral("&Schließen"), x, y + 18, 50, 14);
  connect(schliessen, &QPushButton::clicked, this, [this] { reject(); });
}

// A click emits the signal in any case; the help is shown directly only when a frame was passed
// in.
void CKatalogDialog::HilfeKnopf(int x, int y) {
  QPushButton* hilfe = Knopf(Befehl::Hilfe, QStringLiteral("&Hilfe"), x, y, 50, 14);
  connect(hilfe, &QPushButton::clicked, this, &CKatalogDialog::hilfeAngefordert);
  // The section of the page or dialog that opened the catalogue.
  connect(hilfe, &QPushButton::clicked, this, [this] {
    if (dialograhmen_) dialograhmen_->ZeigeHilfe(this, Hilfethema(this));
  });
}

// Rows are 18 units apart: the standard buttons at 7 and 25, then 43 and 61. The delete button is
// returned unconnected and disabled; the caller has to attach its action and enable it.
QPushButton* CKatalogDialog::Pickerknoepfe(int x) {
  StandardKnoepfe(x, 7);
  QPushButton* loeschen = Knopf(IdLoeschen, QStringLiteral("&Löschen"), x, 43, 50, 14);
  loeschen->setEnabled(false);
  HilfeKnopf(x, 61);
  return loeschen;
}

// name is called once per row while the set stands on it, so it must read from that same set.
// Entries are added to what the list already holds; clearing it before a refill is up to the
// caller.
void CKatalogDialog::ListeNamen(CKatalogListe* liste, KatalogRecordset* set, const std::function<QString()>& name,
                                bool keineEintraege) {
  if (set == nullptr || !set->IsOpen()) return;
  set->Requery();
  if (set->IsEOF() || keineEintraege) {
    liste->AddString(TextKeineEintraege());
    return;
  }
  for (; !set->IsEOF(); set->MoveNext()) liste->AddString(name());
}

// The search goes by text because the list sorts its entries itself, so an index says nothing
// about the row. It may find no row, for instance with the placeholder selected, so check
// StehtAufZeile before reading fields.
void CKatalogDialog::SucheAuswahl(CKatalogListe* liste, KatalogRecordset* set) {
  if (liste->count() == 0 || set == nullptr || !set->IsOpen()) return;
  set->FilterByName(liste->AuswahlText());
  set->Requery();
}

void CKatalogDialog::Begleiter(QLabel* label, QWidget* control) {
  label->setTextFormat(Qt::AutoText);
  label->setBuddy(control);
}

void CKatalogDialog::ZeigeWert(int id, double wert) {
  std::string text;
  // The label is written even when formatting fails, so the value of the previous entry does not
  // remain on display.
  if (!FormatZahl(wert, text, 10, BenutzerZahlenstil())) text.clear();
  SetFensterText(GetDlgItem(id), QString::fromStdString(text));
}

void CKatalogDialog::ZeigeWert(int id, double wert, Feldgenauigkeit genauigkeit) {
  SetFensterText(GetDlgItem(id), QString::fromStdString(FormatFeldwert(wert, genauigkeit, BenutzerZahlenstil())));
}

void CKatalogDialog::LeereWert(int id) { SetFensterText(GetDlgItem(id), QString()); }

void CKatalogDialog::Aktiviere(int id, bool aktiv) {
  if (QWidget* w = GetDlgItem(id)) w->setEnabled(aktiv);
}

QString CKatalogDialog::TextWiederherstellen(const QString& meldung) {
  return meldung + QStringLiteral(
                       "\nSoll der installierte Katalog wiederhergestellt werden? Die "
                       "beschädigte Datei bleibt unter neuem Namen daneben erhalten.");
}

void CKatalogDialog::OeffneKatalog(Katalog katalog) {
  try {
    Datenbank.Open(katalog);
  } catch (const BeschaedigterKatalog& fehler) {
    if (ZeigeMeldung(this, TextWiederherstellen(fehler.TreiberText()), Knoepfe::JaNein, Symbol::Frage,
                     Antwort::Ja) != Antwort::Ja) {
      // Rethrows the original failure, so a caller such as StarteKatalog can report it.
      throw;
    }
    KatalogDatenbank::WiederherstellenInstallierten(katalog);
    // This second attempt lies outside the try block, so a failure here goes to the caller and the
    // question is asked only once per call.
    Datenbank.Open(katalog);
  }
}

// May only be called while an exception is being handled, as Behandle does: the bare throw raises
// the current one again to sort it by type, and without one the program would terminate.
void CKatalogDialog::MeldeHandlerFehler(Katalog katalog) {
  try {
    throw;
  } catch (const DatenbankFehler& fehler) {
    Meldung(fehler.TreiberText());
  } catch (...) {
    Meldung(TextLesefehler(katalog));
  }
}

bool CKatalogDialog::StehtAufZeile(const KatalogRecordset* set) {
  return set != nullptr && set->IsOpen() && !set->IsEOF() && !set->IsDeleted();
}

void CKatalogDialog::Meldung(const QString& text) {
  ZeigeMeldung(this, text, Knoepfe::Ok, Symbol::Warnung, Antwort::Ok);
}

// Any answer other than Ja counts as a refusal, and LoescheEintrag then leaves both catalogue and
// list untouched.
bool CKatalogDialog::FrageLoeschen(const QString& text) {
  return ZeigeMeldung(this, text, Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) == Antwort::Ja;
}
