#include "app/CStatusAnzeigen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include "platform/gui/Sperrtasten.h"

CStatusAnzeigen::CStatusAnzeigen(QStatusBar* leiste, Leser leser)
    : QObject(leiste), leser_(leser ? std::move(leser) : Leser(&Sperrtasten::Lese)) {
  const char* const texte[] = {"UF", "NUM", "RF"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromLatin1(texte[i]), leiste);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("NUM")) + 8);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    leiste->addPermanentWidget(l);
    anzeigen_[static_cast<std::size_t>(i)] = l;
  }
  if (!Lies()) {
    for (int i = 0; i < 3; ++i) Zeige(static_cast<Taste>(i));
  }
  // The keys count in every window of the program, the pages included.
  qApp->installEventFilter(this);
}

CStatusAnzeigen::~CStatusAnzeigen() {
  if (qApp) qApp->removeEventFilter(this);
}

void CStatusAnzeigen::Zeige(Taste t) { anzeigen_[t]->setEnabled(ein_[t]); }

bool CStatusAnzeigen::Lies() {
  const std::optional<std::array<bool, 3>> zustand = leser_();
  if (!zustand) return false;
  ein_ = *zustand;
  for (int i = 0; i < 3; ++i) Zeige(static_cast<Taste>(i));
  return true;
}

bool CStatusAnzeigen::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type typ = event->type();
  if (typ == QEvent::ApplicationActivate && watched == qApp) {
    Lies();
    return QObject::eventFilter(watched, event);
  }
  // A key event nobody takes travels from the focus widget up to its window, passing the
  // filter at every step: it counts once, at the window.
  if ((typ == QEvent::KeyPress || typ == QEvent::KeyRelease) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    const auto* k = static_cast<QKeyEvent*>(event);
    Taste t;
    switch (k->key()) {
      case Qt::Key_CapsLock: t = Umschalt; break;
      case Qt::Key_NumLock: t = Num; break;
      case Qt::Key_ScrollLock: t = Rollen; break;
      default: return QObject::eventFilter(watched, event);
    }
    // A lock may switch off only when its key goes up: the system's state is read at both.
    // Without one, each press that is no repeat switches the indicator.
    if (!Lies() && typ == QEvent::KeyPress && !k->isAutoRepeat()) {
      ein_[t] = !ein_[t];
      Zeige(t);
    }
  }
  return QObject::eventFilter(watched, event);
}
