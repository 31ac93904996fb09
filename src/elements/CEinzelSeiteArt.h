#pragma once

#include <memory>

#include "elements/CEinzelSeite.h"
#include "elements/SchichtaufbauRegeln.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"

// The page of one opaque element kind: T is the element record, Vorlage() the building's
// template record of the kind, Auswahl, Details and Speichern the kind's existing-construction
// picker, layer build-up dialog and save dialog.
template <class T, class Auswahl, class Details, class Speichern>
class CEinzelSeiteArt : public CEinzelSeite {
 public:
  using CEinzelSeite::CEinzelSeite;

 protected:
  // The building's template of the kind, null without a building.
  virtual T* Vorlage() const = 0;

  bool HatVorlage() const override { return Vorlage() != nullptr; }

  void LeseVorlage() override {
    const T& v = *Vorlage();
    Name = QString::fromStdString(v.Name);
    Flaeche = v.Flaeche;
    Kommentar = QString::fromStdString(v.Kommentar);
    if constexpr (requires { v.Angrenzung; }) Angrenzung = v.Angrenzung;
  }

  void SchreibeVorlage() override {
    T& v = *Vorlage();
    v.Nummer = 1;
    v.Name = Name.toStdString();
    v.Flaeche = Flaeche;
    v.Kommentar = Kommentar.toStdString();
    if constexpr (requires { v.Angrenzung; }) v.Angrenzung = Angrenzung;
  }

  void SchreibeAngrenzung(int index) override {
    if constexpr (requires(T & t) { t.Angrenzung; }) Vorlage()->Angrenzung = index;
  }

  bool VorlageGueltig() const override {
    const T& v = *Vorlage();
    return v.kWert > 0 && v.kWert < 6 && !v.Name.empty();
  }
  bool VorlageOhneName() const override { return Vorlage()->Name.empty(); }

  bool LaufeDetails() override {
    Details dlg(this);
    dlg.Bauteil = *Vorlage();
    dlg.Eingebettet = 1;
    if (dlg.DoModal() != IDOK) return false;
    if (T* v = Vorlage()) *v = dlg.Bauteil;
    return true;
  }

  bool LaufeAuswahl(bool automatisch) override {
    Auswahl dlg(this);
    dlg.Bauteil = *Vorlage();
    dlg.Automatisch = automatisch;
    if (dlg.DoModal() != IDOK) return false;
    T* v = Vorlage();
    if (!v) return false;
    *v = dlg.Bauteil;
    UpdateZwischenraumFlag(*v);
    return true;
  }

  void LaufeSpeichern() override {
    Speichern dlg(this);
    dlg.Bauteil = *Vorlage();
    dlg.DoModal();
  }
};
