// The message boxes as the user sees them, at the smallest and the largest screen: every line
// of a text within the box as the box lays it out, no short last word or unit alone on a line,
// a path broken between its folders only, and the box within the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "platform/gui/Benutzerdialoge.h"

namespace {

// The lines as the box shows them: its own line breaks, and the label's width for each line.
struct Gezeigt {
  QStringList zeilen;
  bool passen = true;  // every line fits the label's width (it does not wrap them further)
  QRect rahmen;
  QRect frei;
};

Gezeigt Zeige(const QString& text) {
  Gezeigt g;
  bool gesehen = false;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    gesehen = true;
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label) {
      const QFontMetrics fm(label->font());
      g.zeilen = label->text().split(QLatin1Char('\n'));
      for (const QString& z : g.zeilen)
        g.passen = g.passen && fm.horizontalAdvance(z) <= label->contentsRect().width();
    }
    g.rahmen = box->frameGeometry();
    g.frei = box->screen()->availableGeometry();
    box->done(0);
  });
  ZeigeMeldung(nullptr, text, Knoepfe::Ok, Symbol::Warnung);
  EXPECT_TRUE(gesehen);
  return g;
}

TEST(Meldungen, NoWordStandsAloneAndEveryLineFitsTheBox) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") ||
      qEnvironmentVariableIsEmpty("ZAVI_FENSTERMANAGER")) {
    GTEST_SKIP() << "needs the display with a window manager of tests/fenstermanager.sh";
  }
  const QString pfad = QStringLiteral(
      "/home/benutzer/Dokumente/Energieberatung/Projekte 2026/"
      "Mehrfamilienhaus-Gartenstrasse-12-Bestand.zvi");
  const struct {
    QString text;
    QString allein;  // what must not stand alone on a line
  } faelle[] = {
      {QStringLiteral("Die Sanierungsvarianten bleiben erhalten.\nErst wenn Sie das bestehende Gebäude ändern, "
                      "müssen alle\nSanierungsvarianten gelöscht werden; ZAVI fragt Sie vorher."),
       QStringLiteral("vorher.")},
      {QStringLiteral("Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen."),
       QStringLiteral("liegen.")},
      {QStringLiteral("Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen."),
       QStringLiteral("W/mK")},
      {QStringLiteral("Änderungen in %1 speichern?").arg(pfad), QStringLiteral("speichern?")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text.toStdString());
    const Gezeigt g = Zeige(f.text);
    EXPECT_TRUE(g.passen) << g.zeilen.join(QStringLiteral(" | ")).toStdString();
    for (const QString& z : g.zeilen) {
      EXPECT_FALSE(z.trimmed() == f.allein || z.trimmed().startsWith(f.allein + QLatin1Char(' ')))
          << g.zeilen.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_TRUE(g.frei.contains(g.rahmen)) << g.rahmen.width() << "x" << g.rahmen.height();
  }
  // The file name stays whole on its line.
  const Gezeigt g = Zeige(QStringLiteral("Änderungen in %1 speichern?").arg(pfad));
  EXPECT_TRUE(
      g.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("Mehrfamilienhaus-Gartenstrasse-12-Bestand.zvi")))
      << g.zeilen.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
