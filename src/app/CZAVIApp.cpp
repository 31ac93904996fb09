#include "app/CZAVIApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <clocale>

#include "app/CAboutDlg.h"
#include "app/CAufloesungDlg.h"
#include "app/CMainFrame.h"
#include "app/CZAVIDoc.h"
#include "app/Dateityp.h"
#include "app/EinstellungsProfil.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Drucken.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Radschutz.h"
#include "platform/gui/Zeichenschutz.h"

CZAVIApp::CZAVIApp(QStringList argumente, QString profilDatei, QRect arbeitsbereich)
    : argumente_(std::move(argumente)),
      arbeitsbereich_(arbeitsbereich),
      profil_(profilDatei.isEmpty() ? std::make_unique<EinstellungsProfil>()
                                    : std::make_unique<EinstellungsProfil>(profilDatei)) {}

CZAVIApp::~CZAVIApp() {
  // The document goes before the window that holds its options.
  dokument_.reset();
  hauptfenster_.reset();
  if (uebersetzung_) QCoreApplication::removeTranslator(uebersetzung_.get());
}

Profil& CZAVIApp::GetProfil() const { return *profil_; }

QString CZAVIApp::LargeFontsText() {
  return QStringLiteral(
      "ZAVI funktioniert nicht mit \"Großen Schriftarten\".\nBitte stellen Sie den Schriftgrad "
      "auf \"Kleine Schriftarten\" um.");
}

bool CZAVIApp::HasLargeFonts() { return IstGrosseSchrift(QFontMetrics(QApplication::font()).height()); }

QString CZAVIApp::QtFilter(const QString& filter) {
  // "Name|Muster|Name|Muster|" becomes "Name (Muster);;..." with the pattern Qt matches;
  // "*.*" would miss files without a dot.
  const QStringList teile = filter.split(u'|');
  QStringList filter2;
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    if (teile[i].isEmpty()) continue;
    QString muster = teile[i + 1];
    if (muster == QStringLiteral("*.*")) muster = QStringLiteral("*");
    QString name = teile[i];
    const qsizetype klammer = name.indexOf(u'(');
    if (klammer >= 0) name = name.left(klammer).trimmed();
    filter2.push_back(QStringLiteral("%1 (%2)").arg(name, muster));
  }
  return filter2.join(QStringLiteral(";;"));
}

bool CZAVIApp::InitInstance() {
  // Files, XML and SQL always use a decimal point; what the user sees follows the system's
  // number style, taken once here (unless a test has set one already).
  std::setlocale(LC_NUMERIC, "C");
  BenutzerZahlenstil();
  Radschutz::Installiere(qobject_cast<QApplication*>(QCoreApplication::instance()));
  Zeichenschutz::Installiere(qobject_cast<QApplication*>(QCoreApplication::instance()));

  // The toolkit's own texts (file dialogs, shortcut names) in German.
  uebersetzung_ = std::make_unique<QTranslator>();
  if (uebersetzung_->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(uebersetzung_.get());
  } else {
    uebersetzung_.reset();
  }

  if (HasLargeFonts()) ZeigeMeldung(nullptr, LargeFontsText(), Knoepfe::Ok);
  // Nothing is entered yet: on a screen below 800 x 600 "OK" ends the start with code 1.
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen();
      bildschirm && CAufloesungDlg::Frage(nullptr, bildschirm->geometry().size())) {
    return false;
  }

  letzte_.Laden(*profil_);
  // Project documents open with this program from the desktop; a failure costs only that.
  Dateityp::Registriere(QCoreApplication::applicationFilePath());

  router_.SetAnwendung(this);
  hauptfenster_ = std::make_unique<CMainFrame>(*this, arbeitsbereich_);
  if (!hauptfenster_->Create()) {
    hauptfenster_.reset();
    return false;
  }
  dokument_ = std::make_unique<CZAVIDoc>(*this);
  if (!dokument_->OnNewDocument()) return false;
  hauptfenster_->UpdateTitel();
  hauptfenster_->show();
  hauptfenster_->setAcceptDrops(true);

  SendeNachricht(hauptfenster_.get(), PrivateNachricht::Startseite(true));
  return true;
}

void CZAVIApp::ExitInstance() {
  if (beendet_) return;
  beendet_ = true;
  letzte_.Speichern(*profil_);
}

bool CZAVIApp::ProcessCommandLine() {
  // Switches start with "-"; the first other argument is the document to open.
  QString pfad;
  for (const QString& a : argumente_) {
    if (a.startsWith(u'-')) continue;
    pfad = a;
    break;
  }
  if (pfad.isEmpty()) return OnFileNewDirekt();
  return OpenDocumentFile(pfad) != nullptr;
}

bool CZAVIApp::OnFileNewDirekt() {
  if (!dokument_ || !dokument_->SaveModified()) return false;
  if (!dokument_->OnNewDocument()) return false;
  if (hauptfenster_) hauptfenster_->UpdateTitel();
  return true;
}

bool CZAVIApp::WriteProfileDouble(const QString& section, const QString& entry, const double* value) {
  if (!value) return false;
  return profil_->WriteDouble(section.toStdString(), entry.toStdString(), *value);
}

double CZAVIApp::GetProfileDouble(const QString& section, const QString& entry, const double* def) {
  const double vorgabe = def ? *def : 0.0;
  return profil_->GetDouble(section.toStdString(), entry.toStdString(), vorgabe);
}

void CZAVIApp::AddToRecentFileList(const QString& pfad) {
  letzte_.Hinzufuegen(pfad);
  // Written at once: a run that ends by a signal or a crash keeps the list all the same.
  letzte_.Speichern(*profil_);
}

CZAVIDoc* CZAVIApp::OpenDocumentFile(const QString& pfad, bool* lesefehler) {
  if (lesefehler) *lesefehler = false;
  if (!dokument_ || pfad.isEmpty()) return nullptr;
  const QString voll = QFileInfo(pfad).absoluteFilePath();
  // The document that is open already stays as it is.
  if (!dokument_->GetPathName().isEmpty() && dokument_->GetPathName() == voll) {
    // Asked for from the start page, it is taken up again where it was.
    if (hauptfenster_) hauptfenster_->NimmProjektWiederAuf();
    return dokument_.get();
  }
  // A file that is no document (a picture dropped on the window, a recent file gone) is
  // refused before the open project is asked about.
  CZAVIDoc::Gelesen gelesen;
  if (!dokument_->LiesDokument(voll, gelesen)) {
    if (lesefehler) *lesefehler = true;
    return nullptr;
  }
  if (!dokument_->FrageSpeichern()) return nullptr;
  if (!dokument_->FrageFremdGeoeffnet(voll)) return nullptr;
  if (!dokument_->OnOpenDocument(voll, std::move(gelesen))) {
    if (lesefehler) *lesefehler = true;
    return nullptr;
  }
  dokument_->SetPathName(voll);
  return dokument_.get();
}

void CZAVIApp::OnFileOpen() {
  if (!hauptfenster_) return;
  hauptfenster_->HideStartView();
  const QString pfad =
      FrageDateiOeffnen(hauptfenster_.get(), hauptfenster_.get(), QtFilter(QString::fromUtf8(kDateiFilter)));
  // A cancelled dialog, a file that is no document or a cancelled question keep the open
  // project: its page comes back.
  if (pfad.isEmpty() || !OpenDocumentFile(pfad)) {
    SendeNachricht(hauptfenster_.get(), PrivateNachricht::Startseite(false));
  }
}

void CZAVIApp::OnOpenRecentFile(int index) {
  if (index < 0 || index >= letzte_.Anzahl()) return;
  const QString pfad = letzte_.Eintraege()[index];
  bool lesefehler = false;
  // An entry whose file cannot be read leaves the list; a cancelled save question keeps it.
  if (!OpenDocumentFile(pfad, &lesefehler) && lesefehler) {
    const int jetzt = static_cast<int>(letzte_.Eintraege().indexOf(pfad));
    letzte_.Entfernen(jetzt);
    letzte_.Speichern(*profil_);
  }
}

void CZAVIApp::OnAppAbout() {
  CAboutDlg dlg(hauptfenster_.get(), hauptfenster_ ? hauptfenster_->GetVersionstext() : QString());
  dlg.DoModal();
}

const Befehlstabelle<CZAVIApp>& CZAVIApp::Befehle() {
  using E = BefehlsEintrag<CZAVIApp>;
  static const E eintraege[] = {
      {.id = Befehl::DateiOeffnen, .ausfuehren = [](CZAVIApp& a, int) { a.OnFileOpen(); }},
      {.id = Befehl::DruckerEinrichtung,
       .ausfuehren = [](CZAVIApp& a, int) { RichteDruckerEin(a.hauptfenster_.get(), a.hauptfenster_.get()); }},
      // The entries of the recent files; those past the end of the list are greyed.
      {.id = Befehl::LetzteDatei,
       .bis = Befehl::LetzteDatei + LetzteDateien::kGroesse - 1,
       .ausfuehren = [](CZAVIApp& a, int id) { a.OnOpenRecentFile(id - Befehl::LetzteDatei); },
       .status =
           [](CZAVIApp& a, BefehlsStatus& s) {
             s.enabled = s.id - Befehl::LetzteDatei < a.letzte_.Anzahl();
             return true;
           }},
      {.id = Befehl::InfoUeber, .ausfuehren = [](CZAVIApp& a, int) { a.OnAppAbout(); }},
  };
  static const Befehlstabelle<CZAVIApp> tabelle{eintraege};
  return tabelle;
}

bool CZAVIApp::OnBefehl(int id) { return Befehle().Ausfuehren(*this, id); }

bool CZAVIApp::HatBefehl(int id) const { return Befehle().Hat(id); }

bool CZAVIApp::OnUpdateBefehl(BefehlsStatus& status) { return Befehle().Status(*this, status); }
