/*
 * Sets up the shared measure page for walls and adds a check that compares cavity insulation with
 * the air layer it fills.
 */
#include "renovation/CWandSanDlg.h"

#include <cmath>

#include "platform/gui/Benutzerdialoge.h"

CWandSanDlg::CWandSanDlg(CSanEingabeDlg* editor)
    : CBauteilSanArt({BenutzerMassnahmen::Tabelle::Wand, "Bitte die zu sanierenden Wände bestimmen!",
                      "Sanierungsmaßnahme für Wand Nr. ", true, "Wände"},
                     editor) {}

QString CWandSanDlg::TextLuftschicht(int nummer) {
  return QStringLiteral(
             "Die Dicke der Luftschicht(en) in Wand Nr. %1 stimmt nicht mit der Dicke der "
             "Zwischenraumdämmung überein. Trotzdem fortsetzen?")
      .arg(nummer);
}

bool CWandSanDlg::CheckEingaben() {
  if (!CBauteilSanDlg::CheckEingaben()) return false;
  if (!haus_) return true;
  for (int i = 0; i < Anzahl(); ++i) {
    const DWand* w = haus_->Waende[i];
    // Walls without an entry for this variant or without a layer structure have nothing to
    // compare.
    if (!w || variante_ >= w->GetMassnahmenAnzahl() || w->SchichtenBenutzen == DBauteilOpaque::kOhneSchichtaufbau)
      continue;
    const DSBauteilOpaque& m = w->GetMassnahme(variante_);
    if (m.Verwendung != DSBauteilOpaque::VerwendungZwischen) continue;
    // A difference of 0.0005 passes, one of 0.002 asks. Any answer but Ja stops at this wall and
    // keeps the editor on the page.
    if (std::fabs(w->GetLuftschichtDicke() - m.Dicke) > 0.001 &&
        ZeigeMeldung(this, TextLuftschicht(i + 1), Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja) {
      return false;
    }
  }
  return true;
}
