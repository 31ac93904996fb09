#pragma once

#include <QString>

#include "catalogdialogs/CBaujahrDialog.h"

class CKatalogListe;
class KatalogRecordset;

// The existing-construction pickers of the opaque element kinds: a list of the catalogue's
// constructions of one kind, optionally only those usual in a construction year, the U-value
// of the selected one, deletion of the user's own entries, and "Übernehmen", which writes the
// construction with its layers into the picker's copy of the element record. The kinds differ
// only in their tables and texts (CBestandDlg).
class CBestandBauteilDlg : public CBaujahrDialog {
  Q_OBJECT
 public:
  // The texts of one kind.
  struct Art {
    const char* Titel;    // window title, e.g. "Bestandsdatenbank Boden"
    const char* Vorgabe;  // the kind's default construction, found by its beginning
    const char* Frage;    // what the delete question calls it, e.g. "Boden"
  };

  static constexpr int IdName = 1106;
  static constexpr int IdUWert = 1053;

  ~CBestandBauteilDlg() override;

  // Set by the caller before the dialog runs: take the default construction at once and end
  // without showing.
  bool Automatisch = false;

 protected:
  CBestandBauteilDlg(const Art& art, QWidget* parent, const Haus* haus, DialogRahmen* rahmen);

  bool OnInitDialog() override;
  void OnOK() override;

  // What the kind's recordsets give.
  virtual KatalogRecordset* KonstruktionsSet() const = 0;
  virtual void ErzeugeKonstruktionsSet() = 0;
  virtual void SetzeJahrParameter(int jahr) = 0;
  virtual QString ZeileName() const = 0;
  virtual int ZeileKategorie() const = 0;
  virtual double ZeileKWert() const = 0;
  // Reads the current construction's layers and then writes the construction into Bauteil;
  // Bauteil stays untouched when reading fails (throws).
  virtual void ReadSchichtaufbau() = 0;
  // Closes and deletes both recordsets, then the connection.
  virtual void CloseDatenbank() = 0;

 private:
  void FillListe() override;
  void ShowAuswahl();
  void OnSelchangeName();
  void OnLoeschen();
  // The current row of the construction set, found by the last lookup.
  bool HatZeile() const;
  // Takes over the current construction; false when there is none or reading failed.
  bool Uebernehmen();

  Art art_;
  CKatalogListe* liste_ = nullptr;
};
