#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

#include "AppFixture.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/BestaetigterDruck.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Drucken.h"
#include "platform/gui/Nachrichten.h"
#include "reports/CFlaechenView.h"

namespace {

int Seiten(const QString& pdf) {
  QFile f(pdf);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(
      QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

}  // namespace

TEST(Druckpfade, TheAreasViewPrintsIntoAPdfBesideTheProjectWithoutAPrinter) {
  if (DruckerInstalliert()) GTEST_SKIP() << "a printer is installed here";
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // A saved project: its folder is where the PDF goes.
  const QString pfad = p.Pfad("Haus.zvi");
  ASSERT_TRUE(p.Doc()->OnSaveDocument(pfad));
  p.Doc()->SetPathName(pfad, false);
  p.Gebaeude()->Phase = Eingabephase::kErgebnis;
  p.Rahmen()->SetupPhase();
  SendeNachricht(p.Rahmen(), PrivateNachricht::FlaechenOeffnen());
  ASSERT_TRUE(p.Rahmen()->FlaechenAnsicht());
  BestaetigterDruck druck;
  ASSERT_TRUE(p.app->Router().Ausfuehren(Befehl::Drucken));
  EXPECT_EQ(druck.format, QPrinter::PdfFormat);
  EXPECT_EQ(QFileInfo(druck.datei).absolutePath(), QFileInfo(pfad).absolutePath());
  EXPECT_TRUE(druck.datei.endsWith(QStringLiteral(".pdf")));
  EXPECT_GE(Seiten(druck.datei), 1);
}
