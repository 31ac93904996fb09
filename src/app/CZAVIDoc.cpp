#include "app/CZAVIDoc.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "app/CMainFrame.h"
#include "app/CZAVIApp.h"
#include "app/Kennzahlseiten.h"
#include "app/core/Dateivorschlag.h"
#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/OffeneEingabe.h"

namespace {

// The name a path has for the file functions of the C++ library.
std::string Dateiname(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

QString OhneLetzteVier(const QString& text) { return text.left(std::max<qsizetype>(0, text.size() - 4)); }

}  // namespace

CZAVIDoc::CZAVIDoc(CZAVIApp& app) : app_(app) {}

CZAVIDoc::~CZAVIDoc() = default;

CMainFrame* CZAVIDoc::Rahmen() const { return app_.GetMainWnd(); }

QString CZAVIDoc::BildName(const QString& startordner, const QString& titel) {
  return startordner + u'/' + OhneLetzteVier(titel) + QStringLiteral(".jpg");
}

void CZAVIDoc::SetModifiedFlag(bool modified) { modified_ = modified; }

void CZAVIDoc::SetTitle(const QString& titel) {
  titel_ = titel;
  if (CMainFrame* r = Rahmen()) r->UpdateTitel();
}

void CZAVIDoc::SetPathName(const QString& pfad, bool letzteDatei) {
  pfad_ = QFileInfo(pfad).absoluteFilePath();
  if (letzteDatei) app_.AddToRecentFileList(pfad_);
  SetTitle(QFileInfo(pfad_).fileName());
}

QString CZAVIDoc::TextSpeicherfehler(const QString& fehler, int fehlernummer) {
  // The document's own reasons ("schreibgeschützt", "keine Datei") stand as they are; what the
  // system refused is said with its reason.
  if (!fehler.isEmpty() && !fehler.endsWith(QString::fromUtf8(Projektdokument::kNichtGeschrieben))) return fehler;
  QString text = QStringLiteral("Fehler beim Speichern des Dokuments.");
  if (fehlernummer != 0) text += u'\n' + QString::fromStdString(Projektdokument::Schreibursache(fehlernummer));
  return text;
}

QString CZAVIDoc::TextKlimaFehlt(int region, const QString& grund) {
  return QStringLiteral(
             "Die Klimadaten der Klimaregion %1 konnten nicht geladen werden.\n%2\n"
             "Das Dokument behält seine Klimaregion; berechnet wird erst, wenn die "
             "Klimadatei wieder lesbar ist.")
      .arg(region)
      .arg(grund);
}

QString CZAVIDoc::TextDateiGeaendert(const QString& pfad) {
  return QStringLiteral("Die Datei wurde inzwischen außerhalb dieses Fensters geändert.\n%1").arg(pfad);
}

namespace {

// One line for each program on another host: where and since when it has the file open.
QString AndereRechner(const std::vector<Dateisperre::Fremder>& halter) {
  QString text;
  for (const Dateisperre::Fremder& h : halter) {
    if (h.hier) continue;
    const QString rechner = QString::fromStdString(h.host);
    if (h.seit > 0) {
      const QString seit = QDateTime::fromSecsSinceEpoch(h.seit).toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
      text += QStringLiteral("Auf dem Rechner „%1“ ist sie seit %2 Uhr geöffnet").arg(rechner, seit);
    } else {
      text += QStringLiteral("Auf dem Rechner „%1“ ist sie geöffnet").arg(rechner);
    }
    text += QStringLiteral("; ob ZAVI dort noch läuft, lässt sich von hier aus nicht prüfen.\n");
  }
  return text;
}

}  // namespace

QString CZAVIDoc::TextAndersGeoeffnet(const QString& pfad, const std::vector<Dateisperre::Fremder>& halter) {
  return QStringLiteral("Die Datei %1 ist bereits in einem anderen ZAVI-Fenster geöffnet.\n").arg(pfad) +
         AndereRechner(halter) +
         QStringLiteral(
             "Bevor ein Fenster die Änderungen des anderen überschreibt, fragt es nach.\nTrotzdem öffnen?");
}

QString CZAVIDoc::TextAndersGeoeffnetSpeichern(const QString& pfad,
                                               const std::vector<Dateisperre::Fremder>& halter) {
  return QStringLiteral("Die Datei %1 ist bereits in einem anderen ZAVI-Fenster geöffnet.\n").arg(pfad) +
         AndereRechner(halter) +
         QStringLiteral(
             "Wird sie hier überschrieben, erfährt das andere Fenster davon erst, wenn es selbst speichert.\n"
             "Trotzdem speichern?");
}

QString CZAVIDoc::TextUnerwartetesFormat(const QString& pfad) {
  return QStringLiteral("Die Datei %1 kann nicht geöffnet werden.\n%2")
      .arg(pfad, QString::fromUtf8(Projektdokument::kUnerwartetesFormat));
}

QString CZAVIDoc::TextSchreibgeschuetzt(const QString& pfad, Schreibschutz schutz) {
  const QString ordner = QFileInfo(pfad).absolutePath();
  switch (schutz) {
    case Schreibschutz::Keiner: break;
    case Schreibschutz::Datei:
      return QStringLiteral(
                 "Die Datei %1 ist schreibgeschützt.\nBitte speichern Sie das Dokument unter einem anderen "
                 "Namen.")
          .arg(pfad);
    case Schreibschutz::Ordner:
      return QStringLiteral(
                 "Der Ordner %1 ist schreibgeschützt.\nBitte speichern Sie das Dokument in einem anderen "
                 "Ordner.")
          .arg(ordner);
    case Schreibschutz::Datentraeger:
      return QStringLiteral(
                 "Der Datenträger mit dem Ordner %1 ist schreibgeschützt.\nBitte speichern Sie das Dokument "
                 "auf einem anderen Datenträger.")
          .arg(ordner);
  }
  return {};
}

QString CZAVIDoc::TextNurEinDokument(const QString& pfad) {
  return QStringLiteral(
             "Es wird nur ein Dokument auf einmal geöffnet: %1\nDie übrigen abgelegten Dateien werden nicht "
             "geöffnet.")
      .arg(pfad);
}

void CZAVIDoc::VarianteEntfernt(int n) {
  if (n < 1 || n > gespeicherteVarianten_) return;
  --gespeicherteVarianten_;
  SetModifiedFlag();
}

void CZAVIDoc::MerkeDatei(const QString& pfad, const Dateistand& stand) {
  stand_ = stand;
  gespeicherteVarianten_ = Gebaeude ? Gebaeude->AnzahlVarianten : 0;
  sperre_.Nimm(Dateiname(QFileInfo(pfad).absoluteFilePath()));
}

bool CZAVIDoc::FrageFremdGeoeffnet(const QString& pfad) {
  const std::vector<Dateisperre::Fremder> halter = Dateisperre::Fremde(Dateiname(pfad));
  if (halter.empty()) return true;
  return ZeigeMeldung(Rahmen(), TextAndersGeoeffnet(pfad, halter), Knoepfe::JaNein, Symbol::Warnung,
                      Antwort::Nein) == Antwort::Ja;
}

bool CZAVIDoc::OnNewDocument() {
  pfad_.clear();
  stand_ = {};
  gespeicherteVarianten_ = 0;
  sperre_.Gib();
  modified_ = false;
  SetTitle(UnbenanntTitel());
  Gebaeude = std::make_unique<Haus>();
  // Nothing is computed for a new project yet: its empty record holds no result.
  Gebaeude->Ergebnisse[0]->Status = BerechnungsStatus::NichtBerechnet;
  if (CMainFrame* rahmen = Rahmen()) {
    rahmen->BeobachteErgebnisse();
    // At start-up and from the command line nothing else refreshes the side bar.
    Kennzahlseiten::Aktualisiere(*rahmen);
  }
  return true;
}

void CZAVIDoc::MeldeOeffnenFehler(const QString& pfad, const std::string& fehler) {
  // The library's messages, unless the file itself is of a kind no document can be.
  QString text = QString::fromStdString(fehler);
  if (fehler.empty() || fehler.ends_with(Projektdokument::kNichtGeoeffnet)) {
    text = QStringLiteral("Fehler beim Öffnen des Dokuments.");
  } else if (fehler == Projektdokument::kUnerwartetesFormat) {
    text = TextUnerwartetesFormat(pfad);
  }
  ZeigeMeldung(Rahmen(), text, Knoepfe::Ok, Symbol::Warnung);
}

bool CZAVIDoc::LiesDokument(const QString& pfad, Gelesen& gelesen) {
  CMainFrame* rahmen = Rahmen();
  if (!rahmen) return false;
  gelesen.optionen = rahmen->GetProgrammoptionen();
  gelesen.stand = Dateistand::Von(Dateiname(pfad));
  std::string fehler;
  gelesen.haus = Projektdokument::Oeffne(Dateiname(pfad), gelesen.optionen, &fehler);
  if (gelesen.haus) return true;
  MeldeOeffnenFehler(pfad, fehler);
  return false;
}

bool CZAVIDoc::OnOpenDocument(const QString& pfad, Gelesen gelesen) {
  CMainFrame* rahmen = Rahmen();
  if (!rahmen || !gelesen.haus) return false;
  if (!(Dateistand::Von(Dateiname(pfad)) == gelesen.stand) && !LiesDokument(pfad, gelesen)) return false;
  // The variant editors belong to the building that is going; they close into it.
  rahmen->DeleteAllVarianten();
  Gebaeude = std::move(gelesen.haus);
  rahmen->BeobachteErgebnisse();
  rahmen->SetProgrammoptionen(gelesen.optionen);
  modified_ = false;
  // A save of this document that was cut short left its temporary copy beside it; with no
  // other program holding the document, none of them is saving it.
  if (Dateisperre::Fremde(Dateiname(pfad)).empty()) Projektdokument::EntferneTempdatei(Dateiname(pfad));
  MerkeDatei(pfad, gelesen.stand);
  rahmen->OnDocumentLoaded();
  // Told once, here: the building keeps its region, and the calculations refuse until the
  // climate file can be read again.
  const Haus& geladen = *Gebaeude;
  if (!geladen.KlimaGeladen && geladen.Klimaregion >= 1 && geladen.Klimaregion <= 13) {
    ZeigeMeldung(rahmen, TextKlimaFehlt(geladen.Klimaregion, QString::fromStdString(geladen.KlimaFehlertext)),
                 Knoepfe::Ok, Symbol::Warnung);
  }
  return true;
}

bool CZAVIDoc::OnSaveDocument(const QString& pfad) {
  CMainFrame* rahmen = Rahmen();
  if (!rahmen || !Gebaeude) return false;
  const QString altesBild = BildName(rahmen->GetStartordner(), titel_);

  std::string fehler;
  int fehlernummer = 0;
  const bool ok = Projektdokument::Speichere(Dateiname(pfad), *Gebaeude, rahmen->GetProgrammoptionen(), &fehler,
                                             &fehlernummer);
  if (ok) {
    modified_ = false;
  } else {
    ZeigeMeldung(rahmen, TextSpeicherfehler(QString::fromStdString(fehler), fehlernummer), Knoepfe::Ok,
                 Symbol::Warnung);
  }

  // The picture follows the document to its new name, whether or not the writing succeeded.
  const QString neueBasis = QFileInfo(OhneLetzteVier(pfad)).fileName();
  const QString neuesBild = rahmen->GetStartordner() + u'/' + neueBasis + QStringLiteral(".jpg");
  if (neueBasis != OhneLetzteVier(titel_)) {
    const auto lesbar = [](const QString& bild) {
      QFile f(bild);
      return f.open(QIODevice::ReadOnly);
    };
    const auto kopiere = [&] {
      QFile::remove(neuesBild);
      QFile::copy(altesBild, neuesBild);
    };
    // Without a picture the document has none under its new name either; that is no concern
    // of the user's, who could not make one from the results anyway.
    if (lesbar(altesBild)) {
      kopiere();
    } else if (Gebaeude->Phase == Eingabephase::k3D) {
      if (const auto& schreiber = rahmen->HausbildSchreiber();
          schreiber && schreiber(altesBild) && lesbar(altesBild)) {
        kopiere();
      }
    }
  }
  return ok;
}

void CZAVIDoc::OnCloseDocument() {
  Gebaeude.reset();
  sperre_.Gib();
}

bool CZAVIDoc::FrageSpeichern() {
  CMainFrame* rahmen = Rahmen();
  // What is typed on an open page or in an open variant editor is a change, although the
  // building does not have it yet.
  const std::vector<OffeneEingabe*> offen = rahmen ? rahmen->OffeneEingaben() : std::vector<OffeneEingabe*>{};
  if (!modified_ && offen.empty()) return true;
  const QString name = pfad_.isEmpty() ? titel_ : pfad_;
  const Antwort a = ZeigeMeldung(rahmen, TextFrageSpeichern(name), Knoepfe::SpeichernAbbrechen, Symbol::Warnung,
                                 Antwort::Speichern);
  if (a == Antwort::NichtSpeichern) return true;
  if (a != Antwort::Speichern) return false;
  return DoFileSave();
}

bool CZAVIDoc::UebernimmOffeneEingaben() {
  CMainFrame* rahmen = Rahmen();
  if (!rahmen) return true;
  const std::vector<OffeneEingabe*> offen = rahmen->OffeneEingaben();
  for (OffeneEingabe* eingabe : offen) {
    if (!eingabe->UebernimmEingabe()) return false;
  }
  // The side bar shows what is saved, as after the page's forward button.
  if (!offen.empty()) rahmen->UpdateRollupPages();
  return true;
}

QString CZAVIDoc::TextFrageSpeichern(const QString& name) {
  return QStringLiteral("Änderungen in %1 speichern?").arg(name);
}

bool CZAVIDoc::SaveModified() {
  if (!FrageSpeichern()) return false;
  if (CMainFrame* r = Rahmen()) r->DeleteAllVarianten();
  return true;
}

bool CZAVIDoc::DoFileSave() {
  if (pfad_.isEmpty()) return DoSave(QString());
  // The file dialog that follows does not say why it comes.
  if (const Schreibschutz schutz = SchreibschutzVon(Dateiname(pfad_)); schutz != Schreibschutz::Keiner) {
    ZeigeMeldung(Rahmen(), TextSchreibgeschuetzt(pfad_, schutz), Knoepfe::Ok, Symbol::Information);
    return DoSave(QString());
  }
  return DoSave(pfad_);
}

bool CZAVIDoc::DoSave(const QString& pfad, bool ersetzen) {
  // What is typed on a page or in a variant editor belongs to the project being saved; a
  // field whose check refuses it stops the save with its message.
  if (!UebernimmOffeneEingaben()) return false;
  QString ziel = pfad;
  for (;;) {
    if (ziel.isEmpty()) {
      // A new document is proposed under its project's name.
      QString vorschlag = pfad_;
      if (vorschlag.isEmpty() && GetHaus())
        vorschlag = QString::fromStdString(DateinameAusProjekt(GetHaus()->Beschreibung));
      if (vorschlag.isEmpty()) vorschlag = titel_;
      if (QFileInfo(vorschlag).suffix().isEmpty()) vorschlag += QStringLiteral(".zvi");
      ziel = FrageDateiSpeichern(Rahmen(), Rahmen(), CZAVIApp::QtFilter(QString::fromUtf8(CZAVIApp::kDateiFilter)),
                                 vorschlag, QStringLiteral("zvi"));
      if (ziel.isEmpty()) return false;
    }
    // Another program (or a second window of this one) wrote the file since it was read here:
    // its work is not overwritten without the user's word, whichever way the save chose the
    // document's own file.
    if (QFileInfo(ziel).absoluteFilePath() != pfad_) {
      // Another file that another running program has open: it would learn of the new content
      // only at its own next save. "Nein" asks for another name.
      const QString voll = QFileInfo(ziel).absoluteFilePath();
      const std::vector<Dateisperre::Fremder> halter = Dateisperre::Fremde(Dateiname(voll));
      if (halter.empty() || ZeigeMeldung(Rahmen(), TextAndersGeoeffnetSpeichern(voll, halter), Knoepfe::JaNein,
                                         Symbol::Warnung, Antwort::Nein) == Antwort::Ja) {
        break;
      }
      ziel.clear();
      continue;
    }
    if (!AndersAlsBekannt(stand_, Dateistand::Von(Dateiname(ziel)))) break;
    const Antwort a = ZeigeMeldung(Rahmen(), TextDateiGeaendert(pfad_), Knoepfe::UeberschreibenAbbrechen,
                                   Symbol::Warnung, Antwort::Abbrechen);
    if (a == Antwort::Abbrechen) return false;
    if (a != Antwort::SpeichernUnter) break;
    ziel.clear();
  }
  if (!OnSaveDocument(ziel)) return false;
  const QString voll = QFileInfo(ziel).absoluteFilePath();
  if (ersetzen || voll == pfad_) MerkeDatei(voll, Dateistand::Von(Dateiname(voll)));
  if (ersetzen) SetPathName(ziel);
  return true;
}
