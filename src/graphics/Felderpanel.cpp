#include "graphics/Felderpanel.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include "graphics/CEingabeassistentDlg.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"

bool Felderpanel::HatOffeneEingabe() const {
  return m_panel.isVisible() && Feldverlassen::HatOffeneFelder(&m_panel);
}

bool Felderpanel::UebernimmEingabe() {
  // Taken for a save or a step: not on the way to a button.
  m_zuSchritt = false;
  return Feldverlassen::UebernimmOffeneFelder(&m_panel);
}

void Felderpanel::MerkeFokuswechsel(QEvent* ereignis) {
  if (ereignis->type() != QEvent::FocusOut && ereignis->type() != QEvent::FocusIn) return;
  // A click onto the step buttons; Tab onto one leaves the field, which is taken then.
  using D = CEingabeassistentDlg;
  QWidget* neu = QApplication::focusWidget();
  m_zuSchritt = ereignis->type() == QEvent::FocusOut &&
                static_cast<QFocusEvent*>(ereignis)->reason() == Qt::MouseFocusReason && neu &&
                (neu == FindControl(&m_panel, D::IdWeiter) || neu == FindControl(&m_panel, D::IdZurueck));
}
