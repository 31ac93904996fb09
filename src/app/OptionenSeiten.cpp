/*
 * Keeps the option pages between runs and lends them to a new sheet each time. Bearbeiten changes
 * the caller's options only after OK, then offers to store them in the profile; the outcome of
 * that step does not affect its result.
 */
#include "app/OptionenSeiten.h"

#include <QString>

#include "app/CZAVIApp.h"
#include "app/OptAlgorithmus.h"
#include "app/OptKosten.h"
#include "app/OptProgSan.h"
#include "app/OptSanHeizung.h"
#include "app/Optionen.h"
#include "model/DOptionen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/HausRahmen.h"

OptionenSeiten::OptionenSeiten(HausRahmen* rahmen)
    : ProgSan(std::make_unique<OptProgSan>()),
      Kosten(std::make_unique<OptKosten>()),
      SanHeizung(std::make_unique<OptSanHeizung>(rahmen)),
      Algorithmus(std::make_unique<OptAlgorithmus>()),
      rahmen_(rahmen) {}

OptionenSeiten::~OptionenSeiten() = default;

QString OptionenSeiten::TextAlsStandard() {
  return QStringLiteral("Sollen die Optionen als Standard für\nzukünftige Projekte gespeichert werden?");
}

QString OptionenSeiten::TextNichtGespeichert() {
  return QStringLiteral("Die Optionen konnten nicht als Standard gespeichert werden.");
}

bool OptionenSeiten::Bearbeiten(QWidget* parent, DOptionen& optionen, Profil& profil) {
  Optionen sheet(QStringLiteral("Optionen"), parent);
  // Pages read Daten as they become active, so the copy is made before the sheet runs.
  sheet.Daten = optionen;
  sheet.AddPage(ProgSan.get());
  sheet.AddPage(Kosten.get());
  sheet.AddPage(SanHeizung.get());
  // With the sheet as context the connection ends with it, so the captured reference to the local
  // sheet does not outlive it.
  QObject::connect(&sheet, &Optionen::hilfeAngefordert, &sheet, [this, &sheet] {
    if (rahmen_) rahmen_->ZeigeHilfe(&sheet, QStringLiteral("varianten"));
  });
  if (sheet.DoModal() != IDOK) return false;
  optionen = sheet.Daten;
  // SaveToRegistry runs only after Ja; with Nein the new options still apply to the caller.
  if (ZeigeMeldung(parent, TextAlsStandard(), Knoepfe::JaNein, Symbol::Frage, Antwort::Ja) == Antwort::Ja &&
      !optionen.SaveToRegistry(profil)) {
    // The user asked for it: a profile that could not be written must not pass for saved.
    ZeigeMeldung(parent, TextNichtGespeichert(), Knoepfe::Ok, Symbol::Warnung);
  }
  return true;
}
