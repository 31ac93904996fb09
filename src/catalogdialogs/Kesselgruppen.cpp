/*
 * Shows one field group and hides the other; the dialog must own every listed id.
 */
#include "catalogdialogs/Kesselgruppen.h"

#include <QWidget>

#include "platform/gui/ZaviDialog.h"

void Kesselgruppen::Zeige(const ZaviDialog& dialog, bool verluste) {
  for (int id : Verluste) dialog.GetDlgItem(id)->setVisible(verluste);
  for (int id : Wirkungsgrad) dialog.GetDlgItem(id)->setVisible(!verluste);
}
