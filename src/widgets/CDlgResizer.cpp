/*
 * Keeps the direct children of a window anchored while it is resized. Init records the window's
 * size and the children's rectangles, SetAnchor gives them flags, and OnSize computes each place
 * from these first values and the present size. Because it never starts from the previous
 * placement, rounding does not add up over many resizes.
 */
#include "widgets/CDlgResizer.h"

#include <QWidget>

#include "platform/Layoutregeln.h"
#include "platform/gui/Fenster.h"

void CDlgResizer::Init(QWidget* parent) {
  // Init may run again: the old entries go, and with them their flags.
  eintraege_.clear();
  parent_ = parent;
  if (!parent) return;
  anfang_ = parent->size();
  for (QWidget* kind : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Windows of their own (a child dialog) are not controls of the panel.
    if (kind->isWindow()) continue;
    AddChild(kind);
  }
}

void CDlgResizer::AddChild(QWidget* child) {
  if (!parent_ || !child) return;
  eintraege_.push_back({child->geometry(), child, 0, 0});
}

bool CDlgResizer::SetAnchor(QWidget* child, int horizontal, int vertical) {
  if (!child) return false;
  for (Eintrag& e : eintraege_) {
    if (e.kind == child) {
      e.horizontal = horizontal;
      e.vertikal = vertical;
      return true;
    }
  }
  return false;
}

bool CDlgResizer::SetAnchorById(int id, int horizontal, int vertical) {
  if (!parent_) return false;
  return SetAnchor(FindControl(parent_, id), horizontal, vertical);
}

void CDlgResizer::OnSize() {
  if (!parent_) return;
  const QSize jetzt = parent_->size();
  for (const Eintrag& e : eintraege_) {
    // The QPointer turns null when a child is deleted; its entry stays in the list and is passed
    // over.
    if (!e.kind) continue;
    const QRect& r = e.rechteck;
    const Rechteck n = VerankertesRechteck(AlsRechteck(r), e.horizontal, e.vertikal, anfang_.width(),
                                           anfang_.height(), jetzt.width(), jetzt.height());
    e.kind->setGeometry(n.left, n.top, n.Breite(), n.Hoehe());
    e.kind->update();
  }
}
