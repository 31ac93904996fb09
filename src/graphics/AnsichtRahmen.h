#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/gui/HausRahmen.h"

class C2DView;
class HausUmgebung;
class QStatusBar;
class QWidget;

// What the 2D and 3D views need of the main window: the active document's building and title,
// the modified mark, the status bar, the redraw of the views and of the side bar, the element
// dialogs a click in the 3D view opens, the step into the dormer input and the folder
// pictures are written to. The main window hands itself to the views it makes; without it
// the views have no building and show nothing of it.
class AnsichtRahmen : public virtual HausRahmen {
 public:
  virtual ~AnsichtRahmen() = default;
  // The active document's title; none without a document.
  virtual std::optional<QString> DokumentTitel() const = 0;
  virtual QString GetStartordner() const = 0;
  virtual QStatusBar* StatusBar() const = 0;
  virtual void RedrawViews() = 0;
  virtual void UpdateRollupPages() = 0;
  // The 2D view; null while it does not exist.
  virtual C2DView* Ansicht2D() const = 0;
  virtual void SetupPhase() = 0;
  virtual void EditWand(int code) = 0;
  virtual void EditBoden(int code) = 0;
  virtual void EditDecke(int code) = 0;
  virtual void EditFlachdach(int code) = 0;
  virtual int EditSteildach(int code) = 0;
  // The building's change guard asks its question of parent.
  virtual std::unique_ptr<HausUmgebung> Umgebung(QWidget* parent) = 0;
  // The building's change guard for a change about to be made from parent: without variants
  // true at once; with variants the question, and after Yes they are gone. False when the
  // change must not be made (No, or no building).
  virtual bool BestaetigeAenderung(QWidget* parent) = 0;
};
