#pragma once

#include <QString>
#include <vector>

#include "model/DOptionen.h"
#include "platform/gui/ZaviDialog.h"

class OptSeite;
class QPushButton;
class QStackedWidget;
class QTabBar;

// The options sheet: pages over a copy of the program options, OK, Cancel, Help and
// "&Vorgabe", which resets the copy to the defaults. Switching pages and OK both check the
// active page first; Cancel discards the copy. The pages belong to their owner and are given
// back when the sheet goes.
class Optionen : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kVorgabeId = 1257;
  static constexpr int kHilfeId = 57670;

  Optionen(const QString& caption, QWidget* parent = nullptr, int ersteSeite = 0);
  ~Optionen() override;

  static QString TextVorgabe() { return QStringLiteral("Alle Einstellungen zurücksetzen?"); }

  void AddPage(OptSeite* seite);
  int GetPageCount() const { return static_cast<int>(seiten_.size()); }
  OptSeite* GetPage(int index) const;
  int GetActiveIndex() const { return aktiv_; }
  OptSeite* GetActivePage() const { return GetPage(aktiv_); }
  // Leaves the active page (false when it refuses) and activates the page of that index.
  bool SetActivePage(int index);

  // The sheet's copy of the options, filled by the caller before the sheet runs.
  DOptionen Daten;

 signals:
  void hilfeAngefordert();

 public slots:
  void OnVorgabe();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnTab(int index);

  QTabBar* tabs_ = nullptr;
  QStackedWidget* stapel_ = nullptr;
  QPushButton* vorgabe_ = nullptr;
  std::vector<OptSeite*> seiten_;
  int ersteSeite_;
  int aktiv_ = -1;
  bool wechselt_ = false;
};
