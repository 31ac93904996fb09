#include "scenario/Szenario.h"

#include "platform/gui/Befehle.h"

void SzenarioEingabe(Szenario& s) {
  // Datei > Neu on the fresh program: a new building at the beginning of the input.
  ASSERT_TRUE(s.Befehl(Befehl::DateiNeu));
  ASSERT_TRUE(s.Gebaeude());
  EXPECT_EQ(s.Phase(), 0);
  EXPECT_FALSE(s.p.Doc()->IsModified());
  EXPECT_FALSE(s.Rahmen()->Menu(CMainFrame::kMenuBerechnung)->menuAction()->isEnabled());
}
