#include "catalogdialogs/CKatalogListe.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "platform/Textregeln.h"
#include "platform/gui/Namensliste.h"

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
  ZeigeEintraegeGekuerzt(this);
  // A name longer than the field shows whole in its tip and in the opened list.
  connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

QString CKatalogListe::AnzeigeText() const {
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  const QFontMetrics fm = fontMetrics();
  return QString::fromStdString(
      AmWortendeGekuerzt(opt.currentText.toStdString(), feld.width() - 2,
                         [&fm](const std::string& t) { return fm.horizontalAdvance(QString::fromStdString(t)); }));
}

void CKatalogListe::paintEvent(QPaintEvent*) {
  // As the combo box paints itself, with the name cut between words and the cut marked.
  QStylePainter p(this);
  p.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  opt.currentText = AnzeigeText();
  p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void CKatalogListe::showPopup() {
  int breite = 0;
  for (int i = 0; i < count(); ++i) breite = std::max(breite, EintragsBreite(this, itemText(i)));
  view()->setMinimumWidth(breite + 2 * view()->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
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
