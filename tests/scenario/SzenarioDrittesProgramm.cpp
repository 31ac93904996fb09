// The file open here; a second program on the desktop opens it too, is told so and opens it
// anyway ("Ja", typed into its question). This program gives the file up: the second one
// still has it, so opening it here again, as a third program would, is told so.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/CZAVIDoc.h"
#include "platform/gui/Befehle.h"
#include "scenario/Szenario.h"

namespace {

// The desktop's tool that finds another program's window and types into it; its output.
QString Xdotool(const QStringList& argumente) {
  QProcess x;
  x.start(QStringLiteral("xdotool"), argumente);
  if (!x.waitForFinished(30000)) return {};
  return QString::fromUtf8(x.readAllStandardOutput()).trimmed();
}

}  // namespace

void SzenarioDrittesProgramm(Szenario& s) {
  const QString geteilt = s.p.Doc()->GetPathName();
  ASSERT_TRUE(geteilt.endsWith(QStringLiteral("geteilt.zvi")));
  // The stage cannot run without the tool: that fails the test, it does not pass it by.
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
    ADD_FAILURE() << "xdotool is missing: scripts/setup.sh installs it";
    return;
  }
  const QByteArray hier = QByteArray::number(QCoreApplication::applicationPid()) + ' ';
  ASSERT_TRUE(Programm::Lies(Sperre(geteilt)).startsWith(hier));

  // The second program, on this desktop with settings of its own.
  QTemporaryDir eigenes;
  QProcess zweites;
  StarteAnderesProgramm(zweites, eigenes, QStringLiteral("xcb"), geteilt);
  ASSERT_TRUE(zweites.waitForStarted());
  struct Ende {
    QProcess& p;
    ~Ende() {
      p.kill();
      p.waitForFinished();
    }
  } ende{zweites};
  const QString pid = QString::number(zweites.processId());
  // Its question "bereits in einem anderen ZAVI-Fenster geöffnet", answered "Ja".
  // Searched for again until it shows: a window that goes while the tool walks the tree ends
  // that search with an X error and no answer.
  QString frage;
  const bool gefragt = QTest::qWaitFor(
      [&] {
        frage = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                         QStringLiteral("--name"), QStringLiteral("^ZAVI$")});
        return !frage.isEmpty();
      },
      180000);
  ASSERT_TRUE(gefragt) << "the second program asks before it opens the file";
  Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), frage.section(u'\n', 0, 0),
           QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+j")});
  const QByteArray zweiteMarke = pid.toUtf8() + ' ';
  ASSERT_TRUE(QTest::qWaitFor([&] { return Programm::Lies(Sperre(geteilt)).contains('\n' + zweiteMarke); }, 60000))
      << "the second program adds itself to the mark";

  // Given up here, the file is still the second program's.
  ASSERT_TRUE(s.Befehl(Befehl::DateiNeu));
  EXPECT_TRUE(Programm::Lies(Sperre(geteilt)).startsWith(zweiteMarke));
  EXPECT_FALSE(Programm::Lies(Sperre(geteilt)).contains(hier));
  s.dialoge.ErwarteDatei(geteilt);
  s.dialoge.Erwarte(CZAVIDoc::TextAndersGeoeffnet(geteilt), Antwort::Ja);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  EXPECT_EQ(s.p.Doc()->GetPathName(), geteilt);
  s.Rahmen()->activateWindow();
}
