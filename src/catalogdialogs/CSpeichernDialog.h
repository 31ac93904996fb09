#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "catalogdialogs/CKatalogDialog.h"

// Base of the dialogs that store a user entry in the construction catalogue: opening its
// connection with the one failure rule, a write in one transaction, and choosing a picture
// inside the program folder.
class CSpeichernDialog : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdBitmappfad = 1107;
  static constexpr int IdDurchsuchen = 1108;

  CSpeichernDialog(QWidget* parent, DialogRahmen* rahmen);

  QString Bitmappfad;  // the entry's picture, relative to the program folder

  // "Durchsuchen": a picture inside the program folder for Bitmappfad. Only the path field
  // changes: what the user typed into the other fields stays.
  void OnDurchsuchen();

  static QString TextOeffnen() {
    return QStringLiteral("Datenbankfehler: Auf Divediv2000.mdb kann nicht zugegriffen werden.");
  }
  static QString TextSchreiben() {
    return QStringLiteral("Kann Datensatz nicht in Datenbank DB\\DIVEDIV2000.MDB übernehmen.");
  }
  static QString TextBildAusserhalb() {
    return QStringLiteral("Datei muss in einem Verzeichnis relativ zum ZAVI-Pfad sein!");
  }

  // The picture path as the catalogue stores it: relative to the program folder, in lower case,
  // with backslashes; none when the file lies outside that folder.
  static std::optional<QString> RelativerBildpfad(const QString& datei, const QString& programmordner);
  // Asks for a picture until one inside the program folder is chosen or the user cancels;
  // true with the stored form in pfad. The refusal is shown over meldungParent; the file
  // dialog starts where rahmen's document lies.
  static bool WaehleBild(QWidget* meldungParent, const DialogRahmen* rahmen, QString& pfad);

 protected:
  // "Über&nehmen" (1, default), "&Abbrechen" (2) and "&Hilfe" below them.
  void SpeichernKnoepfe(int x, int y);
  // The picture row: its label at the left edge, textBreite wide, the path field at x, y and
  // "Durchsuchen" at knopfX, knopfY.
  void Bildzeile(int textBreite, int x, int y, int knopfX, int knopfY);

  // Opens the construction catalogue and in it the set the dialog writes to, sorted as
  // given; a failure is reported and ends the dialog as cancelled.
  template <class S>
  bool OeffneSchreibset(std::unique_ptr<S>& set, const QString& sortierung) {
    return Oeffne([&] {
      OeffneKatalog(Katalog::Bestand);
      set = std::make_unique<S>(&Datenbank);
      set->SetSort(sortierung);
      set->Open();
    });
  }

  // Runs the opening steps; a failure is reported and ends the dialog as cancelled.
  template <class F>
  bool Oeffne(F&& f) {
    try {
      f();
      return true;
    } catch (...) {
      MeldeUndBeende();
      return false;
    }
  }

  // Runs the writing steps inside one transaction; a failure rolls it back and is reported.
  template <class F>
  bool Schreibe(F&& f) {
    try {
      Datenbank.BeginTrans();
      f();
      Datenbank.CommitTrans();
      return true;
    } catch (...) {
      RollbackUndMelde();
      return false;
    }
  }

 private:
  void MeldeUndBeende();
  void RollbackUndMelde();
};
