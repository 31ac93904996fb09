#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Dateisperre.h"
#include "app/core/Dateistand.h"
#include "app/core/Schreibschutz.h"
#include "model/DOptionen.h"

class CMainFrame;
class CZAVIApp;
class Haus;

// The document: the one building of the open project, stored with the main window's program
// options. New and open replace the building in this same object; a file that cannot be read
// leaves the building, the name and the modified flag as they were.
class CZAVIDoc {
 public:
  explicit CZAVIDoc(CZAVIApp& app);
  ~CZAVIDoc();
  CZAVIDoc(const CZAVIDoc&) = delete;
  CZAVIDoc& operator=(const CZAVIDoc&) = delete;

  static QString UnbenanntTitel() { return QStringLiteral("Unbenannt"); }
  // The message after opening a document whose climate region could not be loaded.
  static QString TextKlimaFehlt(int region, const QString& grund);
  // The message of a failed save: the document's reason, or what the system refused and why.
  static QString TextSpeicherfehler(const QString& fehler, int fehlernummer);

  // The question before a save over a file that changed on disk since this program last read
  // or wrote it, and the note before opening a file another running program has open.
  static QString TextDateiGeaendert(const QString& pfad);
  // halter: the other programs that have it open; one on another host, which cannot be asked
  // whether it still runs, is named with its host and since when, so that the user can tell
  // a mark left behind from a program at work.
  static QString TextAndersGeoeffnet(const QString& pfad, const std::vector<Dateisperre::Fremder>& halter = {});
  // The question before "Speichern unter..." writes onto a file another running program has
  // open: that program learns of it only when it saves itself.
  static QString TextAndersGeoeffnetSpeichern(const QString& pfad,
                                              const std::vector<Dateisperre::Fremder>& halter = {});
  // A file that is no document, named: of several files dropped at once the user may not
  // know which one it was.
  static QString TextUnerwartetesFormat(const QString& pfad);
  // Before "Speichern" asks for another name: what keeps the document from its own file.
  static QString TextSchreibgeschuetzt(const QString& pfad, Schreibschutz schutz);
  // Several files dropped at once: the first one, named, is opened.
  static QString TextNurEinDokument(const QString& pfad);

  // A fresh building in the intro phase under the title "Unbenannt".
  bool OnNewDocument();
  // A document read from its file and not yet the open one: the file is read before the open
  // project is given up for it (a file that is no document is refused first), and read once.
  struct Gelesen {
    std::unique_ptr<Haus> haus;
    DOptionen optionen;
    Dateistand stand;  // taken before the reading: a write in between shows at the save
  };
  // Reads the file into a new building and new options; nothing open changes. False, after
  // the reason was shown, when the file cannot be read as a document.
  bool LiesDokument(const QString& pfad, Gelesen& gelesen);
  // Makes what was read the open document, building and options; a file written since it
  // was read (the save question may have written it) is read again. Shows the reason of a
  // failure, which leaves the open document as it was.
  bool OnOpenDocument(const QString& pfad, Gelesen gelesen);
  // Writes the document (temporary file, then renamed) and carries the companion picture over
  // to a new name. Shows the reason of a failure.
  bool OnSaveDocument(const QString& pfad);
  void OnCloseDocument();
  // Before a file is opened: when another running program has it open, the user is told and
  // decides; false when the file is not to be opened.
  bool FrageFremdGeoeffnet(const QString& pfad);

  // The save question of a modified document or of input still open on a page, asked
  // wherever the document is given up: "Speichern" (the page's input first), "Nicht
  // speichern" or "Abbrechen"; false on Cancel or when saving failed. It deletes nothing.
  bool FrageSpeichern();
  static QString TextFrageSpeichern(const QString& name);
  // The save question, then the variant editors are closed and the variants deleted; false
  // when the user cancelled or saving failed.
  bool SaveModified();

  // Writes the input still open on a page and in the variant editors into the building, as
  // their OK or forward button would; false after a field's check has said why it refuses.
  bool UebernimmOffeneEingaben();
  // Save (under the current name, or Save As when there is none) and Save As; both take the
  // open input first.
  bool DoFileSave();
  bool DoSave(const QString& pfad, bool ersetzen = true);

  // Variant n of the building was deleted: when the file holds it, the document differs from
  // the file now (the later variants are renumbered too). A variant added since the last
  // open or save is in no file; deleting it changes nothing there.
  void VarianteEntfernt(int n);

  Haus* GetHaus() const { return Gebaeude.get(); }
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true);
  const QString& GetPathName() const { return pfad_; }
  const QString& GetTitle() const { return titel_; }
  void SetTitle(const QString& titel);
  // Takes the path as the document's name (title = file name) and lists it as recent.
  void SetPathName(const QString& pfad, bool letzteDatei = true);

  // The companion picture of a document title in the start-up folder: the title without its
  // last four characters, ".jpg".
  static QString BildName(const QString& startordner, const QString& titel);

  std::unique_ptr<Haus> Gebaeude;

 private:
  CMainFrame* Rahmen() const;
  // Why the file could not be read as a document, told the user.
  void MeldeOeffnenFehler(const QString& pfad, const std::string& fehler);

  // The file as this program last read or wrote it, and the mark that it has it open.
  void MerkeDatei(const QString& pfad, const Dateistand& stand);

  CZAVIApp& app_;
  Dateistand stand_;
  Dateisperre sperre_;
  // How many variants the file holds, as last read or written.
  int gespeicherteVarianten_ = 0;
  QString pfad_;
  QString titel_;
  bool modified_ = false;
};
