#pragma once

#include <QString>

class DialogRahmen;
class QWidget;

// The one way to message boxes, file dialogs and the end of the program. Every window goes
// through these functions, so that a test program's application can answer them (see
// Dialogquelle.h) and notice a question its test did not expect.

// SpeichernAbbrechen: the save question, "Speichern", "Nicht speichern", "Abbrechen".
// UeberschreibenAbbrechen: a file changed on disk, "Überschreiben", "Speichern unter...",
// "Abbrechen".
enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen, SpeichernAbbrechen, UeberschreibenAbbrechen };
enum class Symbol { Keins, Information, Warnung, Frage, Fehler };
// The button the user chose; Abbrechen also when the box was closed otherwise.
enum class Antwort { Ok, Abbrechen, Ja, Nein, Speichern, NichtSpeichern, Ueberschreiben, SpeichernUnter };

struct Meldung {
  QString titel;  // "ZAVI" unless a caller names another caption
  QString text;
  Knoepfe knoepfe = Knoepfe::Ok;
  Symbol symbol = Symbol::Keins;
  Antwort vorgabe = Antwort::Ok;  // the default button
};

struct DateiAnfrage {
  bool speichern = false;
  QString titel;    // empty: the toolkit's own
  QString vorgabe;  // proposed file or folder
  QString filter;   // Qt form: "ZAVI Dokument (*.zvi);;Alle Dateien (*)"
  QString endung;   // default suffix without the dot, for saving
};

class DialogSeam {
 public:
  virtual ~DialogSeam() = default;
  virtual Antwort Frage(QWidget* parent, const Meldung& meldung) = 0;
  // The chosen path, empty when cancelled.
  virtual QString Datei(QWidget* parent, const DateiAnfrage& anfrage) = 0;
  virtual void Beenden(int exitCode) = 0;
};

// A message box with the caption "ZAVI" and German buttons.
Antwort ZeigeMeldung(QWidget* parent, const QString& text, Knoepfe knoepfe = Knoepfe::Ok,
                     Symbol symbol = Symbol::Keins, Antwort vorgabe = Antwort::Ok);
Antwort ZeigeMeldung(QWidget* parent, const Meldung& meldung);

// rahmen tells where the active document lies (null: nowhere): a proposed name without a
// folder of its own is placed in that document's DialogOrdner().
QString FrageDateiOeffnen(QWidget* parent, const DialogRahmen* rahmen, const QString& filter,
                          const QString& vorgabe = {}, const QString& titel = {});
QString FrageDateiSpeichern(QWidget* parent, const DialogRahmen* rahmen, const QString& filter,
                            const QString& vorgabe = {}, const QString& endung = {}, const QString& titel = {});

// Where file dialogs start and files are proposed: the folder of the current document (its
// file dokument; empty while it has none), else the user's documents folder.
QString DialogOrdner(const QString& dokument);
// The user's documents folder when it exists, else the home folder: a folder that is not
// there is never proposed (saving, printing and pictures alike).
QString Dokumentenordner();
// A proposed file name without a folder of its own is placed in DialogOrdner(dokument).
QString ImDialogOrdner(const QString& vorgabe, const QString& dokument);

// The window a message box or file dialog opens over: the parent given, else the program's
// active window, else its main window; null only while the program has no window.
QWidget* DialogParent(QWidget* parent);

// Ends the program with the exit code, after the event loop has returned.
void BeendeProgramm(int exitCode);

// The caption of every message box that names no other.
QString ProgrammTitel();
