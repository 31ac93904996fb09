#pragma once

#include <QString>
#include <QWidget>

class DatenAustausch;
class DOptionen;
class Optionen;

// A page of the options sheet. It keeps its own values for its controls: when it becomes
// active it takes them from the sheet's copy of the options and fills its controls; when it is
// left it reads and checks the controls and, when the check succeeded, gives the values back
// to the sheet's copy. It never touches the program's own options.
class OptSeite : public QWidget {
  Q_OBJECT
 public:
  OptSeite(QString titel, int vorlage, QWidget* parent = nullptr);
  ~OptSeite() override;

  const QString& Titel() const { return titel_; }
  int Vorlage() const { return vorlage_; }

  // The sheet the page is in while it runs; null otherwise.
  void SetSheet(Optionen* sheet) { sheet_ = sheet; }
  Optionen* Sheet() const { return sheet_; }

  // Runs the exchange in one direction; false after a failed check (the message was shown and
  // the focus is on the field).
  bool UpdateData(bool speichern);
  // Reads and checks only the field with that id (the one the user left); false after its
  // check refused the value.
  bool UpdateFeld(int id);
  QWidget* GetDlgItem(int id) const;

  // The page becomes active: values from the sheet's copy into the controls.
  virtual void OnSetActive();
  // The page is left (another page, OK): false keeps it active.
  virtual bool OnKillActive();

 protected:
  virtual void DoDataExchange(DatenAustausch& dx) = 0;
  virtual void VonOptionen(const DOptionen& optionen) = 0;
  virtual void InOptionen(DOptionen& optionen) const = 0;

  // Size of the page in dialog units of its template.
  void SetzeGroesse(int breite, int hoehe);

 private:
  QString titel_;
  int vorlage_;
  Optionen* sheet_ = nullptr;
};
