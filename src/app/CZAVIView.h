#pragma once

#include <QWidget>

// The start view: the document's view in the main area whenever no result view is open. Its
// mode says which page it shows: 0 blank, 1 start page, 2 renovation menu.
class CZAVIView : public QWidget {
  Q_OBJECT
 public:
  explicit CZAVIView(QWidget* parent = nullptr);

  void SetMode(int modus) { Modus = modus; }
  int GetMode() const { return Modus; }

  int Modus = 1;
};
