#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QStatusBar;
class QTextBrowser;

// The text of the link under the mouse, in the status bar of the browser's main window. It goes
// once that link is no longer under the mouse: the mouse moved off the link or out of the
// browser, the browser was hidden, or it shows another page. What the status bar said before
// (the phase's guidance) then stands again, unless something else has been written there
// meanwhile. A browser outside a main window shows nothing.
class Linkstatus : public QObject {
  Q_OBJECT
 public:
  explicit Linkstatus(QTextBrowser* browser);

  // The text of the link now under the mouse; empty when there is none.
  void Zeige(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The link is no longer under the mouse.
  void Vergiss();

  QTextBrowser* browser_;
  QPointer<QStatusBar> leiste_;
  QString vorher_;
  QString gezeigt_;
};
