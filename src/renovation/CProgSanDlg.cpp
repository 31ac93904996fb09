/*
 * A long run drives this dialog through the ProgSanAnzeige calls: Create shows it, SetBereich
 * scales the bar, SetFortschritt reports counts, PumpMessages keeps the window alive and Close
 * hides it. Reported counts are only stored; they reach the screen at the next round of the event
 * loop or at Close. The cancel flag travels the other way, set by a click during such a round and
 * handed to the run as the result of PumpMessages.
 */
#include "renovation/CProgSanDlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <climits>

#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "renovation/VariantenRahmen.h"

namespace {

// The message pump lets the window system work at most this often; the enumeration calls it
// after every combination, which takes far less time than a round of the event loop.
constexpr qint64 kPumpAbstandMs = 15;
// Reading the clock costs more than a combination without a boiler: it is read every so many
// calls.
constexpr int kPumpenJeUhr = 64;

}  // namespace

CProgSanDlg::CProgSanDlg(VariantenRahmen* rahmen, QWidget* parent) : ZaviDialog(parent), rahmen_(rahmen) {
  setWindowTitle(QStringLiteral("Automatische Sanierung"));
  setModal(false);

  auto* layout = new QGridLayout(this);
  auto neu = [this](ProgSanText feld, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    // The enumerator's value doubles as the control id, by which Text() finds the label again.
    SetControlId(label, static_cast<int>(feld));
    label->setWordWrap(true);
    return label;
  };
  layout->addWidget(neu(ProgSanText::Art, "Art der\nSanierung"), 0, 0);
  layout->addWidget(neu(ProgSanText::Taetigkeit, "Was mache ich gerade?"), 0, 1);
  layout->addWidget(neu(ProgSanText::Fortschritt, "Anzahl der untersuchten Varianten"), 1, 0, 1, 2);
  Balken = new QProgressBar(this);
  SetControlId(Balken, IdFortschrittsbalken);
  Balken->setTextVisible(false);
  layout->addWidget(Balken, 2, 0, 1, 2);
  layout->addWidget(neu(ProgSanText::BesterWert, "Bester Wert bisher: ??"), 3, 0, 1, 2);
  Abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
  SetControlId(Abbrechen, IDCANCEL);
  layout->addWidget(Abbrechen, 4, 0, 1, 2, Qt::AlignHCenter);
  connect(Abbrechen, &QPushButton::clicked, this, [this] { OnCancel(); });

  // 185 x 143 dialog units.
  const QFontMetrics fm(font());
  // A dialog unit is a quarter of the average character width and an eighth of the character
  // height: with 8 by 16 pixels this gives 370 by 286.
  resize(185 * fm.averageCharWidth() / 4, 143 * fm.height() / 8);
}

CProgSanDlg::~CProgSanDlg() = default;

bool CProgSanDlg::OnInitDialog() {
  ZaviDialog::OnInitDialog();
  Balken->setRange(0, 100);
  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    move(r.center() - rect().center());
  }
  return true;
}

// Empty, so that confirming cannot end the dialog during a run.
void CProgSanDlg::OnOK() {}

void CProgSanDlg::OnCancel() { Abbruch = 1; }

QLabel* CProgSanDlg::Text(ProgSanText feld) const {
  return qobject_cast<QLabel*>(GetDlgItem(static_cast<int>(feld)));
}

void CProgSanDlg::Create() {
  // A cancel or an unshown count left from an earlier run must not carry over into this one.
  Abbruch = 0;
  FortschrittOffen = false;
  show();
  // The first pump call lets the new window appear at once.
  SeitPumpe.invalidate();
  BisUhr = 0;
}

void CProgSanDlg::SetText(ProgSanText feld, const std::string& text) {
  if (QLabel* label = Text(feld)) label->setText(QString::fromStdString(text));
}

void CProgSanDlg::SetBereich(std::int64_t maximum) {
  // QProgressBar counts in int. A maximum of 5,000,000,000 gives 5,000,000,000 / INT_MAX + 1 = 3,
  // so the bar runs to 1,666,666,666. SetPosition divides by the same step, so the range has to be
  // set first.
  Schritt = maximum > INT_MAX ? maximum / INT_MAX + 1 : 1;
  Balken->setRange(0, static_cast<int>(std::max<std::int64_t>(maximum, 0) / Schritt));
}

void CProgSanDlg::SetPosition(std::int64_t position) {
  Balken->setValue(static_cast<int>(std::max<std::int64_t>(position, 0) / Schritt));
}

void CProgSanDlg::SetFortschritt(std::int64_t zaehler, std::int64_t gesamt) {
  FortschrittZaehler = zaehler;
  FortschrittGesamt = gesamt;
  FortschrittOffen = true;
}

void CProgSanDlg::ZeigeFortschritt() {
  if (!FortschrittOffen) return;
  FortschrittOffen = false;
  SetText(ProgSanText::Fortschritt, GetFortschrittText(FortschrittZaehler, FortschrittGesamt));
  SetPosition(FortschrittZaehler);
}

int CProgSanDlg::PumpMessages() {
  if (BisUhr > 0) {
    --BisUhr;
    return Abbruch;
  }
  // With 64, this call reads the clock and the next 63 return above at once.
  BisUhr = kPumpenJeUhr - 1;
  if (!SeitPumpe.isValid() || SeitPumpe.elapsed() >= kPumpAbstandMs) {
    ZeigeFortschritt();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Restarted after the events, so that the time they took does not count towards the next
    // interval.
    SeitPumpe.restart();
  }
  return Abbruch;
}

// The last count may still be waiting for the pump; it is drawn before the window is hidden.
void CProgSanDlg::Close() {
  ZeigeFortschritt();
  hide();
}

void CProgSanDlg::Meldung(const std::string& text) { ZeigeMeldung(parentWidget(), QString::fromStdString(text)); }

void CProgSanDlg::ShowSanierungPage() {
  if (rahmen_) rahmen_->ShowSanierungPage();
}
