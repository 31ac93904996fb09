#pragma once

#include "platform/gui/HausRahmen.h"

class CBedarfDlg;
class CBedarfView;
class DOptionen;
class ErgebnisRahmen;
class Haus;
class QWidget;

// What the renovation pages and the variant editors need of the main window: the active
// document's building, the modified mark, the program options, the window itself (the editors'
// parent and the receiver of the pages' news), the count of open editors, the renovation
// page, the demand panel and view, the renovation detail view, and the news that an editor
// has closed. The main window hands itself to the panels and editors it opens.
class VariantenRahmen : public virtual HausRahmen {
 public:
  virtual ~VariantenRahmen() = default;
  virtual const DOptionen& GetProgrammoptionen() const = 0;
  virtual QWidget* Fenster() = 0;
  // What the diagrams and balance charts of the variants ask of the main window.
  virtual ErgebnisRahmen* Ergebnisse() = 0;
  virtual int GetOffeneEditoren() const = 0;
  virtual void SetOffeneEditoren(int anzahl) = 0;
  virtual void ShowSanierungPage() = 0;
  virtual CBedarfDlg* ShowBedarf(int variante) = 0;
  virtual CBedarfDlg* BedarfPanel() const = 0;
  virtual CBedarfView* BedarfAnsicht() const = 0;
  virtual void ShowBedarfView(bool oeffnen) = 0;
  // The renovation detail view of key figure kennzahl (0..4) for variant v, broken down on
  // haus (an editor's working copy) in place of the document's building; the view, which goes
  // when the user closes it, or null when it cannot be shown.
  virtual QWidget* ShowSanDetail(int kennzahl, int variante, const Haus* haus) = 0;
  // haus is about to go: a detail view that shows it shows the document's building again, or
  // closes when the document has no such variant.
  virtual void LoeseSanDetail(const Haus* haus) = 0;
  // The editor of that variant has closed; entfernt when its variant went with it.
  virtual void OnSanEingabeDlgClosed(int variante, bool entfernt) = 0;
  // The user chose variant v in the variant panel.
  virtual void OnVarianteGewaehlt(int /*v*/) {}
};
