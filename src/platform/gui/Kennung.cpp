/*
 * Builds a button owned by the dialog and appends it to the bar.
 */
#include "platform/gui/Kennung.h"

#include <QBoxLayout>
#include <QPushButton>

QPushButton* Leistenknopf(QBoxLayout* leiste, QWidget* dialog, int id, const QString& text) {
  auto* b = Mit(new QPushButton(text, dialog), id);
  // Qt makes push buttons inside a QDialog auto-default unless told otherwise.
  b->setAutoDefault(false);
  leiste->addWidget(b);
  return b;
}
