#include "catalogdialogs/CKatalogListe.h"

#include <QAbstractItemView>
#include <QStyle>
#include <algorithm>

#include <QCollator>
#include <QLocale>

namespace {

const QCollator& Sortierung() {
  static const QCollator collator = [] {
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

}  // namespace

CKatalogListe::CKatalogListe(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setMaxVisibleItems(12);
  // A name longer than the field shows whole in its tip and in the opened list.
  connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

void CKatalogListe::showPopup() {
  int breite = 0;
  for (int i = 0; i < count(); ++i)
    breite = std::max(breite, view()->fontMetrics().horizontalAdvance(itemText(i)));
  view()->setMinimumWidth(breite + 2 * view()->frameWidth() + 24 +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  QComboBox::showPopup();
}

int CKatalogListe::AddString(const QString& text) {
  // Binary search for the first entry that sorts after the text.
  int links = 0;
  int rechts = count();
  while (links < rechts) {
    const int mitte = (links + rechts) / 2;
    if (Sortierung().compare(itemText(mitte), text) <= 0) {
      links = mitte + 1;
    } else {
      rechts = mitte;
    }
  }
  // Inserting before the current entry would move the selection; keep it on its entry.
  const QSignalBlocker sperre(this);
  insertItem(links, text);
  return links;
}

int CKatalogListe::FindStringPrefix(const QString& anfang) const {
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).startsWith(anfang, Qt::CaseInsensitive)) return i;
  }
  return -1;
}

QString CKatalogListe::AuswahlText() const { return currentIndex() < 0 ? QString() : itemText(currentIndex()); }

void CKatalogListe::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  emit fokusErhalten();
}
