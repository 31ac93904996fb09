/*
 * Walks the child widgets of a page and turns each visible input field into one string, so that
 * two lists taken at different times can be compared.
 */
#include "platform/gui/OffeneEingabe.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QStringList Feldstand(const QWidget* seite) {
  QStringList stand;
  if (!seite) return stand;
  for (const QWidget* w : seite->findChildren<QWidget*>()) {
    // Visibility is taken relative to seite, so the fields still count while the page itself is
    // not shown.
    if (!w->isVisibleTo(seite)) continue;
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
      // A spin box's or combo box's own line edit is read with its owner.
      if (qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) ||
          qobject_cast<const QComboBox*>(e->parentWidget())) {
        continue;
      }
      stand << e->text();
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
      // Index and text together, as in "2|Gas": the index tells equal names apart, the text
      // catches typing that leaves the index unchanged.
      stand << QString::number(c->currentIndex()) + u'|' + c->currentText();
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) {
      stand << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) {
      stand << s->text();
    } else if (const auto* t = qobject_cast<const QTextEdit*>(w)) {
      stand << t->toPlainText();
    } else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
      stand << p->toPlainText();
    }
  }
  return stand;
}
