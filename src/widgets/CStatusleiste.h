#pragma once

#include <QPoint>
#include <QRect>
#include <QStatusBar>
#include <QString>
#include <QTimer>

// The main window's status bar. It stays one line high whatever it shows, so that the main
// area keeps its place: a message longer than its pane ends in "…", and the whole message
// is the bar's tool tip. The tip shows while another of the program's windows is active as
// well (a page of the guided input), which the toolkit's own tips do not.
class CStatusleiste : public QStatusBar {
  Q_OBJECT
 public:
  explicit CStatusleiste(QWidget* parent = nullptr);

  // The pane the message is drawn in: left of the first indicator shown.
  QRect Meldungsfeld() const;
  // The message as it is drawn, shortened to the pane.
  QString AngezeigterText() const;
  bool IstGekuerzt() const { return AngezeigterText() != currentMessage(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The whole message as the tool tip while it is shortened, else none.
  void SetzeTooltip();
  // The mouse rested on the shortened message while the bar's window is not active.
  void ZeigeTipp();

  QTimer tipp_;
  QPoint mausPunkt_;
};
