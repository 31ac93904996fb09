#include "app/CAnsichtDlg.h"

#include <QFrame>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QTabBar>

#include "app/CMainFrame.h"
#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "model/Haus.h"
#include "platform/gui/Fenster.h"
#include "reports/CSankeyDlg.h"

namespace {

const char* const kTitel[] = {"Grundriß", "3D-Ansicht", "Sankey"};

// Whether the display can give the copies a GL context; a display without one (a window
// test offscreen) shows the page with its tabs and the diagram only.
bool GLMoeglich() {
  static const bool moeglich = [] {
    // The offscreen platform may hand out a context but cannot show a GL widget in a window.
    const QString plattform = QGuiApplication::platformName();
    if (plattform == QLatin1String("offscreen") || plattform == QLatin1String("minimal")) return false;
    QOpenGLContext probe;
    return probe.create();
  }();
  return moeglich;
}

}  // namespace

CAnsichtDlg::CAnsichtDlg(CMainFrame* rahmen, QWidget* parent) : CBaseDialog(parent), rahmen_(rahmen) {
  setObjectName(QStringLiteral("CAnsichtDlg"));
  tabs_ = new QTabBar(this);
  SetControlId(tabs_, kTabId);
  tabs_->setDrawBase(true);
  tabs_->setExpanding(false);
  tabs_->addTab(QString::fromUtf8(kTitel[0]));
  connect(tabs_, &QTabBar::currentChanged, this, [this] { Layout(); });
  // 134 x 123 dialog units: the views get a square-ish area below the tabs.
  const int zeile = fontMetrics().height();
  setMinimumHeight(zeile * 123 / 8);
}

CAnsichtDlg::~CAnsichtDlg() { ZerstoereAnsichten(); }

C2DView* CAnsichtDlg::Grundrissansicht() const { return grundriss_; }
C3DView* CAnsichtDlg::Hausansicht() const { return haus_; }

bool CAnsichtDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  resize(width(), minimumHeight());
  return true;
}

QRect CAnsichtDlg::Anzeigebereich() const {
  const int oben = tabs_->geometry().bottom() + 1;
  return QRect(2, oben, std::max(0, width() - 4), std::max(0, height() - oben - 2));
}

void CAnsichtDlg::UpdatePhase(const CZAVIDoc& doc) {
  const Haus* haus = doc.GetHaus();
  phase_ = haus ? haus->Phase : 0;
  Layout();
}

void CAnsichtDlg::Neuzeichnen() {
  for (QWidget* w : {static_cast<QWidget*>(grundriss_.data()), static_cast<QWidget*>(haus_.data()),
                     static_cast<QWidget*>(sankey_)}) {
    if (w && w->isVisible()) w->update();
  }
}

void CAnsichtDlg::PasseTabsAn() {
  const AnsichtTabs::Stand vorher{tabs_->count(), std::max(0, tabs_->currentIndex())};
  const AnsichtTabs::Stand neu = AnsichtTabs::Folge(vorher, phase_);
  if (neu == vorher) return;
  const QSignalBlocker still(tabs_);
  while (tabs_->count() > neu.anzahl) tabs_->removeTab(tabs_->count() - 1);
  while (tabs_->count() < neu.anzahl) tabs_->addTab(QString::fromUtf8(kTitel[tabs_->count()]));
  tabs_->setCurrentIndex(neu.auswahl);
}

void CAnsichtDlg::Layout() {
  if (imLayout_) return;
  imLayout_ = true;
  PasseTabsAn();
  tabs_->setGeometry(0, 0, width(), tabs_->sizeHint().height());
  const QRect bereich = Anzeigebereich();
  const int auswahl = tabs_->currentIndex();
  // The copies cost a GL context each: only the one shown exists, and only while the page is
  // shown and wide enough to show it.
  const bool zeigbar = isVisible() && width() > 0 && GLMoeglich();
  if (zeigbar && auswahl == AnsichtTabs::kGrundriss && !grundriss_) {
    grundriss_ = new C2DView(this, C2DEingabe::Ansichtsart::Anzeige, rahmen_);
    grundriss_->setGeometry(bereich);
    grundriss_->CreateAnsicht();
  }
  if (zeigbar && auswahl == AnsichtTabs::k3D && !haus_) {
    haus_ = new C3DView(this, C3DView::Ansichtsart::Anzeige, rahmen_);
    haus_->setGeometry(bereich);
    haus_->CreateAnsicht();
  }
  if (!sankey_) {
    sankey_ = new CSankeyDlg(rahmen_, this);
    sankey_->hide();
  }
  if (grundriss_) {
    grundriss_->setVisible(auswahl == AnsichtTabs::kGrundriss);
    grundriss_->setGeometry(bereich);
    grundriss_->update();
  }
  if (haus_) {
    haus_->setVisible(auswahl == AnsichtTabs::k3D);
    haus_->setGeometry(bereich);
    haus_->update();
  }
  sankey_->setVisible(auswahl == AnsichtTabs::kSankey);
  sankey_->setGeometry(bereich);
  sankey_->update();
  imLayout_ = false;
}

void CAnsichtDlg::ZerstoereAnsichten() {
  delete grundriss_.data();
  delete haus_.data();
}

void CAnsichtDlg::resizeEvent(QResizeEvent* event) {
  CBaseDialog::resizeEvent(event);
  if (event->size().width() == 0) {
    ZerstoereAnsichten();
    return;
  }
  Layout();
}

void CAnsichtDlg::showEvent(QShowEvent* event) {
  CBaseDialog::showEvent(event);
  Layout();
}

void CAnsichtDlg::hideEvent(QHideEvent* event) {
  CBaseDialog::hideEvent(event);
  // A collapsed or hidden page keeps no GL views.
  if (!isVisible()) ZerstoereAnsichten();
}
