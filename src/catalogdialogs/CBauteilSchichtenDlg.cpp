/*
 * Edits a layer build-up in place, one layer at a time, through a single set of fields.
 * ExchangeSchicht moves values between the members and the layer numbered Nummer, while UpdateData
 * and DoDataExchange move them between the members and the fields. Each change of number, typed or
 * stepped, arrives at OnChangeNummer, which stores the old layer before it loads the new one. The
 * array belongs to the caller and is written directly, so a layer once left keeps its changes
 * whichever way the dialog ends.
 */
#include "catalogdialogs/CBauteilSchichtenDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "catalogdialogs/CSpeichernDialog.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "model/DSchicht.h"
#include "model/DSchichtArray.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

namespace {
// Whether the field holds a number in the user's style, not nothing.
bool IstZahlText(const QWidget* feld) {
  double wert = 0;
  // The test for blank text stands apart from the parser, so an empty field counts as no number
  // whatever the parser returns for it.
  return ParseWindowZahl(feld, &wert) && !GetFensterText(feld).trimmed().isEmpty();
}
}  // namespace

CBauteilSchichtenDlg::CBauteilSchichtenDlg(const QString& titel, bool mitBild, DSchichtArray* schichtaufbau,
                                           QWidget* parent, DialogRahmen* rahmen)
    : CKatalogDialog(parent, rahmen), Schichtaufbau(schichtaufbau), mitBild_(mitBild) {
  setWindowTitle(titel);
  SetzeGroesse(250, mitBild ? 160 : 136);
  nummer_ = Eingabe(IdNummer, 90, 7, 30, 12);
  Begleiter(Text(0, QStringLiteral("&Schicht Nr. (von innen):"), 7, 9, 80, 8), nummer_);
  QPushButton* hoch = Knopf(IdNummerHoch, QStringLiteral("▲"), 121, 7, 10, 6);
  QPushButton* runter = Knopf(IdNummerRunter, QStringLiteral("▼"), 121, 13, 10, 6);
  Begleiter(Text(0, QStringLiteral("Na&me \n(max. 30 Zeichen):"), 7, 25, 80, 18), Eingabe(IdName, 90, 27, 95, 12));
  Begleiter(Text(0, QStringLiteral("&Lambda:"), 7, 47, 80, 8), Eingabe(IdLambda, 90, 45, 50, 12));
  Text(0, QStringLiteral("W/mK"), 144, 47, 30, 8);
  Begleiter(Text(0, QStringLiteral("&Dicke:"), 7, 63, 80, 8), Eingabe(IdDicke, 90, 61, 50, 12));
  Text(0, QStringLiteral("cm"), 144, 63, 30, 8);
  Begleiter(Text(0, QStringLiteral("µ-Wert:"), 7, 79, 80, 8), Eingabe(IdMu, 90, 77, 50, 12));
  Begleiter(Text(0, QStringLiteral("&Beschreibung:"), 7, 95, 80, 8),
            MehrzeiligeEingabe(IdLangtext, 90, 93, 95, 36));
  StandardKnoepfe(193, 7);
  SetFensterText(GetDlgItem(IDOK), QStringLiteral("Schließe&n"));
  // Cancel is there for Escape only.
  SetFensterText(GetDlgItem(IDCANCEL), QStringLiteral("&Abbrechen"));
  GetDlgItem(IDCANCEL)->hide();
  HilfeKnopf(193, 25);
  if (mitBild) {
    Begleiter(Text(0, QStringLiteral("&Pfad für Abbildung:"), 7, 137, 80, 8),
              Eingabe(IdBitmappfad, 90, 135, 95, 12));
    QPushButton* durchsuchen = Knopf(IdDurchsuchen, QStringLiteral("Durchsuchen"), 193, 134, 50, 14);
    connect(durchsuchen, &QPushButton::clicked, this, [this] { OnDurchsuchen(); });
  }
  connect(hoch, &QPushButton::clicked, this, [this] { Schritt(1); });
  connect(runter, &QPushButton::clicked, this, [this] { Schritt(-1); });
  nummer_->installEventFilter(this);
  // textChanged also fires for setText, unlike textEdited; Schritt depends on this, since it only
  // writes the new number and leaves the switch of layers to this handler.
  connect(nummer_, &QLineEdit::textChanged, this, [this] { OnChangeNummer(); });
}

bool CBauteilSchichtenDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  Nummer = 1;
  ExchangeSchicht(false);
  return true;
}

void CBauteilSchichtenDlg::DoDataExchange(DatenAustausch& dx) {
  dx.Text(IdName, Name);
  // Read into a local first, so that the member takes the value only after the checks below have
  // run.
  double lambda = Lambda;
  // A word or nothing gets the message of a value out of range: one message names one range.
  const QString lambdaFehler = QString::fromStdString(TextLambdaZuKlein(static_cast<int>(Nummer)));
  if (dx.Speichern() && !IstZahlText(GetDlgItem(IdLambda)))
    dx.Fehler(IdLambda, lambdaFehler + dx.KommaHinweis(IdLambda));
  dx.Wert(IdLambda, lambda);
  if (dx.Speichern() && !LambdaFeldZulaessig(lambda)) dx.Fehler(IdLambda, lambdaFehler);
  Lambda = lambda;
  // The ranges of the rows of the details dialog.
  dx.Bereich(IdDicke, Dicke, Wertebereiche::kFeldSchichtdicke);
  // mu_ is looked up at each exchange and not in the constructor, because the ceiling class
  // replaces it after this base has been built.
  dx.Bereich(IdMu, Mu, mu_);
  dx.Text(IdLangtext, Langtext);
  // Only the wall dialog has the picture path.
  if (mitBild_) dx.Text(IdBitmappfad, Bitmappfad);
  // While storing, the number field may already show the layer the user is moving to, so it is
  // rewritten on loading only.
  if (!dx.Speichern()) ZeigeNummer();
}

// The flag stops the textChanged signal of setText from entering OnChangeNummer again. Equal text
// is left alone, which spares the cursor while the user types; "02" for layer 2 is rewritten as
// "2".
void CBauteilSchichtenDlg::ZeigeNummer() {
  const QString text = QString::number(Nummer);
  if (nummer_->text() == text) return;
  zeigeNummer_ = true;
  nummer_->setText(text);
  zeigeNummer_ = false;
}

// Nummer counts from 1 and the array from 0, so layer 3 is GetAt(2). Thickness is in metres in the
// layer and in centimetres in the field: 0.24 is shown as 24 and stored as 0.24 again.
bool CBauteilSchichtenDlg::ExchangeSchicht(bool speichern) {
  if (!Schichtaufbau) return false;
  const int n = static_cast<int>(Nummer);
  if (speichern) {
    const bool ok = UpdateData(true);
    // A temporary layer carries the typed values through the lambda rule, so a refusal happens
    // before the real layer has been touched.
    DSchicht neu;
    neu.Name = Name.toStdString();
    neu.Dicke = Dicke * 0.01;
    neu.Lambda = Lambda;
    if (ok && !LambdaZulaessig(neu)) {
      // The layer keeps what it had; the typed values stay in the fields for correction.
      ZeigeMeldung(this, QString::fromStdString(TextLambdaZuKlein(n)), Knoepfe::Ok, Symbol::Warnung);
      if (QWidget* feld = GetDlgItem(IdLambda)) feld->setFocus(Qt::OtherFocusReason);
      return false;
    }
    if (n >= 1 && n <= Schichtaufbau->GetSize()) {
      DSchicht& s = *Schichtaufbau->GetAt(n - 1);
      s.Dicke = Dicke * 0.01;
      s.Lambda = Lambda;
      s.Mu = Mu;
      s.Langtext = Langtext.toStdString();
      s.Name = Name.toStdString();
    }
    return ok;
  }
  // With no such layer, as with number 1 in an empty build-up, the members keep their values and
  // those are shown.
  if (n >= 1 && n <= Schichtaufbau->GetSize()) {
    const DSchicht& s = *Schichtaufbau->GetAt(n - 1);
    Dicke = s.Dicke * 100.0;
    Lambda = s.Lambda;
    Mu = s.Mu;
    Langtext = QString::fromStdString(s.Langtext);
    Name = QString::fromStdString(s.Name);
  }
  UpdateData(false);
  return true;
}

void CBauteilSchichtenDlg::OnChangeNummer() {
  // Ignores the dialog's own rewriting of the number and any signal raised before the fields are
  // initialised.
  if (zeigeNummer_ || !IstInitialisiert() || !Schichtaufbau) return;
  double wert = 0;
  // Only a whole number from 1 up shows another layer; anything else is typing in progress.
  if (!ParseWindowZahl(nummer_, &wert) || nummer_->text().trimmed().isEmpty()) return;
  // Entries such as "2,5", 0 or 100 change nothing. Each keystroke counts by itself: typing 12
  // shows layer 1 first and then layer 12.
  if (wert != std::floor(wert) || wert < 1 || wert > 99) return;
  const int neu = static_cast<int>(wert);
  // The array grows before the store, so the added layers remain even if the current layer is then
  // refused.
  if (neu > Schichtaufbau->GetSize()) Schichtaufbau->SetSize(neu);
  // A layer whose values were refused stays in front until they are corrected.
  if (!ExchangeSchicht(true)) {
    ZeigeNummer();
    return;
  }
  // Nummer has to keep the old value until the store above is done, because ExchangeSchicht uses
  // it to find its target; only then may it name the layer to load.
  Nummer = static_cast<unsigned int>(neu);
  ExchangeSchicht(false);
}

// Steps from the layer shown, not from half-typed text. At either end the clamp yields the same
// number, for instance 99 + 1 gives 99, and setting unchanged text raises no signal, so the layer
// stays.
void CBauteilSchichtenDlg::Schritt(int richtung) {
  const int neu = std::clamp(static_cast<int>(Nummer) + richtung, 1, 99);
  nummer_->setText(QString::number(neu));
}

bool CBauteilSchichtenDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nummer_ && event->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
      Schritt(taste == Qt::Key_Up ? 1 : -1);
      // Reports the key as handled, so the edit field does not process it as well.
      return true;
    }
  }
  return CKatalogDialog::eventFilter(watched, event);
}

void CBauteilSchichtenDlg::OnOK() {
  // A refused store keeps the dialog open with the typed values still in the fields.
  if (!ExchangeSchicht(true)) return;
  EndDialog(IDOK);
}

void CBauteilSchichtenDlg::OnDurchsuchen() {
  // Shown in the field; a layer row keeps no picture.
  if (CSpeichernDialog::WaehleBild(this, Dialograhmen(), Bitmappfad))
    SetFensterText(GetDlgItem(IdBitmappfad), Bitmappfad);
}
