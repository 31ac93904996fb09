#include "graphics/COptionen3DDlg.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "graphics/C2DView.h"
#include "graphics/GrafikRahmen.h"
#include "graphics/core/C2DEingabe.h"
#include "model/Haus.h"
#include "model/Wertepruefung.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

namespace {

Haus* AktivesHaus(GrafikRahmen* rahmen) { return rahmen ? rahmen->GetHaus() : nullptr; }

C2DView* Ansicht(GrafikRahmen* rahmen) { return rahmen ? rahmen->Ansicht2D() : nullptr; }

}  // namespace

COptionen3DDlg::COptionen3DDlg(GrafikRahmen* rahmen, QWidget* parent) : ZaviDialog(parent), m_rahmen(rahmen) {
  setWindowTitle(QStringLiteral("Optionen der 3D-Eingabe"));
  auto* layout = new QGridLayout(this);
  Feld(IdBreite, QStringLiteral("Breite der Eingabefläche "), 0, layout);
  Feld(IdRasterweite, QStringLiteral("Breite eines Rasterpunktes"), 1, layout);
  Feld(IdDachschritte, QStringLiteral("Schritte zur Berechnung des Dachvolumens"), 2, layout);

  const struct {
    int id;
    const char* text;
  } boxen[] = {{IdGrat, "Gratlinien automatisch generieren"},
               {IdFirstNach, "Firstlinien nach Linienzug ankoppeln"},
               {IdFirstWaehrend, "Firstlinien während Linienzug ankoppeln"}};
  int zeile = 3;
  for (const auto& b : boxen) {
    auto* box = new QCheckBox(QString::fromUtf8(b.text), this);
    SetControlId(box, b.id);
    layout->addWidget(box, zeile++, 0, 1, 2);
    connect(box, &QCheckBox::clicked, this, [this] { PruefeSofort(); });
  }
  // Automatic hip lines are shown but cannot be chosen; coupling during the line is not
  // offered at all.
  GetDlgItem(IdGrat)->setEnabled(false);
  ShowEnableWindow(GetDlgItem(IdFirstWaehrend), false);

  auto* knoepfe = new QDialogButtonBox(this);
  auto* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  SetControlId(ok, IDOK);
  ok->setDefault(true);
  auto* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  SetControlId(abbrechen, IDCANCEL);
  abbrechen->setAutoDefault(false);
  m_abbrechen = abbrechen;
  layout->addWidget(knoepfe, zeile, 0, 1, 2);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { OnCancel(); });

  m_pHaus = AktivesHaus(m_rahmen);
  if (m_pHaus) {
    m_Grat = m_pHaus->GratlinienAutomatisch;
    m_FirstNach = m_pHaus->FirstNachLinienzug;
    m_FirstWaehrend = m_pHaus->FirstWaehrendLinienzug;
    m_Dachschritte = m_pHaus->Dachvolumenschritte;
    m_Breite = m_pHaus->Eingabebreite;
    m_Rasterweite = m_pHaus->Rasterweite;
  }
}

QLineEdit* COptionen3DDlg::Feld(int id, const QString& text, int zeile, QGridLayout* layout) {
  auto* label = new QLabel(text, this);
  auto* feld = new QLineEdit(this);
  SetControlId(feld, id);
  label->setBuddy(feld);
  layout->addWidget(label, zeile, 0);
  layout->addWidget(feld, zeile, 1);
  feld->installEventFilter(this);
  return feld;
}

bool COptionen3DDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  // A field the user leaves is checked once the focus has settled, so that a click on Cancel
  // is not held up by it. The focus moves of a running check (its message box, its return to
  // the failed field) and of switching windows start no further check.
  const auto grund =
      ereignis->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(ereignis)->reason() : Qt::OtherFocusReason;
  if (ereignis->type() == QEvent::FocusOut && !m_imAustausch && grund != Qt::ActiveWindowFocusReason &&
      grund != Qt::PopupFocusReason && !m_anstehend) {
    // One check covers every field, so focus moves in quick succession need only one.
    m_anstehend = true;
    QTimer::singleShot(0, this, [this] {
      // OK, clicked before the focus settled, has checked every field itself.
      if (!m_anstehend) return;
      m_anstehend = false;
      if (!isVisible() || QApplication::focusWidget() == m_abbrechen) return;
      PruefeSofort();
    });
  }
  return ZaviDialog::eventFilter(objekt, ereignis);
}

void COptionen3DDlg::PruefeSofort() {
  if (m_imAustausch) return;
  m_imAustausch = true;
  UpdateData(true);
  m_imAustausch = false;
}

void COptionen3DDlg::DoDataExchange(DatenAustausch& dx) {
  ZaviDialog::DoDataExchange(dx);
  m_pHaus = AktivesHaus(m_rahmen);
  dx.Check(IdGrat, m_Grat);
  dx.Check(IdFirstNach, m_FirstNach);
  dx.Check(IdFirstWaehrend, m_FirstWaehrend);
  using namespace Wertebereiche;
  dx.Bereich(IdDachschritte, m_Dachschritte, kFeldDachschritte);
  // The floor plan drawn must stay within the input area: the narrowest width checked is the
  // one it needs.
  const double breiteMin = std::max(kEingabebreite.min, m_pHaus ? C2DEingabe::GrundrissAusdehnung(*m_pHaus) : 0.0);
  dx.Bereich(IdBreite, m_Breite,
             {kFeldEingabebreite.name, kFeldEingabebreite.einheit, {breiteMin, kEingabebreite.max}});
  dx.Bereich(IdRasterweite, m_Rasterweite, kFeldRasterweite);
}

void COptionen3DDlg::OnOK() {
  m_anstehend = false;
  m_imAustausch = true;
  const bool gelesen = UpdateData(true);
  m_imAustausch = false;
  if (!gelesen) return;
  if (m_pHaus) {
    Haus& h = *m_pHaus;
    h.GratlinienAutomatisch = m_Grat;
    h.FirstNachLinienzug = m_FirstNach;
    h.FirstWaehrendLinienzug = m_FirstWaehrend;
    h.Dachvolumenschritte = m_Dachschritte;
    h.Eingabebreite = m_Breite;
    h.Eingabehoehe = m_Breite;
    h.Eingabebreite3D = m_Breite;
    h.Eingabehoehe3D = m_Breite;
    h.Rasterweite = m_Rasterweite;
    h.Rasterweite3D = m_Rasterweite;
    h.Eingabeflaeche = m_Breite * m_Breite;
  }
  EndDialog(IDOK);
  if (C2DView* view = Ansicht(m_rahmen)) {
    // The view stays where the main window laid it out, over the centre area; the size is
    // unchanged, so no resize comes: lay the drawing area out for the new width.
    view->show();
    view->SetupProjection();
  }
}
