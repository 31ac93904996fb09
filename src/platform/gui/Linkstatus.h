#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMainWindow;
class QStatusBar;
class QTextBrowser;
class QWidget;

// The text of the link under the mouse, in the status bar of the main window handed to it. It goes
// once that link is no longer under the mouse: the mouse moved off the link or out of the
// browser, the browser was hidden, or it shows another page. What the status bar said before
// (the phase's guidance) then stands again, unless something else has been written there
// meanwhile. Without a main window it shows nothing.
//
// The browser's own class owns it as a member: it must be gone before the browser's scroll area
// is destroyed, since the viewport still sends its Leave while it is taken down.
class Linkstatus : public QObject {
  Q_OBJECT
 public:
  Linkstatus(QTextBrowser* browser, QMainWindow* rahmen);

  // The text of the link now under the mouse; empty when there is none.
  void Zeige(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The link is no longer under the mouse.
  void Vergiss();

  QTextBrowser* browser_;
  QWidget* viewport_;
  QPointer<QMainWindow> rahmen_;
  QPointer<QStatusBar> leiste_;
  QString vorher_;
  QString gezeigt_;
};
