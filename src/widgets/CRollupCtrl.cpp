/*
 * Keeps a list of pages, each with a caption button and a group box, and stacks them in a
 * scrollable column. LayoutPages is the centre: it measures the pages through Masse, updates
 * TotalHeight, clamps ScrollOffset and then places, shows or hides the widgets. The input handlers
 * therefore just set a new ScrollOffset and call it. Caption clicks and context menu choices both
 * go through OnCommand, while drags on a page arrive through eventFilter.
 */
#include "widgets/CRollupCtrl.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include "platform/gui/Fenster.h"

CRollupCtrl::CRollupCtrl(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  // Clicking takes the focus, so that the wheel reaches the control.
  setFocusPolicy(Qt::ClickFocus);
  setWindowTitle(QStringLiteral("RollupCtrl"));
}

CRollupCtrl::~CRollupCtrl() {
  for (Seite& s : seiten_) {
    if (!s.page) continue;
    // Hiding or deleting the page sends it further events, which must not come back into this
    // object during teardown.
    s.page->removeEventFilter(this);
    if (s.autoDestroy) {
      delete s.page;
    } else {
      // The owner keeps its page; it must not go down with the control.
      s.page->hide();
      s.page->setParent(nullptr);
    }
  }
}

bool CRollupCtrl::Create(const QRect& rechteck, QWidget* parent, int id) {
  setParent(parent);
  setGeometry(rechteck);
  SetControlId(this, id);
  if (parent) show();
  return true;
}

QWidget* CRollupCtrl::Page(int index) const {
  return index >= 0 && index < PageCount() ? seiten_[static_cast<std::size_t>(index)].page.data() : nullptr;
}

QPushButton* CRollupCtrl::CaptionButton(int index) const {
  return index >= 0 && index < PageCount() ? seiten_[static_cast<std::size_t>(index)].knopf : nullptr;
}

QGroupBox* CRollupCtrl::GroupBox(int index) const {
  return index >= 0 && index < PageCount() ? seiten_[static_cast<std::size_t>(index)].gruppe : nullptr;
}

int CRollupCtrl::InsertPage(const QString& caption, QWidget* page, bool autoDestroy, int index) {
  if (!page) return -1;
  Seite s;
  s.page = page;
  s.autoDestroy = autoDestroy;
  s.gruppe = new QGroupBox(this);
  s.gruppe->setGeometry(rect());
  s.knopf = new QPushButton(caption, this);
  // A click toggles the checked state by itself; LayoutPages sets it again from the page's own
  // flags.
  s.knopf->setCheckable(true);
  s.knopf->setFlat(true);
  s.knopf->setGeometry(rect());
  // Caption buttons never take the focus.
  s.knopf->setFocusPolicy(Qt::NoFocus);
  s.knopf->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  if (page->parentWidget() != this) page->setParent(this);
  // Group box below, caption and page above it.
  s.gruppe->lower();
  s.knopf->raise();
  page->raise();
  page->installEventFilter(this);
  // The hand cursor of a scrollable stack belongs to the page itself, not to its controls.
  for (QWidget* kind : page->findChildren<QWidget*>()) {
    if (!kind->testAttribute(Qt::WA_SetCursor)) kind->setCursor(Qt::ArrowCursor);
  }
  // The button is captured, not the index, because a page inserted further up shifts the indices
  // after it.
  QPushButton* knopf = s.knopf;
  connect(knopf, &QPushButton::clicked, this, [this, knopf] {
    const int i = FindPageByButton(knopf);
    if (i >= 0) OnCommand(kSeiteUmschalten + i);
  });

  int neu = 0;
  // With 3 pages, an index of 3 or more appends and 0 to 2 insert. Index 0 in an empty stack takes
  // the insert branch, which begin() allows.
  if (index < 0 || (index > 0 && index >= PageCount())) {
    seiten_.push_back(s);
    neu = PageCount() - 1;
  } else {
    seiten_.insert(seiten_.begin() + index, s);
    neu = index;
  }
  LayoutPages();
  return neu;
}

std::vector<RollupSeite> CRollupCtrl::Masse() const {
  std::vector<RollupSeite> m;
  m.reserve(seiten_.size());
  for (const Seite& s : seiten_) {
    m.push_back({s.expanded, s.enabled, s.page ? s.page->height() : 0});
  }
  return m;
}

void CRollupCtrl::LayoutPages() {
  const auto masse = Masse();
  // The clamp needs the new total: when a page closes, the old offset can lie beyond the shorter
  // stack. Callers rely on it and pass offsets they have not checked.
  TotalHeight = RollupGesamthoehe(masse);
  ScrollOffset = KlemmeRollupOffset(ScrollOffset, TotalHeight, height());
  const auto plaetze = RollupLayout(masse, ScrollOffset, width());
  auto qr = [](const Rechteck& r) { return QRect(r.left, r.top, r.Breite(), r.Hoehe()); };
  for (std::size_t i = 0; i < seiten_.size(); ++i) {
    Seite& s = seiten_[i];
    const RollupPlatz& p = plaetze[i];
    s.knopf->setChecked(s.expanded && s.enabled);
    s.knopf->setEnabled(s.enabled);
    // A flat button draws its frame only while checked: a closed page's caption would read as
    // the slim frame of its group box, cut by the caption's text.
    s.knopf->setFlat(s.expanded && s.enabled);
    s.gruppe->setGeometry(qr(p.gruppe));
    s.knopf->setGeometry(qr(p.knopf));
    s.gruppe->show();
    s.knopf->show();
    if (s.page) {
      if (p.seiteSichtbar) {
        s.page->setGeometry(qr(p.seite));
        s.page->show();
      } else {
        s.page->hide();
      }
      // Dragging on a page scrolls only while there is something to scroll.
      s.page->setCursor(Scrollbar() ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
  }
  update(Streifen());
}

// Expects a valid index and leaves the layout to the caller, so that a change to many pages needs
// only one. A disabled page keeps its state.
void CRollupCtrl::Umschalten(int index, bool expand) {
  Seite& s = seiten_[static_cast<std::size_t>(index)];
  if (s.expanded == expand || !s.enabled) return;
  s.expanded = expand;
  if (s.page) s.page->setVisible(expand);
}

void CRollupCtrl::ExpandAllPages(bool expand) {
  for (int i = 0; i < PageCount(); ++i) Umschalten(i, expand);
  LayoutPages();
}

void CRollupCtrl::EnableAllPages(bool enable) {
  for (Seite& s : seiten_) {
    // An open page is closed only when its enabled state changes, so enabling an already enabled
    // stack leaves its open pages alone. Re-enabled pages stay closed.
    if (s.enabled != enable && s.expanded) {
      s.expanded = false;
      if (s.page) s.page->hide();
    }
    s.enabled = enable;
  }
  LayoutPages();
}

void CRollupCtrl::SetPageExpanded(int index, bool expand) {
  if (index < 0 || index >= PageCount()) return;
  Umschalten(index, expand);
  LayoutPages();
  // This runs even if the page was open already, which brings it back into view. The expanded flag
  // has to be set before, since Masse passes it to the calculation.
  if (expand) ScrollPageIntoView(index);
}

void CRollupCtrl::ScrollPageIntoView(int index, bool force) {
  if (index < 0 || index >= PageCount()) return;
  ScrollOffset = RollupOffsetInSicht(Masse(), ScrollOffset, index, height(), force);
  LayoutPages();
}

bool CRollupCtrl::IsExpanded(int index) const {
  return index >= 0 && index < PageCount() && seiten_[static_cast<std::size_t>(index)].expanded;
}

bool CRollupCtrl::IsEnabled(int index) const {
  return index >= 0 && index < PageCount() && seiten_[static_cast<std::size_t>(index)].enabled;
}

int CRollupCtrl::FindPageByButton(const QWidget* button) const {
  for (int i = 0; i < PageCount(); ++i) {
    if (seiten_[static_cast<std::size_t>(i)].knopf == button) return i;
  }
  return -1;
}

bool CRollupCtrl::OnCommand(int id) {
  if (id == kAlleOeffnen) {
    ExpandAllPages(true);
    return true;
  }
  if (id == kAlleSchliessen) {
    ExpandAllPages(false);
    return true;
  }
  // With 3 pages, 258 to 260 toggle pages 0 to 2; 261 gives 3 and is refused, as is a negative
  // result.
  const int i = id - kSeiteUmschalten;
  if (i >= 0 && i < PageCount()) {
    SetPageExpanded(i, !IsExpanded(i));
    return true;
  }
  return false;
}

QMenu* CRollupCtrl::BuildContextMenu(QWidget* parent) const {
  // The actions carry only their command id as data and are connected to nothing; whoever runs the
  // menu passes the id to OnCommand.
  auto* menu = new QMenu(parent);
  menu->addAction(QStringLiteral("Alle öffnen"))->setData(kAlleOeffnen);
  menu->addAction(QStringLiteral("Alle schließen"))->setData(kAlleSchliessen);
  menu->addSeparator();
  for (int i = 0; i < PageCount(); ++i) {
    QAction* a = menu->addAction(CaptionButton(i)->text());
    a->setData(kSeiteUmschalten + i);
    a->setCheckable(true);
    a->setChecked(IsExpanded(i));
  }
  return menu;
}

void CRollupCtrl::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = BuildContextMenu(this);
  QAction* gewaehlt = menu->exec(event->globalPos());
  // 0 can stand for no choice because the commands start at 256. The id is read before the menu is
  // deleted together with its actions.
  const int id = gewaehlt ? gewaehlt->data().toInt() : 0;
  delete menu;
  if (id) OnCommand(id);
}

QRect CRollupCtrl::Streifen() const { return QRect(width() - kRollupStreifen, 0, kRollupStreifen, height()); }

void CRollupCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect s = Streifen();
  const int h = height();
  // Sunken frame around the strip.
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(s.left(), 0, s.right(), 0);
  p.drawLine(s.left(), 0, s.left(), h - 1);
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(s.left(), h - 1, s.right(), h - 1);
  p.drawLine(s.right(), 0, s.right(), h - 1);
  const RollupDaumen d = RollupDaumenFuer(h, TotalHeight, ScrollOffset);
  const int links = s.left() + 2;
  const int breite = s.width() - 4;
  if (breite <= 0) return;
  // Three fills cover the inside of the strip without a gap. For h = 200, versatz 30 and laenge 50
  // they take rows 2 to 31, 32 to 81 and 82 to 197.
  p.fillRect(QRect(links, 2, breite, d.versatz), palette().color(QPalette::Button));
  p.fillRect(QRect(links, d.versatz + 2, breite, d.laenge),
             palette().color(QPalette::Active, QPalette::Highlight));
  const int unten = d.versatz + 2 + d.laenge;
  p.fillRect(QRect(links, unten, breite, h - 2 - unten), palette().color(QPalette::Button));
}

void CRollupCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !Scrollbar() || !Streifen().contains(event->position().toPoint())) {
    QWidget::mousePressEvent(event);
    return;
  }
  const int y = event->position().toPoint().y();
  // The grip is taken once at the press and reused by mouseMoveEvent, so that the whole drag is
  // measured from it.
  daumenGriff_ = RollupGriff(y, RollupDaumenFuer(height(), TotalHeight, ScrollOffset));
  daumenZiehen_ = true;
  ScrollOffset = RollupOffsetAusStreifen(y, daumenGriff_, TotalHeight, height());
  LayoutPages();
}

void CRollupCtrl::mouseMoveEvent(QMouseEvent* event) {
  if (daumenZiehen_ && (event->buttons() & Qt::LeftButton) && Scrollbar()) {
    // The pointer may leave the strip sideways during the drag; only y counts.
    ScrollOffset = RollupOffsetAusStreifen(event->position().toPoint().y(), daumenGriff_, TotalHeight, height());
    LayoutPages();
    return;
  }
  QWidget::mouseMoveEvent(event);
}

void CRollupCtrl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) daumenZiehen_ = false;
  QWidget::mouseReleaseEvent(event);
}

void CRollupCtrl::wheelEvent(QWheelEvent* event) {
  ScrollOffset = RollupOffsetNachRad(ScrollOffset, event->angleDelta().y());
  LayoutPages();
  // Accepting the event keeps a parent from scrolling too, even at either end of the stack.
  event->accept();
}

bool CRollupCtrl::eventFilter(QObject* watched, QEvent* event) {
  // Dragging on a page (not on its controls: they take their own clicks) scrolls the stack.
  const bool istSeite =
      std::any_of(seiten_.begin(), seiten_.end(), [watched](const Seite& s) { return s.page == watched; });
  if (!istSeite || !Scrollbar()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() != Qt::LeftButton && m->button() != Qt::MiddleButton) break;
      // Screen coordinates are needed because the page moves under the pointer while it scrolls.
      ziehAnker_ = static_cast<int>(m->globalPosition().y());
      ziehSeite_ = watched;
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (ziehSeite_ != watched) break;
      if (m->buttons() != Qt::LeftButton && m->buttons() != Qt::MiddleButton) break;
      const int y = static_cast<int>(m->globalPosition().y());
      // Moving from y = 300 to 315 raises an offset of -40 to -25, so the content follows the
      // pointer down.
      ScrollOffset += y - ziehAnker_;
      LayoutPages();
      // The anchor follows the pointer, so each move adds just its own step and turning back at an
      // end of the stack acts at once.
      ziehAnker_ = y;
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (ziehSeite_ != watched) break;
      ziehSeite_ = nullptr;
      return true;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

void CRollupCtrl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutPages();
}

void CRollupCtrl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A font given to the control reaches every caption, group box and page, also those that
  // carry a font of their own.
  if (event->type() == QEvent::FontChange) {
    for (Seite& s : seiten_) {
      // InsertPage gave the caption the system font, which would otherwise win over an inherited
      // one.
      s.knopf->setFont(font());
      s.gruppe->setFont(font());
      if (s.page) s.page->setFont(font());
    }
  }
}
