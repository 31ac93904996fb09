#include "reports/Ergebnisanzeige.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include "reports/core/ErgebnisSeite.h"

Ergebnisanzeige::Ergebnisanzeige(QTextBrowser* browser)
    : QObject(browser), browser_(browser), viewport_(browser->viewport()) {
  viewport_->installEventFilter(this);
}

void Ergebnisanzeige::Zeige(std::string body) {
  body_ = std::move(body);
  Setze();
}

std::unique_ptr<QTextDocument> Ergebnisanzeige::Druckfassung() const {
  auto dokument = std::make_unique<QTextDocument>();
  dokument->setDefaultFont(browser_->document()->defaultFont());
  dokument->setHtml(QString::fromStdString(ErgebnisSeite::Html(body_)));
  return dokument;
}

bool Ergebnisanzeige::ZuBreit() const {
  // Decided on the view's own size, not on the width its scroll bar leaves at the moment: a
  // page that brings the scroll bar in one form and not in the other would otherwise switch
  // forms without end.
  const QScrollBar* leiste = browser_->verticalScrollBar();
  const Qt::ScrollBarPolicy regel = browser_->verticalScrollBarPolicy();
  const int mitLeiste = leiste->isVisibleTo(browser_) ? leiste->width() : leiste->sizeHint().width();
  const int voll = viewport_->width() + (leiste->isVisibleTo(browser_) ? leiste->width() : 0);
  QTextDocument probe;
  probe.setDefaultFont(browser_->document()->defaultFont());
  probe.setDocumentMargin(browser_->document()->documentMargin());
  probe.setDefaultTextOption(browser_->document()->defaultTextOption());
  probe.setHtml(QString::fromStdString(ErgebnisSeite::Html(body_)));
  // A table whose words do not fit widens the page beyond the width it was given.
  const auto passt = [&probe](int breite) {
    probe.setTextWidth(breite);
    return probe.size().width() <= breite + 0.5;
  };
  if (regel == Qt::ScrollBarAlwaysOn) return !passt(voll - mitLeiste);
  // A page that fits has no scroll bar across either: the whole height is its.
  const QScrollBar* quer = browser_->horizontalScrollBar();
  const int hoehe = viewport_->height() + (quer->isVisibleTo(browser_) ? quer->height() : 0);
  if (passt(voll) && (regel == Qt::ScrollBarAlwaysOff || probe.size().height() <= hoehe)) return false;
  // The page needs the scroll bar: it fits beside it or not at all.
  return regel == Qt::ScrollBarAlwaysOff || !passt(voll - mitLeiste);
}

void Ergebnisanzeige::Setze() {
  schmal_ = ZuBreit();
  // Setting the page may bring or take the scroll bar and so resize the viewport: the page is
  // never set again from inside its own setting, which would leave parts of both in the view.
  setzt_ = true;
  groesseGeaendert_ = false;
  browser_->setHtml(QString::fromStdString(ErgebnisSeite::Html(body_, schmal_)));
  setzt_ = false;
  if (groesseGeaendert_ && ZuBreit() != schmal_) {
    schmal_ = !schmal_;
    setzt_ = true;
    browser_->setHtml(QString::fromStdString(ErgebnisSeite::Html(body_, schmal_)));
    setzt_ = false;
  }
}

bool Ergebnisanzeige::eventFilter(QObject* ziel, QEvent* ereignis) {
  // Only the viewport's resizing asks the browser anything: the viewport's other events also
  // come while the browser is being destroyed.
  if (ereignis->type() == QEvent::Resize && ziel == viewport_) {
    if (setzt_) {
      groesseGeaendert_ = true;
    } else if (ZuBreit() != schmal_) {
      Setze();
    }
  }
  return QObject::eventFilter(ziel, ereignis);
}
