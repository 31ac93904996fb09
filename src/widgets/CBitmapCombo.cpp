/*
 * Combo box of pictures with optional names. InsertBitmap stores the caller's pixmap pointer as a
 * number in the item's user data and raises MaxWidth and MaxHeight, from which the row height, the
 * size hints and the start of the text column follow. The delegate of the popup list and
 * paintEvent of the closed box both leave the entry itself to DrawEntry, so it is laid out alike
 * in both places. Nothing here lowers the two maxima when items are removed.
 */
#include "widgets/CBitmapCombo.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "platform/Layoutregeln.h"
#include "platform/Textregeln.h"

namespace {

// Paints and measures the rows of the popup list. The combo box is its QObject parent and so
// deletes it.
class BitmapDelegate : public QStyledItemDelegate {
 public:
  explicit BitmapDelegate(CBitmapCombo* combo) : QStyledItemDelegate(combo), combo_(combo) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    // The widths match the layout in DrawEntry: with MaxWidth 16 and a text 40 pixels wide the row
    // needs 16 + 2 + 2 + 40 + 4 = 64, without a text 18.
    int breite = combo_->MaxWidth + 2;
    if (!text.isEmpty()) breite += 2 + option.fontMetrics.horizontalAdvance(text) + 4;
    return {breite, combo_->ItemHoehe()};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const QPalette& pal = option.palette;
    QColor textFarbe = pal.color(QPalette::Text);
    if (!(option.state & QStyle::State_Enabled)) {
      // Disabled: the entry only, without background, selection or focus.
      combo_->DrawEntry(*p, r, index.row(), pal.color(QPalette::Disabled, QPalette::Text));
      return;
    }
    const bool gewaehlt = option.state & QStyle::State_Selected;
    const QColor grund = pal.color(gewaehlt ? QPalette::Highlight : QPalette::Base);
    textFarbe = pal.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text);
    p->fillRect(r, grund);
    combo_->DrawEntry(*p, r, index.row(), textFarbe);
    if (option.state & QStyle::State_HasFocus) {
      p->setPen(QPen(textFarbe, 1, Qt::DotLine));
      // A one pixel pen draws the right and bottom lines just outside the given width and height,
      // so the frame is made one pixel smaller to stay in the row.
      p->drawRect(r.adjusted(0, 0, -1, -1));
    }
  }

 private:
  CBitmapCombo* combo_;
};

}  // namespace

CBitmapCombo::CBitmapCombo(QWidget* parent) : QComboBox(parent) { setItemDelegate(new BitmapDelegate(this)); }

bool CBitmapCombo::event(QEvent* e) {
  // Without a tip of its own the list shows the whole name of its choice there.
  if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && !currentText().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), currentText(), this);
    return true;
  }
  return QComboBox::event(e);
}

CBitmapCombo::~CBitmapCombo() = default;

int CBitmapCombo::InsertBitmap(int index, const QPixmap* bitmap, const QString* text) {
  if (index < -1 || index > count()) return -1;
  const int neu = index == -1 ? count() : index;
  insertItem(neu, text ? *text : QString());
  // Only the address is stored. A null bitmap becomes 0 and comes back from Bitmap as null; such
  // an item exists, but DrawEntry paints nothing for it, not even its text.
  setItemData(neu, QVariant::fromValue(reinterpret_cast<quintptr>(bitmap)), Qt::UserRole);
  if (text) setItemData(neu, *text, Qt::ToolTipRole);
  if (bitmap) {
    MaxWidth = std::max(MaxWidth, bitmap->width());
    MaxHeight = std::max(MaxHeight, bitmap->height());
  }
  updateGeometry();
  // A taller picture raises the height of every row, so the rows already laid out must be measured
  // again.
  if (view()) view()->doItemsLayout();
  return neu;
}

int CBitmapCombo::AddBitmap(const QPixmap* bitmap, const QString* text) {
  return InsertBitmap(count(), bitmap, text);
}

const QPixmap* CBitmapCombo::Bitmap(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return reinterpret_cast<const QPixmap*>(itemData(index, Qt::UserRole).value<quintptr>());
}

int CBitmapCombo::ItemHoehe() const { return BitmapComboItemHoehe(MaxHeight); }

QSize CBitmapCombo::sizeHint() const {
  QSize s = QComboBox::sizeHint();
  // The closed box must hold a whole entry too; Qt's own height stays when it is the larger one.
  s.setHeight(std::max(s.height(), ItemHoehe() + 4));
  return s;
}

QSize CBitmapCombo::minimumSizeHint() const {
  QSize s = QComboBox::minimumSizeHint();
  s.setHeight(std::max(s.height(), ItemHoehe() + 4));
  return s;
}

void CBitmapCombo::DrawEntry(QPainter& p, const QRect& r, int index, const QColor& textFarbe) const {
  const QPixmap* bild = Bitmap(index);
  if (!bild) return;
  const QString text = itemText(index);
  if (!text.isEmpty()) {
    // Centred by the tallest picture, not by its own height, so smaller pictures share one top
    // edge: in a row 30 high with MaxHeight 20 each starts at 15 - 10 = 5.
    p.drawPixmap(r.left() + 2, r.top() + r.height() / 2 - MaxHeight / 2, *bild);
    p.setPen(textFarbe);
    // The text starts behind the widest picture, which lines up the names of all entries whatever
    // their own picture's width.
    const QRect textRect(r.left() + MaxWidth + 4, r.top(), r.width() - MaxWidth - 4, r.height());
    // A name longer than the room shows its beginning, cut between words and marked.
    const QFontMetrics fm = p.fontMetrics();
    const QString gezeigt = QString::fromStdString(AmWortendeGekuerzt(
        text.toStdString(), textRect.width(),
        [&fm](const std::string& t) { return fm.horizontalAdvance(QString::fromStdString(t)); }));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, gezeigt);
  } else {
    // Without a name there is no column to keep, so the picture is centred by its own size.
    p.drawPixmap(r.left() + (r.width() - bild->width()) / 2, r.top() + (r.height() - bild->height()) / 2, *bild);
  }
}

void CBitmapCombo::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // The style draws only the frame and the arrow here; picture and name come from DrawEntry below.
  opt.currentText.clear();
  opt.currentIcon = QIcon();
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  const int i = currentIndex();
  // The index is -1 while nothing is chosen, and the field then stays empty.
  if (i < 0) return;
  if (!isEnabled()) {
    DrawEntry(p, feld, i, palette().color(QPalette::Disabled, QPalette::Text));
    return;
  }
  const bool fokus = hasFocus();
  // Without focus the background drawn by the style remains.
  if (fokus) p.fillRect(feld, palette().color(QPalette::Highlight));
  DrawEntry(p, feld, i, palette().color(fokus ? QPalette::HighlightedText : QPalette::Text));
}
