#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

#include "AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIView.h"
#include "app/EinstellungsProfil.h"
#include "app/core/Dateisperre.h"
#include "app/core/Sperrzeilen.h"
#include "calc/BerechnungsStatus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/QtDruck.h"

namespace {

const QString kFrageSpeichern = QStringLiteral("Änderungen in %1 speichern?");

// A picture in the program's folder, which the program cannot open as a document.
QString Bild(const Programm& p) {
  const QString bild = p.Pfad("Foto.png");
  p.SchreibeDatei(bild, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'));
  return bild;
}

}  // namespace

TEST(Oeffnen, ReplacesBuildingAndOptionsAndListsTheFile) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString pfad = p.Dokument("Haus.zvi", Eingabephase::kErgebnis, 0.3125);
  dialoge.ErwarteDatei(pfad);
  // The results of a building without a reference area cannot be computed: the user is told.
  dialoge.Erwarte(QString::fromStdString(GetBerechnungsStatusText(BerechnungsStatus::KeineBezugsflaeche)));
  p.app->Router().Ausfuehren(Befehl::DateiOeffnen);
  ASSERT_EQ(dialoge.dateiAnfragen.size(), 1u);
  EXPECT_FALSE(dialoge.dateiAnfragen[0].speichern);
  EXPECT_EQ(dialoge.dateiAnfragen[0].filter, QStringLiteral("ZAVI Dokument (*.zvi);;Alle Dateien (*)"));
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kErgebnis);
  EXPECT_EQ(p.Rahmen()->GetProgrammoptionen().mk_Preis[0], 0.3125);
  EXPECT_EQ(p.Doc()->GetTitle(), QStringLiteral("Haus.zvi"));
  EXPECT_FALSE(p.Doc()->IsModified());
  EXPECT_EQ(p.app->GetLetzteDateien().Eintraege().value(0), pfad);
  // A building stored in the results phase opens on the renovation menu page with the menus enabled.
  EXPECT_TRUE(
      CMainFrameTestzugang(p.Rahmen()).Menu(CMainFrameTestzugang::kMenuSanierung)->menuAction()->isEnabled());
  EXPECT_TRUE(CMainFrameTestzugang(p.Rahmen()).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(p.Rahmen()).GetStartView()->GetMode(), 2);
}

TEST(Oeffnen, CancelledFileDialogBringsBackTheStartPage) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  Haus* vorher = p.Gebaeude();
  dialoge.ErwarteDatei(QString());
  p.app->Router().Ausfuehren(Befehl::DateiOeffnen);
  EXPECT_EQ(p.Gebaeude(), vorher);
  EXPECT_TRUE(CMainFrameTestzugang(p.Rahmen()).GetStartView()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(p.Rahmen()).GetStartView()->GetMode(), 1);
}

TEST(Oeffnen, AnOpeningThatDoesNotHappenBringsBackThePageOfTheOpenProject) {
  // The start page of a new project and the renovation page of one in its results: a
  // cancelled dialog and a file that is no document leave the page the project showed.
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString bild = Bild(p);
  const QString ergebnis = p.Dokument("Haus.zvi", Eingabephase::kErgebnis);
  CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();
  const auto oeffneNicht = [&](int phase, int seite) {
    ASSERT_EQ(p.Gebaeude()->Phase, phase);
    ASSERT_TRUE(v->isVisible());
    ASSERT_EQ(v->GetResource(), seite);
    for (const bool abgebrochen : {true, false}) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << (abgebrochen ? ", cancelled" : ", a picture"));
      dialoge.ErwarteDatei(abgebrochen ? QString() : bild);
      if (!abgebrochen) dialoge.Erwarte(CZAVIDoc::TextUnerwartetesFormat(bild));
      p.app->Router().Ausfuehren(Befehl::DateiOeffnen);
      Programm::Warte();
      EXPECT_TRUE(v->isVisible());
      EXPECT_EQ(v->GetResource(), seite);
    }
  };
  ASSERT_NO_FATAL_FAILURE(oeffneNicht(Eingabephase::kIntro, CZAVIView::kStartseite));
  dialoge.Erwarte(QString::fromStdString(GetBerechnungsStatusText(BerechnungsStatus::KeineBezugsflaeche)));
  ASSERT_TRUE(p.app->OpenDocumentFile(ergebnis));
  Programm::Warte();
  ASSERT_NO_FATAL_FAILURE(oeffneNicht(Eingabephase::kErgebnis, CZAVIView::kSanierungsseite));
}

TEST(Oeffnen, AFileThatCannotBeReadLeavesTheOpenProjectAsItWas) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString eigenes = p.Dokument("Eigen.zvi", Eingabephase::kSteildach);
  ASSERT_TRUE(p.app->OpenDocumentFile(eigenes));
  p.Gebaeude()->AddVariante(true, p.Rahmen()->GetProgrammoptionen());
  p.Doc()->SetModifiedFlag(true);
  Haus* vorher = p.Gebaeude();
  const double preis = p.Rahmen()->GetProgrammoptionen().mk_Preis[0];

  QByteArray kaputt = Programm::Lies(p.Dokument("Kaputt.zvi", Eingabephase::kWand, 0.9));
  kaputt.chop(10);
  p.SchreibeDatei(p.Pfad("Kaputt.zvi"), kaputt);
  struct Fall {
    QString pfad;
    QString meldung;
  };
  for (const Fall& c : {Fall{p.Pfad("Kaputt.zvi"), CZAVIDoc::TextUnerwartetesFormat(p.Pfad("Kaputt.zvi"))},
                        Fall{p.Pfad("Fehlt.zvi"), QStringLiteral("Fehler beim Öffnen des Dokuments.")}}) {
    // Only why: the file is refused before the open project is asked about.
    dialoge.Erwarte(c.meldung);
    bool lesefehler = false;
    EXPECT_EQ(p.app->OpenDocumentFile(c.pfad, &lesefehler), nullptr);
    EXPECT_TRUE(lesefehler);
    EXPECT_EQ(p.Gebaeude(), vorher);
    EXPECT_EQ(p.Gebaeude()->AnzahlVarianten, 1);
    EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kSteildach);
    EXPECT_EQ(p.Doc()->GetPathName(), eigenes);
    EXPECT_TRUE(p.Doc()->IsModified());
    EXPECT_EQ(p.Rahmen()->GetProgrammoptionen().mk_Preis[0], preis);
  }
}

// The file is read before the save question, which may write that very file (a new project
// saved under the name of the one being opened): the opening shows what the save wrote.
TEST(Oeffnen, ASaveQuestionThatWritesTheFileBeingOpenedOpensWhatItWrote) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString anderes = p.Dokument("Anderes.zvi", Eingabephase::kWand);
  p.Gebaeude()->Phase = Eingabephase::kFlachdach;
  p.Doc()->SetModifiedFlag(true);
  dialoge.Erwarte(CZAVIDoc::TextFrageSpeichern(CZAVIDoc::UnbenanntTitel()), Antwort::Speichern);
  dialoge.ErwarteDatei(anderes);
  ASSERT_NE(p.app->OpenDocumentFile(anderes), nullptr);
  EXPECT_EQ(dialoge.dateiAnfragen.size(), 1u);
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kFlachdach);
  EXPECT_EQ(p.Doc()->GetPathName(), anderes);
  EXPECT_FALSE(p.Doc()->IsModified());
}

namespace {

// The files dropped on the main window as a file manager drops them.
void LegeAb(CMainFrame* f, const QStringList& pfade) {
  QMimeData daten;
  QList<QUrl> urls;
  for (const QString& pfad : pfade) urls << QUrl::fromLocalFile(pfad);
  daten.setUrls(urls);
  const QPoint mitte = f->rect().center();
  QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f, &hinein);
  QDropEvent ablegen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f, &ablegen);
  Programm::Warte();
}

}  // namespace

TEST(Oeffnen, ADropNamesTheFileItRefusesAndOpensOneDocumentOfSeveral) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString bild = Bild(p);
  // A picture on a changed project: only why it does not open, no save question first.
  p.Doc()->SetModifiedFlag(true);
  dialoge.Erwarte(CZAVIDoc::TextUnerwartetesFormat(bild));
  Haus* vorher = p.Gebaeude();
  LegeAb(p.Rahmen(), {bild});
  EXPECT_EQ(p.Gebaeude(), vorher);
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_TRUE(dialoge.gezeigt.back().text.contains(bild));
  EXPECT_TRUE(p.Doc()->IsModified());

  // Of two documents the first opens, and the user learns why the second does not; the
  // save question comes for the one that will open.
  const QString erstes = p.Dokument("Erstes.zvi", Eingabephase::kWand);
  const QString zweites = p.Dokument("Zweites.zvi", Eingabephase::kSteildach);
  dialoge.Erwarte(CZAVIDoc::TextNurEinDokument(erstes));
  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::NichtSpeichern);
  LegeAb(p.Rahmen(), {erstes, zweites});
  EXPECT_EQ(p.Doc()->GetPathName(), erstes);
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kWand);
}

TEST(Oeffnen, RecentEntriesLeaveTheListOnlyWhenTheirFileFails) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString gut = p.Dokument("Gut.zvi", Eingabephase::kWand);
  p.app->AddToRecentFileList(p.Pfad("Weg.zvi"));
  p.app->AddToRecentFileList(gut);
  p.Doc()->SetModifiedFlag(true);

  // Cancel in the save question: nothing opened, the entry stays.
  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::Abbrechen);
  p.app->Router().Ausfuehren(Befehl::LetzteDatei);
  EXPECT_EQ(p.app->GetLetzteDateien().Anzahl(), 2);
  EXPECT_TRUE(p.Doc()->GetPathName().isEmpty());

  // A file that is gone is refused before the save question.
  dialoge.Erwarte(QStringLiteral("Fehler beim Öffnen des Dokuments."));
  p.app->Router().Ausfuehren(Befehl::LetzteDatei + 1);
  EXPECT_EQ(p.app->GetLetzteDateien().Eintraege(), QStringList{gut});

  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::NichtSpeichern);
  p.app->Router().Ausfuehren(Befehl::LetzteDatei);
  EXPECT_EQ(p.Doc()->GetPathName(), gut);
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kWand);
}

TEST(Speichern, FirstSaveAsksForANameAndTheFileReadsBack) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Gebaeude()->Phase = Eingabephase::kFlachdach;
  DOptionen optionen = p.Rahmen()->GetProgrammoptionen();
  optionen.mk_Preis[1] = 0.0625;
  p.Rahmen()->SetProgrammoptionen(optionen);
  p.Doc()->SetModifiedFlag(true);
  const QString pfad = p.Pfad("Neu.zvi");
  // An untitled document is proposed in the user's documents folder, one that exists.
  const QString vorschlag = QDir(Dokumentenordner()).filePath(QStringLiteral("Unbenannt.zvi"));
  EXPECT_TRUE(QFileInfo(Dokumentenordner()).isDir());
  dialoge.ErwarteDatei(pfad);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  ASSERT_EQ(dialoge.dateiAnfragen.size(), 1u);
  EXPECT_TRUE(dialoge.dateiAnfragen[0].speichern);
  EXPECT_EQ(dialoge.dateiAnfragen[0].vorgabe, vorschlag);
  EXPECT_EQ(dialoge.dateiAnfragen[0].endung, QStringLiteral("zvi"));
  EXPECT_FALSE(p.Doc()->IsModified());
  EXPECT_EQ(p.Doc()->GetTitle(), QStringLiteral("Neu.zvi"));
  EXPECT_EQ(p.app->GetLetzteDateien().Eintraege().value(0), pfad);

  DOptionen o;
  std::unique_ptr<Haus> gelesen = Projektdokument::Oeffne(QFile::encodeName(pfad).toStdString(), o);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->Phase, Eingabephase::kFlachdach);
  EXPECT_EQ(o.mk_Preis[1], 0.0625);

  // Saved again under its name: no dialog.
  p.Doc()->SetModifiedFlag(true);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  EXPECT_EQ(dialoge.dateiAnfragen.size(), 1u);
  EXPECT_FALSE(p.Doc()->IsModified());
}

TEST(Speichern, AFailedWriteIsReportedAndKeepsTheOldFile) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Doc()->SetModifiedFlag(true);
  // The message names why.
  dialoge.Erwarte(QStringLiteral("Fehler beim Speichern des Dokuments.\nDer Ordner existiert nicht."));
  EXPECT_FALSE(p.Doc()->DoSave(p.Pfad("fehlt/Haus.zvi")));
  EXPECT_TRUE(p.Doc()->IsModified());
  EXPECT_EQ(p.Doc()->GetTitle(), QStringLiteral("Unbenannt"));
  EXPECT_TRUE(p.app->GetLetzteDateien().Eintraege().isEmpty());
}

TEST(Speichern, TheCompanionPictureFollowsANewName) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.SchreibeDatei(p.Pfad("Unben.jpg"), "BILD-UNBENANNT");
  ASSERT_TRUE(p.Doc()->DoSave(p.Pfad("Haus.zvi")));
  EXPECT_EQ(Programm::Lies(p.Pfad("Haus.jpg")), QByteArray("BILD-UNBENANNT"));

  // The same name again: nothing is copied.
  QFile::remove(p.Pfad("Haus.jpg"));
  p.SchreibeDatei(p.Pfad("Unben.jpg"), "ANDERES");
  ASSERT_TRUE(p.Doc()->DoSave(p.Pfad("Haus.zvi")));
  EXPECT_FALSE(QFile::exists(p.Pfad("Haus.jpg")));

  // No picture of the old name: nothing to carry over, and nothing the user must do about it
  // (the results phase has no 3D view to make one).
  for (const auto& [phase, name] : {std::pair{14, "Zwei"}, {19, "Drei"}}) {
    p.Gebaeude()->Phase = phase;
    ASSERT_TRUE(p.Doc()->DoSave(p.Pfad(name) + QStringLiteral(".zvi")));
    EXPECT_FALSE(QFile::exists(p.Pfad(name) + QStringLiteral(".jpg")));
  }
  EXPECT_TRUE(dialoge.gezeigt.empty());

  // In the 3D phase the 3D view writes the old picture first, then it is copied.
  p.Gebaeude()->Phase = Eingabephase::k3D;
  QStringList geschrieben;
  CMainFrameTestzugang(p.Rahmen()).SetHausbildSchreiber([&](const QString& pfad) {
    geschrieben << pfad;
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write("AUS-3D") == 6;
  });
  ASSERT_TRUE(p.Doc()->DoSave(p.Pfad("Vier.zvi")));
  EXPECT_EQ(geschrieben, QStringList{p.Pfad("Drei.jpg")});
  EXPECT_EQ(Programm::Lies(p.Pfad("Vier.jpg")), QByteArray("AUS-3D"));

  // A failed write still carries the picture over.
  dialoge.Erwarte(QStringLiteral("Fehler beim Speichern des Dokuments.\nDer Ordner existiert nicht."));
  EXPECT_FALSE(p.Doc()->DoSave(p.Pfad("fehlt/Fuenf.zvi")));
  EXPECT_EQ(Programm::Lies(p.Pfad("Fuenf.jpg")), QByteArray("AUS-3D"));
}

TEST(Schliessen, CancelKeepsEverythingOtherwiseTheProjectCloses) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.SchreibeDatei(p.Pfad("Unben.bmp"), "FOTO");
  p.Doc()->SetModifiedFlag(true);
  Haus* vorher = p.Gebaeude();
  p.Gebaeude()->AddVariante(true, p.Rahmen()->GetProgrammoptionen());

  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::Abbrechen);
  EXPECT_FALSE(p.Rahmen()->close());
  EXPECT_TRUE(p.Rahmen()->isVisible());
  EXPECT_EQ(p.Gebaeude(), vorher);
  EXPECT_EQ(p.Gebaeude()->AnzahlVarianten, 1);

  // Yes with a cancelled Save As dialog is a cancel as well.
  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::Speichern);
  dialoge.ErwarteDatei(QString());
  EXPECT_FALSE(p.Rahmen()->close());
  EXPECT_EQ(p.Gebaeude(), vorher);

  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::NichtSpeichern);
  EXPECT_TRUE(p.Rahmen()->close());
  EXPECT_FALSE(p.Rahmen()->isVisible());
  EXPECT_EQ(p.Doc()->GetHaus(), nullptr);
  EXPECT_FALSE(QFile::exists(p.Pfad("Unben.bmp")));
}

TEST(DateiNeu, TheOneSaveQuestionAndCancelKeepsEvenTheOptions) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  DOptionen gespeichert;
  gespeichert.mk_Preis[0] = 0.5;
  ASSERT_TRUE(gespeichert.SaveToRegistry(p.app->GetProfil()));
  const QString pfad = p.Dokument("Projekt.zvi", Eingabephase::kBoden, 0.75);
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  ASSERT_EQ(p.Rahmen()->GetProgrammoptionen().mk_Preis[0], 0.75);
  p.Gebaeude()->AddVariante(true, p.Rahmen()->GetProgrammoptionen());
  p.Doc()->SetModifiedFlag(true);
  Haus* vorher = p.Gebaeude();

  // Cancel: the project stays with its own options.
  dialoge.Erwarte(kFrageSpeichern.arg(pfad), Antwort::Abbrechen);
  p.app->Router().Ausfuehren(Befehl::DateiNeu);
  ASSERT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(dialoge.gezeigt[0].knoepfe, Knoepfe::SpeichernAbbrechen);
  EXPECT_EQ(dialoge.gezeigt[0].vorgabe, Antwort::Speichern);
  EXPECT_EQ(p.Gebaeude(), vorher);
  EXPECT_EQ(p.Gebaeude()->AnzahlVarianten, 1);
  EXPECT_EQ(p.Doc()->GetPathName(), pfad);
  EXPECT_TRUE(p.Doc()->IsModified());
  EXPECT_EQ(p.Rahmen()->GetProgrammoptionen().mk_Preis[0], 0.75);

  // Speichern writes the project first; the new one takes the profile's options.
  dialoge.Erwarte(kFrageSpeichern.arg(pfad), Antwort::Speichern);
  p.app->Router().Ausfuehren(Befehl::DateiNeu);
  auto gelesen = Programm::Gelesen(pfad);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->AnzahlVarianten, 1);
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kIntro);
  EXPECT_EQ(p.Gebaeude()->AnzahlVarianten, 0);
  EXPECT_EQ(p.Doc()->GetTitle(), QStringLiteral("Unbenannt"));
  EXPECT_TRUE(p.Doc()->GetPathName().isEmpty());
  EXPECT_FALSE(p.Doc()->IsModified());
  EXPECT_EQ(p.Rahmen()->windowTitle(), QStringLiteral("Unbenannt - ZAVI"));
  EXPECT_EQ(p.Rahmen()->GetProgrammoptionen().mk_Preis[0], 0.5);

  // Nicht speichern discards; an unmodified project is replaced without a question.
  p.Gebaeude()->Phase = Eingabephase::kWand;
  p.Doc()->SetModifiedFlag(true);
  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::NichtSpeichern);
  p.app->Router().Ausfuehren(Befehl::DateiNeu);
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kIntro);
  p.Gebaeude()->Phase = Eingabephase::kWand;
  p.app->Router().Ausfuehren(Befehl::DateiNeu);
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kIntro);
}

TEST(DateiNeu, TheCommandLinesFileNewAsksTheSaveQuestion) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Gebaeude()->AddVariante(true, p.Rahmen()->GetProgrammoptionen());
  p.Doc()->SetModifiedFlag(true);
  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::Abbrechen);
  EXPECT_FALSE(p.app->ProcessCommandLine());
  EXPECT_EQ(p.Gebaeude()->AnzahlVarianten, 1);
  // No: the variants go with the old building, a fresh one takes its place.
  dialoge.Erwarte(kFrageSpeichern.arg(QStringLiteral("Unbenannt")), Antwort::NichtSpeichern);
  EXPECT_TRUE(p.app->ProcessCommandLine());
  EXPECT_EQ(p.Gebaeude()->AnzahlVarianten, 0);
  EXPECT_FALSE(p.Doc()->IsModified());
}

TEST(Oeffnen, AMissingClimateFileIsToldOnceAndTheRegionIsSavedAgain) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString pfad = p.Dokument("Klima.zvi", Eingabephase::kSteildach);  // region 13 of a new building
  const std::string fehlt = QFile::encodeName(p.Pfad("klima/klima.rdt")).toStdString();
  Haus::SetKlimadateiPfad(fehlt);
  dialoge.Erwarte(
      CZAVIDoc::TextKlimaFehlt(13, QStringLiteral("Die Klimadatei %1: die Datei kann nicht geöffnet werden.")
                                       .arg(QString::fromStdString(fehlt))));
  const bool geoeffnet = p.app->OpenDocumentFile(pfad) != nullptr;
  Haus::SetKlimadateiPfad("");
  ASSERT_TRUE(geoeffnet);
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(p.Gebaeude()->Klimaregion, 13);
  EXPECT_FALSE(p.Gebaeude()->KlimaGeladen);

  // Saved and read back with the climate file in place, the region is still there.
  ASSERT_TRUE(p.Doc()->DoSave(pfad));
  auto back = Programm::Gelesen(pfad);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Klimaregion, 13);
  EXPECT_TRUE(back->KlimaGeladen);
}

TEST(Oeffnen, AFifoOrAReadOnlyFileGetsItsOwnMessage) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString fifo = p.Pfad("Rohr.zvi");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  dialoge.Erwarte(QStringLiteral("Die Datei %1 ist keine Datei und kann nicht geöffnet werden.").arg(fifo));
  EXPECT_EQ(p.app->OpenDocumentFile(fifo), nullptr);

  const QString nurLesen = p.Dokument("NurLesen.zvi", Eingabephase::kWand);
  QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  ASSERT_NE(p.app->OpenDocumentFile(nurLesen), nullptr);
  p.Doc()->SetModifiedFlag(true);
  // Where the system would let the program write anyway, the file's own mark refuses it.
  if (QFileInfo(nurLesen).isWritable()) {
    dialoge.Erwarte(QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(nurLesen));
    EXPECT_FALSE(p.Doc()->DoSave(nurLesen));
    EXPECT_TRUE(p.Doc()->IsModified());
  }
  // "Speichern" says why it asks for another name, and names the file.
  const QString kopie = p.Pfad("Kopie.zvi");
  dialoge.Erwarte(CZAVIDoc::TextSchreibgeschuetzt(nurLesen, Schreibschutz::Datei));
  dialoge.ErwarteDatei(kopie);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  EXPECT_TRUE(dialoge.gezeigt.back().text.contains(nurLesen));
  EXPECT_EQ(p.Doc()->GetPathName(), kopie);
  EXPECT_FALSE(p.Doc()->IsModified());
  EXPECT_TRUE(QFileInfo::exists(kopie));
}

namespace {

// The building's description as the file holds it now.
std::string BeschreibungIn(const QString& pfad) {
  std::unique_ptr<Haus> haus = Programm::Gelesen(pfad);
  return haus ? haus->Beschreibung : "(nicht lesbar)";
}

// The second program's save: the file written with its own description.
void SpeichereAnders(const QString& pfad, const char* beschreibung) {
  DOptionen o;
  std::unique_ptr<Haus> haus = Projektdokument::Oeffne(QFile::encodeName(pfad).toStdString(), o);
  ASSERT_TRUE(haus);
  haus->Beschreibung = beschreibung;
  ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), *haus, o));
}

}  // namespace

// A and B on one file: B's save comes between A's opening and A's save. A is asked, and
// neither save is lost without a word; A's own saves in a row ask nothing.
TEST(Speichern, AFileWrittenElsewhereSinceItWasReadIsNotOverwrittenSilently) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString pfad = p.Dokument("Geteilt.zvi", Eingabephase::kSteildach);
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  const QString frage = CZAVIDoc::TextDateiGeaendert(pfad);

  p.Gebaeude()->Beschreibung = "von A";
  p.Doc()->SetModifiedFlag(true);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  EXPECT_TRUE(dialoge.gezeigt.empty());
  EXPECT_EQ(BeschreibungIn(pfad), "von A");

  SpeichereAnders(pfad, "von B");
  // Abbrechen: B's file stays, A's change stays unsaved.
  p.Doc()->SetModifiedFlag(true);
  dialoge.Erwarte(frage, Antwort::Abbrechen);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  EXPECT_EQ(BeschreibungIn(pfad), "von B");
  EXPECT_TRUE(p.Doc()->IsModified());
  // Speichern unter...: A's work goes to a file of its own, B's stays.
  const QString kopie = p.Pfad("Kopie.zvi");
  dialoge.Erwarte(frage, Antwort::SpeichernUnter);
  dialoge.ErwarteDatei(kopie);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  EXPECT_EQ(BeschreibungIn(pfad), "von B");
  EXPECT_EQ(BeschreibungIn(kopie), "von A");
  EXPECT_EQ(p.Doc()->GetPathName(), kopie);
  EXPECT_FALSE(p.Doc()->IsModified());

  // Back on the shared file, with nothing changed: B's later save still asks; Überschreiben.
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  SpeichereAnders(pfad, "wieder von B");
  dialoge.Erwarte(frage, Antwort::Ueberschreiben);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  // A's building, read before B's second save, goes over it.
  EXPECT_EQ(BeschreibungIn(pfad), "von B");
  p.Doc()->SetModifiedFlag(true);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  EXPECT_EQ(dialoge.gezeigt.size(), 3u);
}

// "Speichern unter..." onto the document's own file, written elsewhere since, asks as
// "Speichern" does; "Speichern unter" there asks for the name again.
TEST(Speichern, SaveAsOntoItsOwnFileChangedOnDiskAsks) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString pfad = p.Dokument("Geteilt.zvi", Eingabephase::kSteildach);
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  p.Gebaeude()->Beschreibung = "von A";
  p.Doc()->SetModifiedFlag(true);
  SpeichereAnders(pfad, "von B");
  const QString frage = CZAVIDoc::TextDateiGeaendert(pfad);
  dialoge.ErwarteDatei(pfad);
  dialoge.Erwarte(frage, Antwort::Abbrechen);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  EXPECT_EQ(BeschreibungIn(pfad), "von B");
  EXPECT_TRUE(p.Doc()->IsModified());

  const QString anderer = p.Pfad("Anderer.zvi");
  dialoge.ErwarteDatei(pfad);
  dialoge.Erwarte(frage, Antwort::SpeichernUnter);
  dialoge.ErwarteDatei(anderer);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  EXPECT_EQ(BeschreibungIn(pfad), "von B");
  EXPECT_EQ(BeschreibungIn(anderer), "von A");
  EXPECT_EQ(p.Doc()->GetPathName(), anderer);
}

namespace {

// The mark another running program leaves beside a document it has open: a process that
// waits, and its line.
struct AndererHalter {
  explicit AndererHalter(const QString& dokument) {
    prozess.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    EXPECT_TRUE(prozess.waitForStarted());
    QFile sperre(QString::fromStdString(Dateisperre::Sperrdatei(QFile::encodeName(dokument).toStdString())));
    EXPECT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.write(QByteArray::fromStdString(Dateisperre::Eintrag(prozess.processId())));
  }
  ~AndererHalter() {
    prozess.kill();
    prozess.waitForFinished();
  }
  QProcess prozess;
};

}  // namespace

TEST(Oeffnen, AFileAnotherRunningProgramHasOpenIsToldAndAKilledOnesMarkIsNot) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString pfad = p.Dokument("Offen.zvi", Eingabephase::kSteildach);
  const QString sperre = QString::fromStdString(Dateisperre::Sperrdatei(QFile::encodeName(pfad).toStdString()));
  Haus* vorher = p.Gebaeude();
  {
    AndererHalter anderer(pfad);
    // "Nein" leaves the open project and the recent-file list as they were.
    p.app->AddToRecentFileList(pfad);
    dialoge.Erwarte(CZAVIDoc::TextAndersGeoeffnet(pfad), Antwort::Nein);
    p.app->Router().Ausfuehren(Befehl::LetzteDatei);
    EXPECT_EQ(p.Gebaeude(), vorher);
    EXPECT_EQ(p.app->GetLetzteDateien().Eintraege().value(0), pfad);
    dialoge.Erwarte(CZAVIDoc::TextAndersGeoeffnet(pfad), Antwort::Ja);
    ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
    EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kSteildach);
    // The other program's line stays, it is still running, and this one's comes after it.
    EXPECT_EQ(OhneZeit(Programm::Lies(sperre).toStdString()),
              OhneZeit(Dateisperre::Eintrag(anderer.prozess.processId()) +
                       Dateisperre::Eintrag(QCoreApplication::applicationPid())));
    ASSERT_TRUE(p.app->OnFileNewDirekt());
  }
  // The other program was killed and left its mark: opening asks nothing and marks the
  // file as this program's, until the document is given up.
  ASSERT_TRUE(QFile::exists(sperre));
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  EXPECT_EQ(dialoge.gezeigt.size(), 2u);
  EXPECT_EQ(OhneZeit(Programm::Lies(sperre).toStdString()),
            OhneZeit(Dateisperre::Eintrag(QCoreApplication::applicationPid())));
  ASSERT_TRUE(p.app->OnFileNewDirekt());
  EXPECT_FALSE(QFile::exists(sperre));
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  EXPECT_TRUE(QFile::exists(sperre));
  p.app.reset();
  EXPECT_FALSE(QFile::exists(sperre));
}

// "Speichern unter..." onto another file that a running program has open asks first, as the
// opening does: "Nein" asks for another name, "Ja" writes.
TEST(Speichern, SaveAsOntoAFileAnotherRunningProgramHasOpenAsks) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString fremd = p.Dokument("Fremd.zvi", Eingabephase::kWand);
  const QByteArray vorher = Programm::Lies(fremd);
  p.Gebaeude()->Beschreibung = "von hier";
  AndererHalter anderer(fremd);
  const QString frage = CZAVIDoc::TextAndersGeoeffnetSpeichern(fremd);
  ASSERT_TRUE(frage.startsWith(
      QStringLiteral("Die Datei %1 ist bereits in einem anderen ZAVI-Fenster geöffnet.").arg(fremd)));
  dialoge.ErwarteDatei(fremd);
  dialoge.Erwarte(frage, Antwort::Nein);
  dialoge.ErwarteDatei(QString());
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  EXPECT_EQ(Programm::Lies(fremd), vorher);
  EXPECT_TRUE(p.Doc()->GetPathName().isEmpty());

  const QString anderes = p.Pfad("Anderes.zvi");
  dialoge.ErwarteDatei(fremd);
  dialoge.Erwarte(frage, Antwort::Nein);
  dialoge.ErwarteDatei(anderes);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  EXPECT_EQ(Programm::Lies(fremd), vorher);
  EXPECT_EQ(p.Doc()->GetPathName(), anderes);

  dialoge.ErwarteDatei(fremd);
  dialoge.Erwarte(frage, Antwort::Ja);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  EXPECT_EQ(BeschreibungIn(fremd), "von hier");
  EXPECT_EQ(p.Doc()->GetPathName(), fremd);
  // Saving its own file again asks no more.
  p.Doc()->SetModifiedFlag(true);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichern);
  EXPECT_FALSE(p.Doc()->IsModified());
}

// A mark of a program on another host, which cannot be checked from here, is named with its
// host and since when, opening and saving alike; a line without the time names the host.
TEST(Oeffnen, AProgramOnAnotherHostIsNamedWithItsHostAndSinceWhen) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString pfad = p.Dokument("Netz.zvi", Eingabephase::kWand);
  const QString sperre = QString::fromStdString(Dateisperre::Sperrdatei(QFile::encodeName(pfad).toStdString()));
  const long long seit = 1766700000;
  const QString zeit =
      QDateTime::fromSecsSinceEpoch(seit).toString(QStringLiteral("dd.MM.yyyy, HH:mm")) + QStringLiteral(" Uhr");
  const struct {
    const char* zeile;
    QString genannt;
  } faelle[] = {
      {"4711 1 buero-pc 1766700000\n",
       QStringLiteral("Auf dem Rechner „buero-pc“ ist sie seit %1 geöffnet; ob ZAVI dort noch läuft, lässt sich "
                      "von hier aus nicht prüfen.")
           .arg(zeit)},
      {"4711 1 buero-pc\n", QStringLiteral("Auf dem Rechner „buero-pc“ ist sie geöffnet; ob ZAVI dort noch läuft, "
                                           "lässt sich von hier aus nicht prüfen.")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile);
    p.SchreibeDatei(sperre, f.zeile);
    dialoge.Erwarte(QStringLiteral("Die Datei %1 ist bereits in einem anderen ZAVI-Fenster geöffnet.\n%2\n"
                                   "Bevor ein Fenster die Änderungen des anderen überschreibt, fragt es nach.\n"
                                   "Trotzdem öffnen?")
                        .arg(pfad, f.genannt),
                    Antwort::Nein);
    EXPECT_EQ(p.app->OpenDocumentFile(pfad), nullptr);
    dialoge.ErwarteDatei(pfad);
    dialoge.Erwarte(QStringLiteral("Die Datei %1 ist bereits in einem anderen ZAVI-Fenster geöffnet.\n%2\n"
                                   "Wird sie hier überschrieben, erfährt das andere Fenster davon erst, wenn es "
                                   "selbst speichert.\nTrotzdem speichern?")
                        .arg(pfad, f.genannt),
                    Antwort::Nein);
    dialoge.ErwarteDatei(QString());
    p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  }
  // A program of this host is not named: it runs, the mark says so.
  AndererHalter anderer(pfad);
  dialoge.Erwarte(CZAVIDoc::TextAndersGeoeffnet(pfad), Antwort::Nein);
  EXPECT_EQ(p.app->OpenDocumentFile(pfad), nullptr);
}

// A save cut short (the program killed) leaves its complete temporary copy beside the
// document: the next opening removes it, unless another running program has the document
// open and may be saving it.
TEST(Oeffnen, TheTemporaryFileOfASaveCutShortGoesWithTheNextOpening) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  const QString pfad = p.Dokument("Abbruch.zvi", Eingabephase::kWand);
  const QString temp = pfad + QStringLiteral(".tmp");
  p.SchreibeDatei(temp, Programm::Lies(pfad));
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  EXPECT_FALSE(QFile::exists(temp));
  ASSERT_TRUE(p.app->OnFileNewDirekt());

  p.SchreibeDatei(temp, Programm::Lies(pfad));
  {
    AndererHalter anderer(pfad);
    dialoge.Erwarte(CZAVIDoc::TextAndersGeoeffnet(pfad), Antwort::Ja);
    ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
    EXPECT_TRUE(QFile::exists(temp));
    ASSERT_TRUE(p.app->OnFileNewDirekt());
  }
  // The other program has gone meanwhile.
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  EXPECT_FALSE(QFile::exists(temp));
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
}

// "Speichern unter..." proposes a new document under its project's name, a saved one under
// its own file.
TEST(Speichern, SaveAsProposesTheProjectsName) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Gebaeude()->Beschreibung = "Haus Lindenweg 3/4";
  dialoge.ErwarteDatei(QString());
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  ASSERT_EQ(dialoge.dateiAnfragen.size(), 1u);
  EXPECT_TRUE(dialoge.dateiAnfragen[0].speichern);
  EXPECT_EQ(QFileInfo(dialoge.dateiAnfragen[0].vorgabe).fileName(), QStringLiteral("Haus Lindenweg 3-4.zvi"));
  // Without a name the title stands.
  p.Gebaeude()->Beschreibung = " ";
  dialoge.ErwarteDatei(QString());
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  ASSERT_EQ(dialoge.dateiAnfragen.size(), 2u);
  EXPECT_EQ(QFileInfo(dialoge.dateiAnfragen[1].vorgabe).fileName(), QStringLiteral("Unbenannt.zvi"));
  // Saved once, the file's own name.
  p.Gebaeude()->Beschreibung = "Anderer Name";
  const QString pfad = p.Pfad("Gespeichert.zvi");
  dialoge.ErwarteDatei(pfad);
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  dialoge.ErwarteDatei(QString());
  p.app->Router().Ausfuehren(Befehl::DateiSpeichernUnter);
  ASSERT_EQ(dialoge.dateiAnfragen.size(), 4u);
  EXPECT_EQ(QFileInfo(dialoge.dateiAnfragen[3].vorgabe).fileName(), QStringLiteral("Gespeichert.zvi"));
}
