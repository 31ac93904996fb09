#pragma once

#include <QRect>
#include <QStatusBar>
#include <QString>

// The main window's status bar. It stays one line high whatever it shows, so that the main
// area keeps its place: a message longer than its pane ends in "…", and the whole message
// is the bar's tool tip.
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

 private:
  // The whole message as the tool tip while it is shortened, else none.
  void SetzeTooltip();
};
