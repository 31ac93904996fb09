#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/LetzteDateien.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Befehlstabelle.h"

class CMainFrame;
class CZAVIDoc;
class EinstellungsProfil;
class Profil;
class QTranslator;

// The application object: prepares the run (number locale, translations, font check), owns the
// settings profile with the recent-file list, the main window and the one document, and
// runs the application's commands (About, File Open, printer set-up, the recent files); the
// main window's table places them in the menus and on the tool bar.
class CZAVIApp : public QObject, public BefehlsZiel {
  Q_OBJECT
 public:
  // argumente: the command line without the program name. profilDatei: a settings file in
  // place of the program's own profile (tests). arbeitsbereich: the work area the main window
  // covers, in place of the screen's (tests).
  explicit CZAVIApp(QStringList argumente, QString profilDatei = {}, QRect arbeitsbereich = {});
  ~CZAVIApp() override;

  // Start-up; false when the program cannot run (no main window).
  bool InitInstance();
  // Writes the recent-file list back (it is written at every change too); runs once after
  // the event loop has ended.
  void ExitInstance();

  // A document path on the command line opens it; without one a fresh document is made.
  bool ProcessCommandLine();

  bool WriteProfileDouble(const QString& section, const QString& entry, const double* value);
  double GetProfileDouble(const QString& section, const QString& entry, const double* def);

  // The screen's text is too large for the program's dialogs.
  static bool HasLargeFonts();
  static bool IstGrosseSchrift(int schrifthoehe) { return schrifthoehe > 16; }

  // Opens a document after the save question; the document, or null when it stays as it was.
  // *lesefehler is set when the file itself could not be opened or read.
  CZAVIDoc* OpenDocumentFile(const QString& pfad, bool* lesefehler = nullptr);
  void OnFileOpen();
  void OnAppAbout();
  void OnOpenRecentFile(int index);
  // The class library's File New: the save question, then a fresh document.
  bool OnFileNewDirekt();

  bool OnBefehl(int id) override;
  bool HatBefehl(int id) const override;
  bool OnUpdateBefehl(BefehlsStatus& status) override;

  EinstellungsProfil& GetEinstellungen() const { return *profil_; }
  Profil& GetProfil() const;
  LetzteDateien& GetLetzteDateien() { return letzte_; }
  // Puts the path at the top of the recent-file list and writes the list to the profile.
  void AddToRecentFileList(const QString& pfad);

  BefehlsRouter& Router() { return router_; }
  CMainFrame* GetMainWnd() const { return hauptfenster_.get(); }
  CZAVIDoc* GetDocument() const { return dokument_.get(); }

  // The document file filter, in the class library's form and in Qt's.
  static constexpr const char* kDateiFilter = "ZAVI Dokument (*.zvi)|*.zvi|Alle Dateien (*.*)|*.*|";
  static QString QtFilter(const QString& filter);

  static QString LargeFontsText();

 private:
  // Every command of the application: what runs it and what decides its state.
  static const Befehlstabelle<CZAVIApp>& Befehle();

  QStringList argumente_;
  QRect arbeitsbereich_;
  std::unique_ptr<EinstellungsProfil> profil_;
  LetzteDateien letzte_;
  BefehlsRouter router_;
  std::unique_ptr<QTranslator> uebersetzung_;
  std::unique_ptr<CMainFrame> hauptfenster_;
  std::unique_ptr<CZAVIDoc> dokument_;
  bool beendet_ = false;
};
