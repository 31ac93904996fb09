#pragma once

#include <QSize>

#include "platform/gui/ZaviDialog.h"

// Says that the program needs a screen of at least 800 x 600 pixels; "&OK" ends it, the close
// box goes back to where the program was.
class CAufloesungDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 247;
  static constexpr int kMinBreite = 800;
  static constexpr int kMinHoehe = 600;

  explicit CAufloesungDlg(QWidget* parent = nullptr);

  static bool ZuKlein(QSize bildschirm) {
    return bildschirm.width() < kMinBreite || bildschirm.height() < kMinHoehe;
  }
  // On a screen of that size too small, runs the dialog over parent; true when the user chose
  // to end the program with "&OK".
  static bool Frage(QWidget* parent, QSize bildschirm);

  static QString Text() {
    return QStringLiteral(
        "Die von Ihnen gewählte Bildschirmauflösung muss mindestens 800 x 600 Pixel betragen. OK beendet ZAVI.");
  }
};
