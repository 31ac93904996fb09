#pragma once

#include <QTextBrowser>
#include <memory>

#include "platform/gui/BefehlsRouter.h"

class Ergebnisanzeige;
class ErgebnisRahmen;
class FlaechenSeite;
class Linkstatus;
class QPrinter;

// The areas view of the main area ("Volumen und Flächen") for the active document's
// building. Its "Schließen" link asks the main window to close it; print and print preview
// arrive as commands.
class CFlaechenView : public QTextBrowser, public BefehlsZiel {
  Q_OBJECT
 public:
  explicit CFlaechenView(ErgebnisRahmen* rahmen, QWidget* parent = nullptr);
  ~CFlaechenView() override;

  // Loads the empty page and writes the table into it.
  void OnInitialUpdate();

  // A link was followed: true when the view handled it (an address with an anchor).
  bool OnBeforeNavigate2(const QString& adresse);
  // The text that reaches the status bar for a status text of the page.
  QString OnStatusTextChange(const QString& text);

  // Print (57607) and print preview (57609).
  bool OnBefehl(int id) override;
  bool HatBefehl(int id) const override;
  // Prints the page on a printer that is set up already.
  void Drucke(QPrinter* printer);

  // The address the page is shown under; links are resolved against it.
  static QString SeitenAdresse() { return QStringLiteral("about:blank"); }

 signals:
  void statusTextGeaendert(const QString& text);

 protected:
  void OnDownloadComplete();

 private:
  ErgebnisRahmen* rahmen_;
  std::unique_ptr<FlaechenSeite> seite_;
  std::unique_ptr<Linkstatus> linkstatus_;
  Ergebnisanzeige* anzeige_;  // a child of the view
};
