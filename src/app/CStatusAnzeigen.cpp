#include "app/CStatusAnzeigen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

CStatusAnzeigen::CStatusAnzeigen(QStatusBar* leiste) : QObject(leiste) {
  const char* const texte[] = {"UF", "NUM", "RF"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromLatin1(texte[i]), leiste);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("NUM")) + 8);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    leiste->addPermanentWidget(l);
    anzeigen_[static_cast<std::size_t>(i)] = l;
    Zeige(static_cast<Taste>(i));
  }
  // The keys count in every window of the program, the pages included.
  qApp->installEventFilter(this);
}

CStatusAnzeigen::~CStatusAnzeigen() {
  if (qApp) qApp->removeEventFilter(this);
}

void CStatusAnzeigen::Zeige(Taste t) { anzeigen_[t]->setEnabled(ein_[t]); }

bool CStatusAnzeigen::eventFilter(QObject* watched, QEvent* event) {
  // A key press nobody takes travels from the focus widget up to its window, passing the
  // filter at every step: it counts once, at the window.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (!k->isAutoRepeat()) {
      Taste t;
      switch (k->key()) {
        case Qt::Key_CapsLock: t = Umschalt; break;
        case Qt::Key_NumLock: t = Num; break;
        case Qt::Key_ScrollLock: t = Rollen; break;
        default: return QObject::eventFilter(watched, event);
      }
      ein_[t] = !ein_[t];
      Zeige(t);
    }
  }
  return QObject::eventFilter(watched, event);
}
