/*
 * Holds the fonts that all panels share and carries a panel from construction to its first layout.
 * The constructor counts the instance, and the destructor of the last one frees the fonts. Create
 * builds the fonts on first need, sets the window kind, moves the controls below a top strip and
 * then starts the initialisation. OnInitDialog applies the font and hands the children to
 * m_Resizer, which places them on every later resize.
 */
#include "widgets/CBaseDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "platform/Layoutregeln.h"

QFont* CBaseDialog::s_pFont = nullptr;
QFont* CBaseDialog::s_pCaptionFont = nullptr;
int CBaseDialog::s_nFontHeight = 0;
int CBaseDialog::s_nInstances = 0;

CBaseDialog::CBaseDialog(QWidget* parent, Qt::WindowFlags fensterArt)
    : ZaviDialog(parent), fensterArt_(fensterArt) {
  // QDialog makes itself a window; a panel is a window only when asked to be one.
  setWindowFlags(fensterArt_);
  ++s_nInstances;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { OnDisplayChange(); });
  }
}

CBaseDialog::~CBaseDialog() {
  if (--s_nInstances == 0) {
    delete s_pFont;
    s_pFont = nullptr;
    delete s_pCaptionFont;
    s_pCaptionFont = nullptr;
  }
}

QString CBaseDialog::MassText() { return QStringLiteral("Geometrische Kenngrößen"); }

void CBaseDialog::CreateFonts() {
  // Panels that already took a font keep it, because setFont stores a copy; the old objects can go
  // before the new ones exist.
  delete s_pFont;
  s_pFont = nullptr;
  delete s_pCaptionFont;
  s_pCaptionFont = nullptr;

  int breite = 1024;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    breite = screen->availableGeometry().width();
  }
  const int grenze = SchriftBreitenGrenze(breite, kRahmenBreite);
  const QFont basis = QApplication::font();
  // QFontInfo gives the real pixel size; QFont::pixelSize is -1 for a font set in points.
  const int start = QFontInfo(basis).pixelSize();
  QFont f = basis;
  s_nFontHeight = SchriftHoeheFuer(start, grenze, [&f](int h) {
    f.setPixelSize(h);
    return QFontMetrics(f).horizontalAdvance(MassText());
  });
  // The measuring callback leaves f at the last height it tried, so the chosen height is set again
  // before f is copied.
  f.setPixelSize(s_nFontHeight);
  s_pFont = new QFont(f);
  s_pCaptionFont = new QFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
}

bool CBaseDialog::Create(QWidget* parent) {
  if (!s_pFont) CreateFonts();
  // m_Mode must have its final value before Create, since it decides the window kind here and the
  // font in OnInitDialog.
  if (m_Mode == 0) {
    setParent(parent, Qt::Widget);
    if (parent) setGeometry(0, 0, parent->width(), parent->height());
  } else {
    setParent(parent, fensterArt_);
  }
  // The controls were placed in client coordinates; a strip above the client area moves them.
  if (const int oben = ClientOben(); oben > 0) {
    for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!kind->isWindow()) kind->move(kind->x(), kind->y() + oben);
    }
    setContentsMargins(0, oben, 0, 0);
  }
  // Set first, so that code run by the initialisation already finds the panel created.
  erstellt_ = true;
  Initialisiere();
  return true;
}

bool CBaseDialog::OnInitDialog() {
  ZaviDialog::OnInitDialog();
  if (m_Mode == 1 && s_pFont) {
    setFont(*s_pFont);
    // The host (a rollup control or side bar) passes the font on to its other children.
    if (QWidget* host = parentWidget()) host->setFont(*s_pFont);
  }
  // Init records the children's present rectangles, so a derived panel moves its controls before
  // calling this method, as CHeizungDlg does. Anchors of its own must follow the call, because the
  // loop below sets them all.
  m_Resizer.Init(this);
  for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    m_Resizer.SetAnchor(kind, CDlgResizer::KEEPNEAR, CDlgResizer::KEEPSIZE | CDlgResizer::KEEPNEAR);
  }
  return true;
}

// Panels stay open: Enter and Escape do nothing.
void CBaseDialog::OnOK() {}

void CBaseDialog::OnCancel() {}

void CBaseDialog::resizeEvent(QResizeEvent* event) {
  ZaviDialog::resizeEvent(event);
  // Until Init has run the resizer has no parent and OnSize returns at once, so early resize
  // events do no harm.
  m_Resizer.OnSize();
}

void CBaseDialog::OnDisplayChange() {
  CreateFonts();
  if (m_Mode == 1 && s_pFont) setFont(*s_pFont);
}
