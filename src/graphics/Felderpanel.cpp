#include "graphics/Felderpanel.h"

#include <QWidget>

#include "graphics/CEingabeassistentDlg.h"
#include "platform/gui/Feldverlassen.h"

bool Felderpanel::HatOffeneEingabe() const {
  return m_panel.isVisible() && Feldverlassen::HatOffeneFelder(&m_panel);
}

bool Felderpanel::UebernimmEingabe() {
  // Taken for a save or a step: not on the way to a button.
  m_zuSchritt = false;
  return Feldverlassen::UebernimmOffeneFelder(&m_panel);
}

void Felderpanel::MerkeFokuswechsel(QEvent* ereignis) {
  CEingabeassistentDlg::MerkeSchrittklick(&m_panel, ereignis, m_zuSchritt);
}
