// The 2D view in the dormer input.
#include <string>

#include "graphics/AnsichtRahmen.h"
#include "graphics/C2DView.h"
#include "graphics/Eingabeanzeige.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Wertepruefung.h"
#include "platform/Zahlen.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

namespace {

// Local to this file, like the constant of the same name in C2DView.cpp; change both together or
// the read-outs will differ in their decimals.
constexpr int kAnzeigeGenauigkeit = 2;

QString TextUeberstand() {
  return QStringLiteral(
      "Die Geometrie der Gaube ist nicht zulässig.\nGrund: die Gaube ragt über die Dachfläche\nheraus.\n"
      "Überprüfen Sie bitte noch einmal die Einstellungen.");
}

QString TextUeberschneidung() {
  return QStringLiteral(
      "Die Geometrie der Gaube ist nicht zulässig.\nGrund: die Gaube überschneidet sich\nmit bereits "
      "vorhandenen Gauben.\nÜberprüfen Sie bitte noch einmal die Einstellungen.");
}

// Meant for ZuSchmal and ZuNiedrig: any value other than ZuSchmal gets the front wall text. The
// limits are taken from Wertebereiche, so the message follows a changed range, in the user's
// number style.
QString TextGroesse(CGaubenEingabe::Pruefung p) {
  const Zahlenstil stil = BenutzerZahlenstil();
  const QString grund =
      p == CGaubenEingabe::Pruefung::ZuSchmal
          ? QStringLiteral("die Gaube ist schmaler\nals %1 m.")
                .arg(QString::fromStdString(Wertebereiche::Grenztext(Wertebereiche::kGaubenbreite.min, stil)))
          : QStringLiteral("die Frontwand der Gaube ist\nniedriger als %1 m.")
                .arg(QString::fromStdString(Wertebereiche::Grenztext(Wertebereiche::kGaubenfront.min, stil)));
  return QStringLiteral("Die Geometrie der Gaube ist nicht zulässig.\nGrund: ") + grund +
         QStringLiteral("\nÜberprüfen Sie bitte noch einmal die Einstellungen.");
}

// Ok yields an empty text; ApplyGaube asks only for failed checks.
QString TextPruefung(CGaubenEingabe::Pruefung p) {
  switch (p) {
    case CGaubenEingabe::Pruefung::Ueberstand: return TextUeberstand();
    case CGaubenEingabe::Pruefung::Ueberschneidung: return TextUeberschneidung();
    case CGaubenEingabe::Pruefung::ZuSchmal:
    case CGaubenEingabe::Pruefung::ZuNiedrig: return TextGroesse(p);
    case CGaubenEingabe::Pruefung::Ok: break;
  }
  return {};
}

}  // namespace

// Setup must run before ZeigeGaube, which reads the dormer's values from m_eingabe. Without a
// building nothing changes and the view is not shown.
void C2DView::SetupGaube(const Plane& dachflaeche, int index) {
  Haus* haus = HoleHaus();
  if (!haus) return;
  m_eingabe.Zeichnen = 0;
  m_eingabe.Gaube.Setup(*haus, dachflaeche, index);
  ZeigeGaube();
  show();
  raise();
  update();
  Aktualisiere();
}

void C2DView::ZeigeGaube() {
  Eingabeanzeige* anzeige = Anzeige();
  if (!anzeige) return;
  const CGaubenEingabe& g = m_eingabe.Gaube;
  const std::pair<int, double> werte[] = {{CGaubenEingabe::kBreite, g.Breite},
                                          {CGaubenEingabe::kHoehe300, g.Hoehe300},
                                          {CGaubenEingabe::kHoehe200, g.Hoehe200},
                                          {CGaubenEingabe::kHoehe100, g.Hoehe100}};
  for (const auto& [id, wert] : werte) {
    std::string text;
    // A value that cannot be formatted keeps the field's previous text. LeseAnzeige follows once
    // after the loop, when all four fields have been handled.
    if (FormatZahlAuto(wert, text, kAnzeigeGenauigkeit, BenutzerZahlenstil())) anzeige->SetAnzeige(id, text);
  }
  anzeige->LeseAnzeige();
}

void C2DView::Beende3D() {
  hide();
  if (AnsichtRahmen* rahmen = m_rahmen) rahmen->RedrawViews();
}

void C2DView::BeendeGaubenphase() {
  Haus* haus = HoleHaus();
  AnsichtRahmen* rahmen = m_rahmen;
  // Acts in the dormer phase alone, so a repeated call does nothing. The phase is changed before
  // SetupPhase, which then finds the building in k3D.
  if (!haus || !rahmen || haus->Phase != Eingabephase::kGaube) return;
  haus->Phase = Eingabephase::k3D;
  rahmen->SetupPhase();
}

bool C2DView::ApplyGaube() {
  Haus* haus = HoleHaus();
  CGaubenEingabe& g = m_eingabe.Gaube;
  if (!haus || !g.Aktiv) return false;
  // Brought up to date with the building before Pruefe judges it.
  g.Update(*haus);
  const CGaubenEingabe::Pruefung pruefung = g.Pruefe();
  if (pruefung != CGaubenEingabe::Pruefung::Ok) {
    ZeigeMeldung(this, TextPruefung(pruefung));
    // The input stays active after a failed check, so the user can correct the dormer and apply it
    // again. Declining either of the questions below ends the input instead.
    return false;
  }
  if (ZeigeMeldung(this, QStringLiteral("Gaubendaten übernehmen?"), Knoepfe::JaNein, Symbol::Frage,
                   Antwort::Nein) != Antwort::Ja) {
    g.Aktiv = false;
    Beende3D();
    return false;
  }
  // A new dormer changes the existing building: the variants' measures would no longer fit.
  if (!m_rahmen || !m_rahmen->BestaetigeAenderung(this) || !(haus = HoleHaus())) {
    g.Aktiv = false;
    Beende3D();
    return false;
  }
  // Reached only with a valid dormer, a Yes and the change confirmed; up to here the document has
  // not been marked as modified.
  Geaendert();
  g.Uebernehme(*haus);
  Beende3D();
  // The dormer's footprint leaves the roof face at once: the side bar's envelope follows.
  if (AnsichtRahmen* rahmen = m_rahmen) rahmen->UpdateRollupPages();
  return true;
}

void C2DView::DeleteGaubenElemente(std::int32_t code) {
  if (Haus* haus = HoleHaus()) CGaubenEingabe::DeleteGaubenElemente(*haus, code);
}

void C2DView::FindFlaeche(Plane& out, std::int32_t code) {
  Haus* haus = HoleHaus();
  // Assigned in either case: without a building out becomes a default Plane rather than keeping
  // its old content.
  out = haus ? CGaubenEingabe::FindFlaeche(*haus, code) : Plane();
}
