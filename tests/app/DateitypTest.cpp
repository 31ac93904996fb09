/*
 * Checks how the program makes itself known to the desktop as the one that opens .zvi files, and
 * how the lock-key indicators in the status bar behave. The registration tests read back the MIME
 * and desktop files, both after a real start and after direct calls with a folder of their own.
 * The indicator tests send key events to the main window, first with the program's own indicators,
 * then with a second set whose system state the test supplies.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>

#include "AppFixture.h"
#include "app/CStatusAnzeigen.h"
#include "app/Dateityp.h"

namespace {

// A file that cannot be opened reads as empty, so the checks for its content fail instead of
// crashing.
QByteArray Lies(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Dateityp, TheExecLineQuotesTheProgramPathAsTheDesktopWantsIt) {
  struct Fall {
    const char* pfad;
    const char* exec;
  };
  for (const Fall& f :
       {Fall{"/opt/zavi/zavi", "\"/opt/zavi/zavi\""}, Fall{"/home/a b/zavi", "\"/home/a b/zavi\""},
        Fall{"/x/$HOME\"`\\z", "\"/x/\\$HOME\\\"\\`\\\\z\""}, Fall{"/x/100%/zavi", "\"/x/100%%/zavi\""}}) {
    EXPECT_EQ(Dateityp::ExecArgument(QString::fromUtf8(f.pfad)).toStdString(), f.exec);
  }
}

TEST(Dateityp, EveryStartRegistersTheDocumentTypeInTheUsersDataFolder) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // The test program's main function points XDG_DATA_HOME to a temporary folder, so this start
  // does not write into the user's real data folder.
  const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QByteArray mime = Lies(daten + QStringLiteral("/mime/packages/zavi.xml"));
  EXPECT_TRUE(mime.contains("<glob pattern=\"*.zvi\"/>"));
  EXPECT_TRUE(mime.contains("type=\"application/x-zavi-dokument\""));
  const QByteArray eintrag = Lies(daten + QStringLiteral("/applications/zavi.desktop"));
  EXPECT_TRUE(eintrag.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(eintrag.contains("MimeType=application/x-zavi-dokument;\n"));
  EXPECT_TRUE(eintrag.contains(
      ("Exec=" + Dateityp::ExecArgument(QCoreApplication::applicationFilePath()) + " %f\n").toUtf8()));

  // A moved program rewrites the entry; an unchanged one is left alone.
  QTemporaryDir ordner;
  ASSERT_TRUE(Dateityp::Registriere(QStringLiteral("/alt/zavi"), ordner.path()));
  const QString desktop = ordner.filePath(QStringLiteral("applications/zavi.desktop"));
  // The time stamp shows whether the second call wrote the file: registering the same path again
  // must succeed and leave it as it was.
  const QDateTime erst = QFileInfo(desktop).lastModified();
  ASSERT_TRUE(Dateityp::Registriere(QStringLiteral("/alt/zavi"), ordner.path()));
  EXPECT_EQ(QFileInfo(desktop).lastModified(), erst);
  ASSERT_TRUE(Dateityp::Registriere(QStringLiteral("/neu/zavi"), ordner.path()));
  EXPECT_TRUE(Lies(desktop).contains("Exec=\"/neu/zavi\" %f"));
}

TEST(Statusleiste, TheLockIndicatorsFollowTheLockKeys) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  auto* anzeigen = p.Rahmen()->StatusBar()->findChild<CStatusAnzeigen*>();
  ASSERT_TRUE(anzeigen);
  EXPECT_EQ(anzeigen->Anzeige(CStatusAnzeigen::Umschalt)->text(), QStringLiteral("UF"));
  EXPECT_EQ(anzeigen->Anzeige(CStatusAnzeigen::Num)->text(), QStringLiteral("NUM"));
  EXPECT_EQ(anzeigen->Anzeige(CStatusAnzeigen::Rollen)->text(), QStringLiteral("RF"));
  EXPECT_FALSE(anzeigen->Anzeige(CStatusAnzeigen::Umschalt)->isEnabled());
  // Two presses in a row: the first switches the indicator on, the second off. Num Lock must stay
  // off through both.
  for (bool ein : {true, false}) {
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(p.Rahmen(), &druck);
    EXPECT_EQ(anzeigen->Ein(CStatusAnzeigen::Umschalt), ein);
    EXPECT_EQ(anzeigen->Anzeige(CStatusAnzeigen::Umschalt)->isEnabled(), ein);
    EXPECT_FALSE(anzeigen->Ein(CStatusAnzeigen::Num));
  }
}

TEST(Statusleiste, TheLockIndicatorsShowTheStateTheSystemReports) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // Bar, state and counter are declared before the indicators, so they outlive the object whose
  // reader refers to them.
  QStatusBar leiste;
  std::array<bool, 3> system{true, false, true};
  int gelesen = 0;
  // The reader hands out the test's own array, indexed by the indicator type, and counts how often
  // it is asked.
  CStatusAnzeigen anzeigen(&leiste, [&] {
    ++gelesen;
    return std::optional<std::array<bool, 3>>(system);
  });
  const auto zeigt = [&](std::array<bool, 3> soll) {
    for (auto t : {CStatusAnzeigen::Umschalt, CStatusAnzeigen::Num, CStatusAnzeigen::Rollen}) {
      EXPECT_EQ(anzeigen.Ein(t), soll[t]) << t;
      EXPECT_EQ(anzeigen.Anzeige(t)->isEnabled(), soll[t]) << t;
    }
  };
  // A lock switched on before the start shows from the start.
  zeigt({true, false, true});
  // The state is read again when a lock key goes down and when it goes up (a lock goes off on
  // the release), never switched by the program itself; other keys read nothing.
  system = {true, true, true};
  // The event goes to the main window, although these indicators sit in another bar: they must
  // notice lock keys wherever the focus is.
  QKeyEvent num(QEvent::KeyPress, Qt::Key_NumLock, Qt::NoModifier);
  QApplication::sendEvent(p.Rahmen(), &num);
  zeigt({true, true, true});
  system = {false, true, true};
  QKeyEvent caps(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
  QApplication::sendEvent(p.Rahmen(), &caps);
  QKeyEvent capsAuf(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
  QApplication::sendEvent(p.Rahmen(), &capsAuf);
  zeigt({false, true, true});
  const int vorher = gelesen;
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(p.Rahmen(), &a);
  // The unchanged count proves that an ordinary key did not even ask for the state; the display
  // alone could not show this.
  EXPECT_EQ(gelesen, vorher);
  // A lock switched in another program shows when this one becomes active again.
  system = {false, false, false};
  // No key is involved here: the activation event by itself must lead to a fresh reading.
  QEvent aktiv(QEvent::ApplicationActivate);
  QApplication::sendEvent(qApp, &aktiv);
  zeigt({false, false, false});
}
