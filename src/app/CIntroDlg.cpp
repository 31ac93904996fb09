/*
 * Builds a page that leads from a drawn picture and a version line into the input or back to the
 * start page. The constructor makes the widgets and wires the buttons, Create() runs the
 * initialisation, and the version label is filled there, found again by its control id. The page
 * keeps no input of its own: its buttons hand over to the main window, and each call there is
 * skipped when that pointer is null.
 */
#include "app/CIntroDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CMainFrame.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "platform/gui/Schrittzeile.h"

namespace {

QPushButton* Knopf(QWidget* parent, const QString& text, int id) {
  auto* b = new QPushButton(text, parent);
  SetControlId(b, id);
  // In a QDialog push buttons are auto-default, so Enter in the dialog could press one of them.
  b->setAutoDefault(false);
  return b;
}

// The picture of the page: a house under its roof, drawn, so that the page needs no file.
class Titelbild : public QWidget {
 public:
  explicit Titelbild(QWidget* parent) : QWidget(parent) { setMinimumSize(360, 220); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(236, 242, 248));
    // All shapes are fractions of the current size, so the picture scales with the page. At 360 x
    // 220 the eaves run from x 108 to 252 at y 99, the ridge is at (180, 33), and the wall ends at
    // y 176, just above the title strip starting at 180.4.
    const double b = width(), h = height();
    const QPointF dach[] = {{b * 0.30, h * 0.45}, {b * 0.50, h * 0.15}, {b * 0.70, h * 0.45}};
    p.setPen(QPen(QColor(90, 40, 30), 2));
    p.setBrush(QColor(190, 70, 50));
    p.drawPolygon(dach, 3);
    p.setBrush(QColor(245, 235, 210));
    p.setPen(QPen(QColor(110, 100, 80), 2));
    p.drawRect(QRectF(b * 0.33, h * 0.45, b * 0.34, h * 0.35));
    p.setBrush(QColor(150, 200, 230));
    p.drawRect(QRectF(b * 0.37, h * 0.52, b * 0.08, h * 0.10));
    p.drawRect(QRectF(b * 0.55, h * 0.52, b * 0.08, h * 0.10));
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(40, 60, 90));
    p.drawText(QRectF(0, h * 0.82, b, h * 0.18), Qt::AlignCenter,
               QStringLiteral("Energetische Sanierung von Wohngebäuden"));
  }
};

}  // namespace

CIntroDlg::CIntroDlg(CMainFrame* parent)
    : ZaviDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), rahmen_(parent) {
  setWindowTitle(QStringLiteral("Intro"));
  SetHilfethema(this, QStringLiteral("intro"));
  auto* haupt = new QVBoxLayout(this);
  haupt->addWidget(new Titelbild(this), 1);
  auto* text = new QLabel(this);
  SetControlId(text, IdText);
  text->setAlignment(Qt::AlignCenter);
  haupt->addWidget(text);

  auto* leiste = new QHBoxLayout;
  auto* hilfe = Knopf(this, QStringLiteral("&Hilfe"), IdHilfe);
  auto* zurueck = Knopf(this, QStringLiteral("<< &Zurück"), IdZurueck);
  leiste->addWidget(hilfe);
  leiste->addWidget(zurueck);
  // The order of this list is the order on screen, not that of the ids. Only the middle button is
  // raised and enabled; no click handler is attached to the three.
  for (const auto& [id, t, aktiv] : {std::tuple{IdSchrittVor, "VOR", false}, std::tuple{IdSchrittIst, "IST", true},
                                     std::tuple{IdSchrittNach, "NACH", false}}) {
    auto* b = Knopf(this, QString::fromLatin1(t), id);
    b->setFlat(!aktiv);
    b->setEnabled(aktiv);
    leiste->addWidget(b);
  }
  auto* weiter = Knopf(this, QStringLiteral("&Weiter >>"), IdWeiter);
  leiste->addWidget(weiter);
  haupt->addLayout(leiste);
  // The topic is read at the click, so one set after construction counts.
  connect(hilfe, &QPushButton::clicked, this, [this] {
    if (rahmen_) rahmen_->ZeigeHilfe(this, Hilfethema(this));
  });
  connect(zurueck, &QPushButton::clicked, this, &CIntroDlg::OnZurueck);
  connect(weiter, &QPushButton::clicked, this, &CIntroDlg::OnWeiter);
}

CIntroDlg::~CIntroDlg() = default;

bool CIntroDlg::Create() {
  Initialisiere();
  return true;
}

bool CIntroDlg::OnInitDialog() {
  ZaviDialog::OnInitDialog();
  if (QWidget* t = GetDlgItem(IdText)) SetFensterText(t, rahmen_ ? rahmen_->GetVersionstext() : QString());
  return true;
}

void CIntroDlg::OnWeiter() {
  if (rahmen_) rahmen_->NextPhase();
}

void CIntroDlg::OnZurueck() {
  // The page goes first, even without a main window to return to.
  hide();
  if (rahmen_) rahmen_->ZurueckZurStartseite();
}

// Both are empty so that neither standard dialog command can close the page.
void CIntroDlg::OnOK() {}
void CIntroDlg::OnCancel() {}

void CIntroDlg::keyPressEvent(QKeyEvent* e) {
  // Return and the keypad's Enter are separate keys in Qt. Accepting the event here keeps it from
  // QDialog, which would reject on Escape, and from the parent widget.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  ZaviDialog::keyPressEvent(e);
}

void CIntroDlg::ZeigeSchritte(const std::string& vor, const std::string& ist, const std::string& nach) {
  SetzeSchrittzeile(this, {{IdSchrittVor, vor}, {IdSchrittIst, ist}, {IdSchrittNach, nach}});
}
