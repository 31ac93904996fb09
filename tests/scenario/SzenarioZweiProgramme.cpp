// Two programs on one file. A second program (a process of its own, on no screen) opens a
// copy of the project; this one opens it as well and is told so. The second one's save comes
// in between (written here as it would write it): Strg+S asks before it overwrites, "Abbrechen"
// leaves the other's file, "Überschreiben" writes what was typed. Once the other program has
// been killed, the mark it left beside the file counts no more.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/CProjektDlg.h"
#include "app/CZAVIDoc.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "platform/gui/Befehle.h"
#include "scenario/Szenario.h"

namespace {

std::string BeschreibungIn(const QString& pfad) {
  std::unique_ptr<Haus> haus = Programm::Gelesen(pfad);
  return haus ? haus->Beschreibung : "(nicht lesbar)";
}

}  // namespace

void SzenarioZweiProgramme(Szenario& s) {
  ASSERT_EQ(s.Phase(), Eingabephase::kProjekt2);
  ASSERT_FALSE(s.p.Doc()->IsModified());
  const QString geteilt = s.p.Pfad("geteilt.zvi");
  ASSERT_TRUE(QFile::copy(s.p.Doc()->GetPathName(), geteilt));

  // The other program, with settings of its own.
  QTemporaryDir eigenes;
  QProcess b;
  StarteAnderesProgramm(b, eigenes, QStringLiteral("offscreen"), geteilt);
  ASSERT_TRUE(b.waitForStarted());
  const QByteArray bMarke = QByteArray::number(b.processId()) + ' ';
  ASSERT_TRUE(QTest::qWaitFor([&] { return Programm::Lies(Sperre(geteilt)).startsWith(bMarke); }, 60000))
      << "the other program marks the file it has open";

  s.dialoge.Erwarte(CZAVIDoc::TextAndersGeoeffnet(geteilt), Antwort::Ja);
  s.dialoge.ErwarteDatei(geteilt);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  ASSERT_EQ(s.p.Doc()->GetPathName(), geteilt);
  ASSERT_EQ(s.Phase(), Eingabephase::kProjekt2);
  // Both programs are in the mark, the other one first.
  const QByteArray hier = QByteArray::number(QCoreApplication::applicationPid()) + ' ';
  EXPECT_TRUE(Programm::Lies(Sperre(geteilt)).startsWith(bMarke));
  EXPECT_TRUE(Programm::Lies(Sperre(geteilt)).contains('\n' + hier));
  auto* projekt = Szenario::Fenster<CProjektDlg>();
  ASSERT_TRUE(projekt);

  // The other program saves its change.
  {
    DOptionen o;
    std::unique_ptr<Haus> haus = Projektdokument::Oeffne(QFile::encodeName(geteilt).toStdString(), o);
    ASSERT_TRUE(haus);
    haus->Beschreibung = "Geändert im anderen Programm";
    ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(geteilt).toStdString(), *haus, o));
  }

  Szenario::Tippe(projekt->GetDlgItem(CProjektDlg::kBeschreibung), QStringLiteral("Geaendert hier"));
  const QString frage = CZAVIDoc::TextDateiGeaendert(geteilt);
  s.dialoge.Erwarte(frage, Antwort::Abbrechen);
  QTest::keyClick(projekt, Qt::Key_S, Qt::ControlModifier);
  Szenario::Warte();
  EXPECT_EQ(BeschreibungIn(geteilt), "Geändert im anderen Programm");
  EXPECT_TRUE(s.p.Doc()->IsModified());
  EXPECT_EQ(GetFensterText(projekt->GetDlgItem(CProjektDlg::kBeschreibung)), QStringLiteral("Geaendert hier"));

  s.dialoge.Erwarte(frage, Antwort::Ueberschreiben);
  QTest::keyClick(projekt, Qt::Key_S, Qt::ControlModifier);
  Szenario::Warte();
  EXPECT_EQ(BeschreibungIn(geteilt), "Geaendert hier");
  EXPECT_FALSE(s.p.Doc()->IsModified());
  // Saved again with nothing written in between: no question.
  const std::size_t gefragt = s.dialoge.gezeigt.size();
  QTest::keyClick(projekt, Qt::Key_S, Qt::ControlModifier);
  Szenario::Warte();
  EXPECT_EQ(s.dialoge.gezeigt.size(), gefragt);

  // Killed, the other program leaves its mark; opened afresh, the file is this program's.
  b.kill();
  ASSERT_TRUE(b.waitForFinished());
  ASSERT_TRUE(QFile::exists(Sperre(geteilt)));
  ASSERT_TRUE(s.Befehl(Befehl::DateiNeu));
  s.dialoge.ErwarteDatei(geteilt);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  EXPECT_EQ(s.p.Doc()->GetPathName(), geteilt);
  EXPECT_TRUE(Programm::Lies(Sperre(geteilt)).startsWith(hier));
  EXPECT_FALSE(Programm::Lies(Sperre(geteilt)).contains(bMarke));
}
