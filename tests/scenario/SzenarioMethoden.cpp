/*
 * Switches the demand panel's calculation method from entry 0 to 1 and 2 and back, and checks what
 * the user reads after each step. Texts are captured as snapshots, so the return to entry 0 must
 * restore the first reading exactly. The building must already be in the results phase, and its
 * indoor temperature has to stay at the caller's value throughout.
 */
#include "app/Kennzahlseiten.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "reports/CBedarfDlg.h"
#include "reports/CBedarfView.h"
#include "reports/core/ErgebnisSeite.h"
#include "scenario/Szenario.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CValueLabel.h"

namespace {

// What the user reads of the existing building's demand: the demand view and the side bar's
// page "Heizung".
struct Anzeige {
  QString ansicht;
  QStringList heizung;
};

Anzeige Lies(CMainFrame& f) {
  Anzeige a;
  if (CBedarfView* v = f.BedarfAnsicht()) a.ansicht = v->toPlainText();
  Kennzahlseiten* seiten = Kennzahlseiten::Von(f);
  // Without the side bar page the list stays empty; with it, three labels of two values each give
  // six entries.
  if (CHeizungDlg* h = seiten ? seiten->Heizung() : nullptr) {
    for (CValueLabel* l : {h->Heizenergiebedarf, h->Verbrauch, h->Heizkosten}) {
      a.heizung << l->ValueText(0) << l->ValueText(1);
    }
  }
  return a;
}

}  // namespace

void SzenarioMethoden(Szenario& s, double innentemperatur) {
  ASSERT_TRUE(s.Gebaeude());
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  CMainFrame* f = s.Rahmen();
  Haus& haus = *s.Gebaeude();
  // Whatever was viewed before, the building computes with its own indoor temperature.
  EXPECT_EQ(haus.Innentemperatur, innentemperatur);

  ASSERT_TRUE(s.Befehl(Befehl::BedarfBestand));
  CBedarfDlg* panel = f->BedarfPanel();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(f->BedarfAnsicht());
  auto* verfahren = qobject_cast<QComboBox*>(Szenario::Feld(panel, CBedarfDlg::IdVerfahren));
  Szenario::WaehleEintrag(verfahren, 0);
  ASSERT_EQ(haus.Berechnungsverfahren, Haus::kVerfahrenEnEV);
  const Anzeige erst = Lies(*f);
  // The view shows the final energy of the monthly method at the building's own temperature.
  {
    Haus kopie(haus);
    // Set from the parameter because the check above is only an EXPECT: the expected figure holds
    // even if the building's temperature has drifted.
    kopie.Innentemperatur = innentemperatur;
    kopie.ComputeEndenergie(0);
    const double e = kopie.Ergebnisse[0]->Heizenergiebedarf;
    // A figure near zero would give a short text that contains() could find almost anywhere.
    ASSERT_GT(e, 1);
    const QString erwartet = QString::fromStdString(ErgebnisSeite::WertText(e, BenutzerZahlenstil()));
    EXPECT_TRUE(erst.ansicht.contains(erwartet)) << erwartet.toStdString() << "\n" << erst.ansicht.toStdString();
  }
  // Rules out a missing page, since two empty lists would pass the final comparison.
  ASSERT_EQ(erst.heizung.size(), 6);

  // The entry's index is also the method number the building stores.
  for (int m : {1, 2}) {
    Szenario::WaehleEintrag(verfahren, m);
    EXPECT_EQ(haus.Berechnungsverfahren, m);
    EXPECT_NE(Lies(*f).ansicht, erst.ansicht) << m;
    EXPECT_EQ(haus.Innentemperatur, innentemperatur) << m;
  }
  Szenario::WaehleEintrag(verfahren, 0);
  const Anzeige wieder = Lies(*f);
  EXPECT_EQ(wieder.ansicht, erst.ansicht);
  EXPECT_EQ(wieder.heizung, erst.heizung);

  ASSERT_TRUE(s.Klicke(QStringLiteral("&Schließen"), panel));
  EXPECT_FALSE(f->BedarfPanel());
}
