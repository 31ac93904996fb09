#pragma once

#include <QString>
#include <functional>

#include "platform/gui/ZaviDialog.h"

class CSanEingabeDlg;
class DialogRahmen;
class Haus;

// A tab page of the variant editor. Every page works on the editor's working copy of the
// building and its variant; Enter and Escape inside a page act as the editor's OK and Cancel.
// The editor drives the pages through this protocol; a page implements what applies to it.
class CSanSeite : public ZaviDialog {
  Q_OBJECT
 public:
  explicit CSanSeite(CSanEingabeDlg* editor);
  ~CSanSeite() override;

  // The editor's "Aus &DB..." may run on the current row.
  virtual bool IsSanierbar() { return false; }
  // The check before the results page and before OK; false keeps the editor on this page.
  virtual bool CheckEingaben() { return true; }
  // "Aus &DB..." and "&Nach DB..." of the editor.
  virtual void ApplyMassnahme() {}
  virtual void SaveMassnahme() {}

  CSanEingabeDlg* Editor() const { return editor_; }
  int Variante() const { return variante_; }
  // The editor's variant got a new number (an earlier variant was deleted).
  void SetzeVariante(int v) { variante_ = v; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  // What the editor was given of the main window, for the page's dialogs; null without it.
  DialogRahmen* Dialograhmen() const;
  // "&Nach DB..." of a measure page once its fields are read: fehler, the first check the
  // fields fail, is shown as "Oops..."; else speichere stores the measure under the wait cursor
  // and the page tells why it failed, or under which name the pickers offer it now.
  void SpeichereMassnahme(const QString& fehler, const QString& name, const std::function<QString()>& speichere);

  // The editor's working copy and variant, valid from the initialisation on.
  Haus* haus_ = nullptr;
  int variante_ = 0;

 private:
  CSanEingabeDlg* editor_;
};
