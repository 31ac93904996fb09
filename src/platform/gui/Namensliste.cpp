/*
 * Shortens names to the pixels they have and paints them in place of Qt's own drawing.
 * NamenDelegate does so for the rows of an opened list or a table column, GekuerzteListe for the
 * closed combo box by taking over its paint event. Both measure through the same style and font
 * they paint with and leave the cutting to AmWortendeGekuerzt. The ZeigeNamenGekuerzt functions
 * attach them as children of the widget, so they are destroyed with it, and can be called again
 * without attaching a second one.
 */
#include "platform/gui/Namensliste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "platform/Textregeln.h"
#include "platform/gui/Fenster.h"

namespace {

// Dynamic property that marks a combo box already set up, so that a second call adds neither
// another paint filter nor another tool tip connection.
constexpr const char* kGekuerzt = "zaviNamenGekuerzt";

// breite is in pixels. AmWortendeGekuerzt works on std::string, so each candidate is turned back
// into a QString to be measured.
QString Gekuerzt(const QString& text, int breite, const QFontMetrics& fm) {
  return QString::fromStdString(AmWortendeGekuerzt(text.toStdString(), breite, [&fm](const std::string& t) {
    return fm.horizontalAdvance(QString::fromStdString(t));
  }));
}

// The entries of the opened list, each cut to the width of its row. A list that opens as a
// menu paints its entries as menu items, as the combo box does itself.
class NamenDelegate final : public QStyledItemDelegate {
 public:
  // liste stays null for a list or table view; AlsMenue is then false and the rows are painted as
  // ordinary view items.
  explicit NamenDelegate(QObject* parent, const QComboBox* liste = nullptr)
      : QStyledItemDelegate(parent), liste_(liste) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (AlsMenue()) {
      QStyleOptionMenuItem m = Menuepunkt(option, index);
      m.text = GekuerzterMenuetext(m, index.data(Qt::DisplayRole).toString());
      // The background goes first, because the menu item is drawn over it.
      p->fillRect(option.rect, m.palette.window());
      liste_->style()->drawControl(QStyle::CE_MenuItem, &m, p, liste_);
      return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text = Gekuerzt(opt.text, Textbreite(opt), opt.fontMetrics);
    // The text is already cut, so the style must not elide it a second time.
    opt.textElideMode = Qt::ElideNone;
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!AlsMenue()) return QStyledItemDelegate::sizeHint(option, index);
    const QStyleOptionMenuItem m = Menuepunkt(option, index);
    return liste_->style()->sizeFromContents(QStyle::CT_MenuItem, &m, option.rect.size(), liste_);
  }

  bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (e->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(e, view, option, index);
    const QString ganz = index.data(Qt::DisplayRole).toString();
    QString gezeigt;
    if (AlsMenue()) {
      const QStyleOptionMenuItem m = Menuepunkt(option, index);
      gezeigt = GekuerzterMenuetext(m, ganz);
    } else {
      QStyleOptionViewItem opt = option;
      initStyleOption(&opt, index);
      gezeigt = Gekuerzt(ganz, Textbreite(opt), opt.fontMetrics);
    }
    if (gezeigt == ganz) {
      // Equal texts need no tip; hiding also clears one still open from another row.
      QToolTip::hideText();
    } else {
      QToolTip::showText(e->globalPos(), ganz, view);
    }
    return true;
  }

  // The width of the row that shows the text whole.
  int Zeilenbreite(const QString& text) const {
    if (AlsMenue()) {
      QStyleOptionMenuItem m;
      m.menuItemType = QStyleOptionMenuItem::Normal;
      m.checkType = QStyleOptionMenuItem::NonExclusive;
      m.font = liste_->font();
      m.fontMetrics = QFontMetrics(m.font);
      // In a menu item a single & marks a shortcut letter and is not shown, so it is doubled to
      // appear as itself.
      m.text = QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
      m.maxIconWidth = liste_->iconSize().width() + 4;
      const QSize inhalt(m.fontMetrics.horizontalAdvance(m.text), m.fontMetrics.height());
      return liste_->style()->sizeFromContents(QStyle::CT_MenuItem, &m, inhalt, liste_).width();
    }
    const QWidget* w = liste_ ? liste_->view() : nullptr;
    const QStyle* s = w ? w->style() : QApplication::style();
    // With a text of 100 pixels and a focus margin of 2, the row needs 100 + 2 * (2 + 1) + 8 =
    // 114.
    return (w ? w->fontMetrics() : QFontMetrics(QApplication::font())).horizontalAdvance(text) +
           2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1) + 8;
  }

  // The room for the text in a row, less the margins the view keeps beside it.
  static int Textbreite(const QStyleOptionViewItem& opt) {
    const QWidget* w = opt.widget;
    const QStyle* s = w ? w->style() : QApplication::style();
    QStyleOptionViewItem o = opt;
    // The same margin term as in Zeilenbreite: a text rectangle of 114 pixels with a focus margin
    // of 2 leaves 108 for the name.
    return s->subElementRect(QStyle::SE_ItemViewItemText, &o, w).width() -
           2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
  }

 private:
  // Asks the style on each call, so a change of style or of editability takes effect at once. The
  // menu branches use liste_ without a check because this returns false when it is null.
  bool AlsMenue() const {
    if (!liste_) return false;
    QStyleOptionComboBox opt;
    opt.initFrom(liste_);
    opt.editable = liste_->isEditable();
    return liste_->style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, liste_);
  }

  // An entry as the combo box makes it a menu item.
  QStyleOptionMenuItem Menuepunkt(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionMenuItem m;
    m.palette = option.palette.resolve(QApplication::palette("QMenu"));
    m.state = liste_->window()->isActiveWindow() ? QStyle::State_Active : QStyle::State_None;
    if ((option.state & QStyle::State_Enabled) && (index.flags() & Qt::ItemIsEnabled)) {
      m.state |= QStyle::State_Enabled;
    } else {
      // The state flag alone does not change the colours; the palette has to be switched to its
      // disabled group as well.
      m.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (option.state & QStyle::State_Selected) m.state |= QStyle::State_Selected;
    m.checkType = QStyleOptionMenuItem::NonExclusive;
    // The tick marks the chosen entry, while State_Selected above marks the row under the pointer
    // or keyboard.
    m.checked = liste_->currentIndex() == index.row();
    // QComboBox::insertSeparator marks its rows with this text in the accessible description.
    m.menuItemType = index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")
                         ? QStyleOptionMenuItem::Separator
                         : QStyleOptionMenuItem::Normal;
    m.icon = index.data(Qt::DecorationRole).value<QIcon>();
    m.text = index.data(Qt::DisplayRole).toString().replace(QLatin1Char('&'), QLatin1String("&&"));
    m.reservedShortcutWidth = 0;
    m.maxIconWidth = option.decorationSize.width() + 4;
    m.menuRect = option.rect;
    m.rect = option.rect;
    m.font = liste_->font();
    m.fontMetrics = QFontMetrics(m.font);
    return m;
  }

  // The longest beginning of the name whose menu item fits the row.
  QString GekuerzterMenuetext(const QStyleOptionMenuItem& m, const QString& text) const {
    // A copy whose text changes with each candidate, so the caller's item stays as it was.
    QStyleOptionMenuItem probe = m;
    const auto mass = [&](const std::string& t) {
      probe.text = QString::fromStdString(t).replace(QLatin1Char('&'), QLatin1String("&&"));
      // As a menu sizes its items: the text's width is the content, the style adds its margins.
      const QSize text(m.fontMetrics.horizontalAdvance(probe.text), m.fontMetrics.height());
      // Measures the whole item, margins included, since it is compared with the full row width:
      // in a row of 200 pixels a name whose item needs 230 is cut.
      return liste_->style()->sizeFromContents(QStyle::CT_MenuItem, &probe, text, liste_).width();
    };
    return QString::fromStdString(AmWortendeGekuerzt(text.toStdString(), m.rect.width(), mass))
        .replace(QLatin1Char('&'), QLatin1String("&&"));
  }

  const QComboBox* liste_;
};

// The closed list of a list that is not editable: painted as the list paints itself, with
// the name cut.
class GekuerzteListe final : public QObject {
 public:
  explicit GekuerzteListe(QComboBox* liste) : QObject(liste), liste_(liste) { liste->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Editability is checked at each paint, so a list made editable later goes back to its own
    // painting.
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
    // The frame and arrow are drawn first, then the label with the cut name on top of them.
    opt.currentText = GezeigterName(liste_);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
    // True keeps the combo box from running its own paint event, which would draw the full name
    // over this one.
    return true;
  }

 private:
  QComboBox* liste_;
};

}  // namespace

void ZeigeEintraegeGekuerzt(QComboBox* liste) {
  if (!liste || dynamic_cast<NamenDelegate*>(liste->itemDelegate())) return;
  // The first argument owns the delegate, the second is the combo box whose style and font it
  // measures with.
  liste->setItemDelegate(new NamenDelegate(liste, liste));
}

void ZeigeNamenGekuerzt(QAbstractItemView* liste, int spalte) {
  if (!liste || dynamic_cast<NamenDelegate*>(liste->itemDelegateForColumn(spalte))) return;
  // The view does not take ownership of a column delegate, so the parent given here is what frees
  // it.
  liste->setItemDelegateForColumn(spalte, new NamenDelegate(liste));
}

void ZeigeNamenGekuerzt(QComboBox* liste) {
  if (!liste || liste->property(kGekuerzt).toBool()) return;
  liste->setProperty(kGekuerzt, true);
  ZeigeEintraegeGekuerzt(liste);
  if (liste->lineEdit()) {
    ZeigeNamenGekuerzt(liste->lineEdit());
  } else {
    // Not leaked: the constructor makes the list its parent and installs the filter.
    new GekuerzteListe(liste);
  }
  liste->setToolTip(liste->currentText());
  // Sets the tip again with each new text; the line before covers the text already there.
  QObject::connect(liste, &QComboBox::currentTextChanged, liste, &QWidget::setToolTip);
}

int EintragsBreite(const QComboBox* liste, const QString& text) {
  const auto* d = liste ? dynamic_cast<const NamenDelegate*>(liste->itemDelegate()) : nullptr;
  if (d) return d->Zeilenbreite(text);
  // Without the delegate a fixed 24 pixels are added, so a text of 100 gives 124; a null list
  // gives 0.
  return liste ? liste->fontMetrics().horizontalAdvance(text) + 24 : 0;
}

// liste must not be null. The field is asked for as that of a list that is not editable, whatever
// the list is.
QRect Textfeld(const QComboBox* liste) {
  QStyleOptionComboBox opt;
  opt.initFrom(liste);
  opt.editable = false;
  opt.frame = liste->hasFrame();
  return liste->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, liste);
}

QString GezeigterName(const QComboBox* liste) {
  if (!liste) return {};
  if (liste->lineEdit()) return GezeigterName(liste->lineEdit());
  // With a field of 150 pixels and a 16 pixel icon, 150 - 2 - (16 + 4) = 128 remain for the name.
  // With no current entry the icon is null and nothing is taken off for it.
  int breite = Textfeld(liste).width() - 2;
  if (!liste->itemIcon(liste->currentIndex()).isNull()) breite -= liste->iconSize().width() + 4;
  return Gekuerzt(liste->currentText(), breite, liste->fontMetrics());
}
