// The variant panel's page "Sanierung": how a variant was made, as far as the building knows it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "model/DBedarf.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"
#include "platform/Zahlenstil.h"
#include "platform/gui/Fenster.h"
#include "renovation/CSanierungsseiteDlg.h"
#include "widgets/CFlatButton.h"
#include "widgets/CValueLabel.h"

// A variant by hand and one of the optimiser (target: the largest saving for 10000 EUR): in
// the session that made them the page names the method and the target; read back from the
// document, which does not store how a variant was made, it names no method at all (neither
// "Manuell" nor "Automatisch") and the group of measures moves up into the free lines.
TEST(Sanierungsseite, NamesTheMethodOnlyWhereTheBuildingKnowsIt) {
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  Haus haus;
  DOptionen optionen;
  ASSERT_EQ(haus.AddVariante(true, optionen), 1);
  optionen.mo_Index = 1;
  optionen.mo_Grenze = 10000;
  ASSERT_EQ(haus.AddVariante(false, optionen), 2);

  QTemporaryDir ordner;
  const std::string pfad = QFile::encodeName(ordner.filePath(QStringLiteral("v.zvi"))).toStdString();
  ASSERT_TRUE(Projektdokument::Speichere(pfad, haus, optionen));
  DOptionen gelesen;
  std::unique_ptr<Haus> wieder = Projektdokument::Oeffne(pfad, gelesen);
  ASSERT_TRUE(wieder);
  ASSERT_EQ(wieder->AnzahlVarianten, 2);

  QWidget host;
  CSanierungsseiteDlg seite(nullptr, &host);
  ASSERT_TRUE(seite.Create(&host));
  host.show();
  CValueLabel* methode = seite.Methode();
  CValueLabel* ziel = seite.Optimiert();
  const QWidget* massnahmen = seite.Knopf(CSanierungsseiteDlg::IdDach)->parentWidget();

  seite.ShowVariante(haus, 2);
  EXPECT_TRUE(methode->isVisible());
  EXPECT_EQ(methode->ValueText(), QStringLiteral("Automatisch"));
  ASSERT_TRUE(ziel->isVisible());
  EXPECT_EQ(ziel->ValueText(), QStringLiteral("der maximalen Einsparung bei 10.000 EUR Kosten"));
  const int mitZiel = massnahmen->y();

  seite.ShowVariante(haus, 1);
  EXPECT_TRUE(methode->isVisible());
  EXPECT_EQ(methode->ValueText(), QStringLiteral("Manuell"));
  EXPECT_FALSE(ziel->isVisible());
  const int ohneZiel = massnahmen->y();
  EXPECT_LT(ohneZiel, mitZiel);

  for (int v : {1, 2}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(wieder->Ergebnisse[v]->GetOptIndex(), DBedarf::OptIndexUnbekannt);
    seite.ShowVariante(*wieder, v);
    EXPECT_FALSE(methode->isVisible());
    EXPECT_FALSE(ziel->isVisible());
    EXPECT_LT(massnahmen->y(), ohneZiel);
    EXPECT_TRUE(seite.rect().contains(massnahmen->geometry()));
  }
  // A variant made in this session afterwards names its method again.
  seite.ShowVariante(haus, 1);
  EXPECT_TRUE(methode->isVisible());
  EXPECT_EQ(methode->ValueText(), QStringLiteral("Manuell"));
  EXPECT_EQ(massnahmen->y(), ohneZiel);
}
