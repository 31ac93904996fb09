#include "platform/gui/Fenster.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Layoutregeln.h"
#include "platform/Textregeln.h"
#include "platform/Zahlen.h"
#include "platform/gui/Radschutz.h"

namespace {

constexpr const char* kIdProperty = "zaviControlId";

std::optional<Zahlenstil>& LaufStil() {
  static std::optional<Zahlenstil> stil;
  return stil;
}

}  // namespace

void SetControlId(QWidget* control, int id) {
  if (control) control->setProperty(kIdProperty, id);
}

int GetControlId(const QWidget* control) {
  if (!control) return 0;
  const QVariant v = control->property(kIdProperty);
  return v.isValid() ? v.toInt() : 0;
}

QWidget* FindControl(const QWidget* parent, int id) {
  if (!parent || id == 0) return nullptr;
  // Direct children first: a dialog's own fields win over those of embedded pages.
  const auto direkt = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* w : direkt) {
    if (GetControlId(w) == id) return w;
  }
  for (QWidget* w : parent->findChildren<QWidget*>()) {
    if (GetControlId(w) == id) return w;
  }
  return nullptr;
}

QString GetFensterText(const QWidget* control) {
  if (!control) return {};
  if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
  if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(control)) return t->toPlainText();
  if (auto* t = qobject_cast<const QTextEdit*>(control)) return t->toPlainText();
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(control)) return s->text();
  return control->windowTitle();
}

void SetFensterText(QWidget* control, const QString& text) {
  if (!control) return;
  if (auto* e = qobject_cast<QLineEdit*>(control)) {
    e->setText(text);
  } else if (auto* c = qobject_cast<QComboBox*>(control)) {
    if (c->isEditable()) {
      c->setEditText(text);
    } else {
      c->setCurrentIndex(c->findText(text));
    }
  } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    b->setText(text);
  } else if (auto* l = qobject_cast<QLabel*>(control)) {
    l->setText(text);
  } else if (auto* t = qobject_cast<QPlainTextEdit*>(control)) {
    t->setPlainText(text);
  } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
    t->setPlainText(text);
  } else {
    control->setWindowTitle(text);
  }
}

Zahlenstil ZahlenstilAusLocale(const QLocale& locale) {
  // The neutral C locale (nothing set, LANG=C, POSIX) is nobody's choice of style: the
  // program then shows its numbers in German, as all its texts are.
  if (locale.language() == QLocale::C) return Zahlenstil::Deutsch();
  Zahlenstil stil;
  stil.dezimaltrenner = locale.decimalPoint().toStdString();
  stil.tausendertrenner = locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)
                              ? std::string()
                              : locale.groupSeparator().toStdString();
  stil.gruppengroesse = stil.tausendertrenner.empty() ? 0 : 3;
  stil.nachkommastellen = 2;
  stil.fuehrendeNull = true;
  stil.minus = locale.negativeSign().toStdString();
  if (stil.dezimaltrenner.empty()) stil.dezimaltrenner = ".";
  if (stil.minus.empty()) stil.minus = "-";
  return stil;
}

const Zahlenstil& BenutzerZahlenstil() {
  auto& stil = LaufStil();
  if (!stil) stil = ZahlenstilAusLocale(QLocale::system());
  return *stil;
}

void SetBenutzerZahlenstil(const Zahlenstil& stil) { LaufStil() = stil; }

bool ParseWindowZahl(const QWidget* control, double* out) {
  const std::string text = GetFensterText(control).toStdString();
  return ParseZahl(text, BenutzerZahlenstil(), out);
}

void ShowEnableWindow(QWidget* window, bool show) {
  if (!window) return;
  if (show) {
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setEnabled(true);
  } else {
    window->hide();
    window->setEnabled(false);
  }
}

void SetNamensfeld(QLineEdit* edit) {
  // Room for a usual name of the catalogues.
  edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 26);
  ZeigeNamenGekuerzt(edit);
  // Setting a text (the same one too) puts the cursor at its end, which scrolls the start out of
  // view; without the focus it goes back to the start. The user's own cursor stays.
  QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [edit](int, int neu) {
    if (neu != 0 && !edit->hasFocus()) edit->home(false);
  });
}

namespace {

QRect Textflaeche(const QLineEdit* edit, const QStyleOptionFrame& opt) {
  const QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
  // The toolkit's own margins of a line edit's text: two pixels across, one down.
  return r.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
}

// Paints a name field without the focus with its text cut between words.
class GekuerzterName final : public QObject {
 public:
  explicit GekuerzterName(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != edit_ || e->type() != QEvent::Paint || edit_->hasFocus()) return false;
    const QString text = GezeigterName(edit_);
    if (text == edit_->text()) return false;
    QPainter p(edit_);
    QStyleOptionFrame opt;
    opt.initFrom(edit_);
    opt.rect = edit_->rect();
    opt.lineWidth = edit_->hasFrame() ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit_) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (edit_->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    edit_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, edit_);
    const QRect r = Textflaeche(edit_, opt);
    p.setPen(edit_->palette().color(edit_->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return true;
  }

 private:
  QLineEdit* edit_;
};

constexpr const char* kGekuerzt = "zaviNameGekuerzt";
constexpr const char* kGrenzeGemeldet = "zaviZeichengrenze";

// Says at the field that it takes no more characters.
class Zeichengrenze final : public QObject {
 public:
  explicit Zeichengrenze(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != edit_ || e->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<const QKeyEvent*>(e);
    const QString zeichen = taste->text();
    if (zeichen.isEmpty() || !zeichen.at(0).isPrint() || edit_->isReadOnly()) return false;
    if (edit_->text().size() < edit_->maxLength() || edit_->hasSelectedText()) return false;
    const QString text = TextZeichengrenze(edit_->maxLength());
    QToolTip::showText(edit_->mapToGlobal(QPoint(0, edit_->height())), text, edit_);
    return false;
  }

 private:
  QLineEdit* edit_;
};

}  // namespace

QString GezeigterName(const QLineEdit* edit) {
  if (!edit) return {};
  QStyleOptionFrame opt;
  opt.initFrom(edit);
  opt.rect = edit->rect();
  opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
  const QRect r = Textflaeche(edit, opt);
  const QFontMetrics fm = edit->fontMetrics();
  return QString::fromStdString(
      AmWortendeGekuerzt(edit->text().toStdString(), r.width(),
                         [&fm](const std::string& t) { return fm.horizontalAdvance(QString::fromStdString(t)); }));
}

void ZeigeNamenGekuerzt(QLineEdit* edit) {
  if (!edit || edit->property(kGekuerzt).toBool()) return;
  edit->setProperty(kGekuerzt, true);
  new GekuerzterName(edit);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { edit->setToolTip(edit->text()); });
}

QString TextZeichengrenze(int zeichen) {
  return QStringLiteral("Dieses Feld nimmt höchstens %1 Zeichen auf.").arg(zeichen);
}

void MeldeZeichengrenze(QLineEdit* edit) {
  if (!edit || edit->property(kGrenzeGemeldet).toBool()) return;
  edit->setProperty(kGrenzeGemeldet, true);
  new Zeichengrenze(edit);
}

void SetZahlenfeld(QLineEdit* edit, const QString& beispiel) {
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(beispiel) + 12);
}

namespace {

// A control the user types into or chooses from. A scroll area that only holds the fields takes
// the focus as well, but typing into it goes nowhere.
bool IstEingabefeld(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

}  // namespace

QWidget* FokusAufErstesFeld(QWidget* fenster) {
  if (!fenster) return nullptr;
  QWidget* erstes = nullptr;
  QWidget* feld = nullptr;
  for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
    if (!fenster->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
        !w->isVisibleTo(fenster) || w->focusProxy()) {
      continue;
    }
    if (IstEingabefeld(w)) {
      feld = w;
      break;
    }
    if (!erstes && !qobject_cast<QScrollArea*>(w)) erstes = w;
  }
  QWidget* ziel = feld ? feld : erstes;
  // Typed into as after Tab (an edit's text selected), but the wheel stays the page's.
  if (ziel) Radschutz::SetzeProgrammfokus(ziel, Qt::TabFocusReason);
  return ziel;
}

namespace {

// Places the window again once the window manager has put its frame around it: before that
// the frame counts as none, and a window placed so would reach past the work area by it.
class NachDemRahmen final : public QObject {
 public:
  NachDemRahmen(QWidget* fenster, std::function<void()> platziere)
      : QObject(fenster), fenster_(fenster), platziere_(std::move(platziere)) {
    fenster->installEventFilter(this);
    // A window manager that frames nothing leaves the placing as it was.
    QTimer::singleShot(2000, this, [this] { deleteLater(); });
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == fenster_ &&
        (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Expose) &&
        fenster_->frameGeometry().size() != fenster_->size()) {
      fenster_->removeEventFilter(this);
      platziere_();
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* fenster_;
  std::function<void()> platziere_;
};

}  // namespace

void ZeigeZentriert(QWidget* fenster, const QPoint& mitte) {
  if (!fenster) return;
  const QScreen* bildschirm = QGuiApplication::screenAt(mitte);
  if (!bildschirm) bildschirm = fenster->screen();
  const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect();
  const QPointer<QWidget> ziel(fenster);
  const auto platziere = [ziel, frei, mitte] {
    if (!ziel || frei.isEmpty()) return;
    // Before the first show the frame is not known and counts as none.
    const QRect aussen = ziel->frameGeometry();
    const QSize rand = aussen.size() - ziel->size();
    const Rechteck r =
        ZentriertesFenster(aussen.width(), aussen.height(), mitte.x(), mitte.y(), AlsRechteck(frei));
    ziel->resize(QSize(r.Breite(), r.Hoehe()) - rand);
    ziel->move(r.left, r.top);
  };
  platziere();
  const bool ohneRahmen = fenster->frameGeometry().size() == fenster->size();
  fenster->show();
  // Once shown, with its title bar and frame; the window manager may add the frame later.
  platziere();
  if (ohneRahmen && fenster->frameGeometry().size() == fenster->size()) new NachDemRahmen(fenster, platziere);
}

int TitelMindestbreite(const QWidget* fenster) {
  if (!fenster) return 0;
  QFont fett = fenster->font();
  fett.setBold(true);
  const QFontMetrics fm(fett);
  // The icon and the three buttons of the title bar, a line high each, with their gaps.
  return fm.horizontalAdvance(fenster->windowTitle()) + 6 * (fm.height() + 6);
}

Rechteck AlsRechteck(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QRect AlsQRect(const Rechteck& r) { return QRect(r.left, r.top, r.Breite(), r.Hoehe()); }

QIcon KnopfBild(const QIcon& bild) {
  QList<QSize> groessen = bild.availableSizes();
  if (groessen.isEmpty()) groessen = {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
  QIcon knopf;
  for (const QSize& groesse : groessen) {
    const QPixmap normal = bild.pixmap(groesse);
    if (normal.isNull()) continue;
    knopf.addPixmap(normal, QIcon::Normal);
    QImage blass = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < blass.height(); ++y) {
      auto* zeile = reinterpret_cast<QRgb*>(blass.scanLine(y));
      for (int x = 0; x < blass.width(); ++x) {
        const int grau = qGray(zeile[x]);
        zeile[x] = qRgba(grau, grau, grau, qAlpha(zeile[x]) * 35 / 100);
      }
    }
    QPixmap grau = QPixmap::fromImage(blass);
    grau.setDevicePixelRatio(normal.devicePixelRatio());
    knopf.addPixmap(grau, QIcon::Disabled);
  }
  return knopf;
}
