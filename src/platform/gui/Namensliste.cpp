#include "platform/gui/Namensliste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "platform/Layoutregeln.h"
#include "platform/gui/Fenster.h"

namespace {

constexpr const char* kGekuerzt = "zaviNamenGekuerzt";

QString Gekuerzt(const QString& text, int breite, const QFontMetrics& fm) {
  return QString::fromStdString(AmWortendeGekuerzt(text.toStdString(), breite, [&fm](const std::string& t) {
    return fm.horizontalAdvance(QString::fromStdString(t));
  }));
}

// The entries of the opened list, each cut to the width of its row.
class NamenDelegate final : public QStyledItemDelegate {
 public:
  explicit NamenDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text = Gekuerzt(opt.text, Textbreite(opt), opt.fontMetrics);
    opt.textElideMode = Qt::ElideNone;
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
  }

  bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (e->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(e, view, option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString ganz = opt.text;
    if (Gekuerzt(ganz, Textbreite(opt), opt.fontMetrics) == ganz) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(e->globalPos(), ganz, view);
    }
    return true;
  }

  // The room for the text in a row, less the margins the view keeps beside it.
  static int Textbreite(const QStyleOptionViewItem& opt) {
    const QWidget* w = opt.widget;
    const QStyle* s = w ? w->style() : QApplication::style();
    QStyleOptionViewItem o = opt;
    return s->subElementRect(QStyle::SE_ItemViewItemText, &o, w).width() -
           2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
  }
};

// The closed list of a list that is not editable: painted as the list paints itself, with
// the name cut.
class GekuerzteListe final : public QObject {
 public:
  explicit GekuerzteListe(QComboBox* liste) : QObject(liste), liste_(liste) { liste->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != liste_ || e->type() != QEvent::Paint || liste_->isEditable()) return false;
    QStylePainter p(liste_);
    p.setPen(liste_->palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    opt.initFrom(liste_);
    opt.editable = false;
    opt.frame = liste_->hasFrame();
    opt.currentText = liste_->currentText();
    opt.currentIcon = liste_->itemIcon(liste_->currentIndex());
    opt.iconSize = liste_->iconSize();
    if (liste_->hasFocus()) opt.state |= QStyle::State_Selected;
    opt.subControls = QStyle::SC_All;
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    opt.currentText = GezeigterName(liste_);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
    return true;
  }

 private:
  QComboBox* liste_;
};

}  // namespace

void ZeigeEintraegeGekuerzt(QComboBox* liste) {
  if (!liste || dynamic_cast<NamenDelegate*>(liste->itemDelegate())) return;
  liste->setItemDelegate(new NamenDelegate(liste));
}

void ZeigeNamenGekuerzt(QAbstractItemView* liste, int spalte) {
  if (!liste || dynamic_cast<NamenDelegate*>(liste->itemDelegateForColumn(spalte))) return;
  liste->setItemDelegateForColumn(spalte, new NamenDelegate(liste));
}

void ZeigeNamenGekuerzt(QComboBox* liste) {
  if (!liste || liste->property(kGekuerzt).toBool()) return;
  liste->setProperty(kGekuerzt, true);
  ZeigeEintraegeGekuerzt(liste);
  if (liste->lineEdit()) {
    ZeigeNamenGekuerzt(liste->lineEdit());
  } else {
    new GekuerzteListe(liste);
  }
  liste->setToolTip(liste->currentText());
  QObject::connect(liste, &QComboBox::currentTextChanged, liste, &QWidget::setToolTip);
}

QString GezeigterName(const QComboBox* liste) {
  if (!liste) return {};
  if (liste->lineEdit()) return GezeigterName(liste->lineEdit());
  QStyleOptionComboBox opt;
  opt.initFrom(liste);
  opt.editable = false;
  opt.frame = liste->hasFrame();
  const QRect feld =
      liste->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, liste);
  int breite = feld.width() - 2;
  if (!liste->itemIcon(liste->currentIndex()).isNull()) breite -= liste->iconSize().width() + 4;
  return Gekuerzt(liste->currentText(), breite, liste->fontMetrics());
}
