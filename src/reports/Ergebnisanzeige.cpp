#include "reports/Ergebnisanzeige.h"

#include <QEvent>
#include <QTextBrowser>
#include <QTextDocument>

#include "reports/core/ErgebnisSeite.h"

Ergebnisanzeige::Ergebnisanzeige(QTextBrowser* browser) : QObject(browser), browser_(browser) {
  browser_->viewport()->installEventFilter(this);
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
  const int breite = browser_->viewport()->width();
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
  if (ziel == browser_->viewport() && ereignis->type() == QEvent::Resize && ZuBreit() != schmal_) Setze();
  return QObject::eventFilter(ziel, ereignis);
}
