/*
 * Moves the building's template window to and from the fields of the guided input page, and runs
 * its details and catalogue dialogs. Both dialogs edit a copy that replaces the template only
 * after acceptance. Apart from HatVorlage, the overrides need a template to exist when they are
 * called.
 */
#include "elements/Fenster_einzel.h"

#include "catalogdialogs/CBestandFensterDlg.h"
#include "elements/CFensterDetailsDlg.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"

const CEinzelSeite::Art& Fenster_einzel::Texte() {
  static const Art art{kTemplateId,  "Eingabe Fenster", "fenster",     IdName, IdDetails, IdWeiter, IdZurueck,
                       IdSchrittVor, IdSchrittIst,      IdSchrittNach, 0,      nullptr,   {},       true};
  return art;
}

Fenster_einzel::Fenster_einzel(QWidget* parent, EingabeRahmen* rahmen) : CEinzelSeite(parent, rahmen, Texte()) {}

DFenster* Fenster_einzel::Vorlage() const {
  Haus* haus = Gebaeude();
  // Null without a building or a template; the building keeps ownership.
  return haus ? haus->VorlageFenster.get() : nullptr;
}

void Fenster_einzel::LeseVorlage() {
  const DFenster& v = *Vorlage();
  Name = QString::fromStdString(v.Verglasung);
  Flaeche = v.Flaeche;
  Kommentar = QString::fromStdString(v.Kommentar);
  Rahmenanteil = v.Rahmenanteil * 100.0;
}

void Fenster_einzel::SchreibeVorlage() {
  DFenster& v = *Vorlage();
  v.Nummer = 1;
  v.Verglasung = Name.toStdString();
  v.Flaeche = Flaeche;
  v.Kommentar = Kommentar.toStdString();
  // 30 typed on the page is stored as 0.3.
  v.Rahmenanteil = Rahmenanteil * 0.01;
  v.Orientierung = DFenster::kNord;
}

bool Fenster_einzel::VorlageGueltig() const {
  const DFenster& v = *Vorlage();
  // Glazing and frame must both be named, and the glass value must lie strictly between 0 and 6,
  // so 0 and 6 themselves fail.
  return v.kWertGlas > 0 && v.kWertGlas < 6 && !v.Verglasung.empty() && !v.Rahmen.empty();
}

bool Fenster_einzel::VorlageOhneName() const { return Vorlage()->Verglasung.empty(); }

bool Fenster_einzel::LaufeDetails() {
  CFensterDetailsDlg dlg(this, Dialograhmen());
  dlg.Bauteil = *Vorlage();
  dlg.Eingebettet = 1;
  if (dlg.DoModal() != IDOK) return false;
  // Looked up again because the building may have changed while the dialog ran.
  if (DFenster* v = Vorlage()) *v = dlg.Bauteil;
  return true;
}

bool Fenster_einzel::LaufeAuswahl(bool automatisch) {
  DFenster bauteil = *Vorlage();
  if (!LaufeKatalogAuswahl<CBestandFensterDlg>(bauteil, automatisch, Dialograhmen())) return false;
  DFenster* v = Vorlage();
  // If the template has gone meanwhile, the choice is discarded and counts as not made.
  if (!v) return false;
  *v = bauteil;
  return true;
}
