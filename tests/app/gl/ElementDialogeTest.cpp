// The floor and roof list dialogs that the main window runs over its input views.
#include <QLineEdit>
#include <QTest>

#include "app/AppFixture.h"
#include "app/ModalSchritt.h"
#include "elements/Boden.h"
#include "elements/CElementListeDlg.h"
#include "elements/Steildach.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/DBoden.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"

TEST(ElementDialoge, FloorAndRoofDialogsDisableTheViewsAndWriteBackOnOk) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // The input views exist, hidden, as in the 3D phase.
  CMainFrameTestzugang(p.Rahmen()).CreateEingabeViews(true, true);
  ASSERT_TRUE(p.Rahmen()->Ansicht2D());
  ASSERT_TRUE(p.Rahmen()->Ansicht3D());
  constexpr int kBoden = 303010100;
  auto b = std::make_unique<DBoden>();
  b->Name = "Kellerdecke";
  b->Ebene.SetFlaeche(40.0);
  // The same code goes to EditBoden below, and the dialog then shows this floor.
  b->Ebene.Code = b->Ebene.Traegercode = kBoden;
  p.Gebaeude()->Boeden.Add(std::move(b));
  // Cleared after the set-up, so that the flag found set at the end comes from the dialog's OK.
  p.Doc()->SetModifiedFlag(false);

  bool gelaufen = false;
  // Becomes null by itself once the dialog is destroyed, which the check after the run relies on.
  QPointer<CElementListeDlg> offen;
  // Set up before EditBoden is called, because that call returns only when the dialog has closed.
  // The checks run while it is open, the one time the views are disabled, and gelaufen proves that
  // they ran at all.
  BeiDialog<CElementListeDlg>(&gelaufen, [&](CElementListeDlg& d) {
    offen = &d;
    EXPECT_TRUE(dynamic_cast<Boden*>(&d));
    EXPECT_FALSE(p.Rahmen()->Ansicht2D()->isEnabled());
    EXPECT_FALSE(p.Rahmen()->Ansicht3D()->isEnabled());
    auto* name = qobject_cast<QLineEdit*>(d.GetDlgItem(CElementListeDlg::IdName[0]));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("Kellerdecke"));
    name->setText(QStringLiteral("Bodenplatte"));
    QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
  });
  p.Rahmen()->EditBoden(kBoden);
  ASSERT_TRUE(gelaufen);
  EXPECT_TRUE(p.Rahmen()->Ansicht2D()->isEnabled());
  EXPECT_TRUE(p.Rahmen()->Ansicht3D()->isEnabled());
  ASSERT_EQ(p.Gebaeude()->Boeden.GetSize(), 1);
  EXPECT_EQ(p.Gebaeude()->Boeden[0]->Name, "Bodenplatte");
  EXPECT_TRUE(p.Doc()->IsModified());
  // Qt carries out a deleteLater only when its event is delivered. Delivering it here shows that
  // the closed dialog really goes away and is not kept until the main window ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(offen);

  // The pitched-roof launcher hands back the modal result.
  gelaufen = false;
  BeiDialog<CElementListeDlg>(&gelaufen, [](CElementListeDlg& d) {
    EXPECT_TRUE(dynamic_cast<Steildach*>(&d));
    QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton);
  });
  // Cancelling must enable the views again just as OK does.
  EXPECT_EQ(p.Rahmen()->EditSteildach(209010100), IDCANCEL);
  EXPECT_TRUE(gelaufen);
  EXPECT_TRUE(p.Rahmen()->Ansicht2D()->isEnabled());
}
