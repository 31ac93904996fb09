#pragma once

#include <QString>
#include <optional>

#include "platform/gui/HausRahmen.h"

class DOptionen;
class Haus;
class NachrichtenZiel;
class QWidget;

// What the result windows need of the main window: the active document's building and title,
// the modified mark, the program options and version text, the window itself (they centre on
// it and post it their news), the main area the result views stand in, and for the demand
// panel its place in the right side bar, the demand view it keeps up to date, its closing and
// the help. The main window hands itself to every result window it opens; without it the
// windows show no building.
class ErgebnisRahmen : public virtual HausRahmen {
 public:
  virtual ~ErgebnisRahmen() = default;
  // The active document's title; none without a document.
  virtual std::optional<QString> DokumentTitel() const = 0;
  virtual const DOptionen& GetProgrammoptionen() const = 0;
  virtual QString GetVersionstext() const = 0;
  virtual QWidget* Fenster() = 0;
  virtual NachrichtenZiel* Nachrichtenziel() = 0;
  // The right side bar's client area, the result panels' parent.
  virtual QWidget* RechteLeisteClient() const = 0;
  // The main area, the parent of the result views. A view made on it is taken in out of sight
  // (PlatziereAnsicht), made the main area's with its panel, if any, alone in the right side
  // bar (ZeigeErgebnisansicht), and closed, which gives the main area back to what it showed
  // before and destroys the view (SchliesseErgebnisansicht).
  virtual QWidget* Hauptflaeche() const = 0;
  virtual void PlatziereAnsicht(QWidget* ansicht) = 0;
  virtual void ZeigeErgebnisansicht(QWidget* ansicht, QWidget* panel) = 0;
  virtual void SchliesseErgebnisansicht(QWidget* ansicht) = 0;
  virtual void UpdateBedarfView(Haus* haus, int variante) = 0;
  virtual void OnBedarfDlgClosed() = 0;
  // The user chose the calculation method in the demand panel, on the building it shows: the
  // project computes with it, the document's building and the editors' working copies alike,
  // and every open view of results shows it at once.
  virtual void BerechnungsverfahrenGeaendert(int /*verfahren*/) {}
  // The program's help command (F1): the section of the window in front.
  virtual void ZeigeHilfe() = 0;
  using DialogRahmen::ZeigeHilfe;
};
