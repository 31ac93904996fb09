#include "reports/Ergebnisanzeige.h"

#include <QEvent>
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
  const int breite = viewport_->width();
  QTextDocument probe;
  probe.setDefaultFont(browser_->document()->defaultFont());
  probe.setDocumentMargin(browser_->document()->documentMargin());
  probe.setDefaultTextOption(browser_->document()->defaultTextOption());
  probe.setHtml(QString::fromStdString(ErgebnisSeite::Html(body_)));
  probe.setTextWidth(breite);
  // A table whose words do not fit widens the page beyond the width it was given.
  return probe.size().width() > breite + 0.5;
}

void Ergebnisanzeige::Setze() {
  schmal_ = ZuBreit();
  browser_->setHtml(QString::fromStdString(ErgebnisSeite::Html(body_, schmal_)));
}

bool Ergebnisanzeige::eventFilter(QObject* ziel, QEvent* ereignis) {
  // Only the viewport's resizing asks the browser anything: the viewport's other events also
  // come while the browser is being destroyed.
  if (ereignis->type() == QEvent::Resize && ziel == viewport_ && ZuBreit() != schmal_) Setze();
  return QObject::eventFilter(ziel, ereignis);
}
