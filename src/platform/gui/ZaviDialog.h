#pragma once

#include <QDialog>

class DatenAustausch;

// The dialog base of the program: initialisation once before the first show, data exchange
// through DoDataExchange, OK and Cancel as overridable actions, fields found by control id.
// Modal dialogs run through DoModal; modeless pages are shown and report their end by the
// signal geschlossen.
class ZaviDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ZaviDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  ~ZaviDialog() override;

  // Runs the exchange in one direction; false, with the dialog unchanged, after a failed check.
  bool UpdateData(bool speichern = true);
  // Reads and checks only the field with that id into its member (the field the user left);
  // false, with the member unchanged, when its check refuses the value.
  bool UpdateFeld(int id);

  // The dialog's field with that id, null when it has none.
  QWidget* GetDlgItem(int id) const;

  // Runs the initialisation now if it has not run; later calls do nothing.
  void Initialisiere();
  bool IstInitialisiert() const { return initialisiert_; }

  // Ends the dialog: a modal one returns the result from DoModal, a modeless one hides and
  // reports geschlossen.
  void EndDialog(int ergebnis);

  // Runs the dialog modally; the result given to EndDialog (IDOK, IDCANCEL or another).
  int DoModal();

  void setVisible(bool visible) override;
  void done(int ergebnis) override;
  void accept() override;
  void reject() override;

 signals:
  // A page or dialog ended with this result (EndDialog, OK, Cancel, closed by the frame).
  void geschlossen(int ergebnis);

 protected:
  // Runs once, before the dialog first shows. The base fills the fields from the members.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(DatenAustausch& dx);
  // Enter and the OK button. The base reads the fields and ends the dialog with IDOK.
  virtual void OnOK();
  // Escape, the frame's close button and the Cancel button. The base ends with IDCANCEL.
  virtual void OnCancel();

 private:
  bool initialisiert_ = false;
  bool imInit_ = false;
};
