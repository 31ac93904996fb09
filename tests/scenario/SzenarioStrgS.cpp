// Back from the results on the project page, a description typed and no "Weiter >>": Strg+S
// writes it into the file, as the close question's "Speichern" would, and the title is clean.
#include <QFile>

#include "app/CProjektDlg.h"
#include "app/CZAVIDoc.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/OffeneEingabe.h"
#include "scenario/Szenario.h"

void SzenarioStrgSMitEingabe(Szenario& s) {
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  const QString pfad = s.p.Doc()->GetPathName();
  ASSERT_FALSE(pfad.isEmpty());
  s.dialoge.Erwarte(CMainFrameTestzugang::TextZurueckZurEingabe());
  ASSERT_TRUE(s.Befehl(Befehl::ZurueckZurEingabe));
  ASSERT_EQ(s.Phase(), Eingabephase::kProjekt2);
  auto* projekt = Szenario::Fenster<CProjektDlg>();
  ASSERT_TRUE(projekt);
  const std::string vorher = s.Gebaeude()->Beschreibung;
  Szenario::Tippe(projekt->GetDlgItem(CProjektDlg::kBeschreibung), QStringLiteral("Haus am Hang, Dach neu"));
  ASSERT_TRUE(projekt->HatOffeneEingabe());
  ASSERT_EQ(s.Gebaeude()->Beschreibung, vorher);

  // The keys, pressed on the page; the project has its name, no file dialog comes.
  const std::size_t dateien = s.dialoge.dateiAnfragen.size();
  QTest::keyClick(projekt, Qt::Key_S, Qt::ControlModifier);
  Szenario::Warte();
  EXPECT_EQ(s.dialoge.dateiAnfragen.size(), dateien);
  EXPECT_FALSE(s.p.Doc()->IsModified());
  EXPECT_FALSE(projekt->HatOffeneEingabe());
  EXPECT_FALSE(s.Rahmen()->windowTitle().contains(u'*')) << s.Rahmen()->windowTitle().toStdString();
  EXPECT_EQ(s.Phase(), Eingabephase::kProjekt2);
  EXPECT_TRUE(projekt->isVisible());
  std::unique_ptr<Haus> gelesen = Programm::Gelesen(pfad);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->Beschreibung, "Haus am Hang, Dach neu");
  EXPECT_EQ(s.Gebaeude()->Beschreibung, "Haus am Hang, Dach neu");
}
