// The careless user in the heights phase: a storey of -2 m typed is refused with the range,
// the field keeps the focus and "Weiter >>" stays; put right, the storey is stored as typed,
// and then the storey as it was typed again for the stages that follow.
#include "app/CMainFrameTestzugang.h"
#include "graphics/CHoehenangabenDlg.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Zone.h"
#include "platform/gui/DatenAustausch.h"
#include "scenario/Szenario.h"

void SzenarioBereiche(Szenario& s) {
  ASSERT_EQ(s.Phase(), Eingabephase::kHoehen);
  CHoehenangabenDlg* hoehen = CMainFrameTestzugang(s.Rahmen()).Hoehenangaben();
  ASSERT_TRUE(hoehen && hoehen->isVisible());
  QWidget* feld = hoehen->GetDlgItem(CHoehenangabenDlg::IdVollgeschosshoehe);
  Haus* haus = s.Gebaeude();
  const double vorher = haus->Zonen[0]->Vollgeschosshoehe;
  const QString meldung = QStringLiteral("Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen.");
  s.dialoge.Erwarte(meldung);
  Szenario::Tippe(feld, QStringLiteral("-2"));
  Szenario::Warte();
  EXPECT_TRUE(feld->hasFocus());
  EXPECT_EQ(haus->Zonen[0]->Vollgeschosshoehe, vorher);
  EXPECT_EQ(haus->Vollgeschosshoehe, vorher);
  s.dialoge.Erwarte(meldung);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), hoehen));
  EXPECT_EQ(s.Phase(), Eingabephase::kHoehen);
  EXPECT_TRUE(feld->hasFocus());
  Szenario::Tippe(feld, QStringLiteral("2,8"));
  Szenario::Warte();
  EXPECT_DOUBLE_EQ(haus->Zonen[0]->Vollgeschosshoehe, 2.8);
  EXPECT_DOUBLE_EQ(haus->Vollgeschosshoehe, 2.8);
  // The stages after this one count with the storey as it was.
  Szenario::Tippe(feld, DatenAustausch::FormatDouble(vorher));
  Szenario::Warte();
  EXPECT_EQ(haus->Vollgeschosshoehe, vorher);
}
