#pragma once

#include <memory>

#include "elements/CEinzelSeite.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Wartecursor.h"

// The page of one opaque element kind: T is the element record, Feld the building's template
// record of the kind, Auswahl, Details and Speichern the kind's existing-construction picker,
// layer build-up dialog and save dialog.
template <class T, class Auswahl, class Details, class Speichern, std::unique_ptr<T> Haus::*Feld>
class CEinzelSeiteArt : public CEinzelSeite {
 public:
  using CEinzelSeite::CEinzelSeite;

  // The description of page K from its control ids and its texts.
  template <class K>
  static Art Beschreibung(const char* titel, const char* thema, int idGegen = 0, const char* gegenText = nullptr,
                          std::vector<const char*> angrenzungen = {}) {
    return Art{
        K::kTemplateId,         titel,           thema,           K::IdName,        K::IdDetails, K::IdWeiter,
        K::IdZurueck,           K::IdSchrittVor, K::IdSchrittIst, K::IdSchrittNach, idGegen,      gegenText,
        std::move(angrenzungen)};
  }

 protected:
  // The building's template of the kind, null without a building.
  T* Vorlage() const {
    Haus* haus = Gebaeude();
    return haus ? (haus->*Feld).get() : nullptr;
  }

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
    Details dlg(this, nullptr, Gebaeude(), Dialograhmen());
    dlg.Bauteil = *Vorlage();
    dlg.Eingebettet = 1;
    if (dlg.DoModal() != IDOK) return false;
    if (T* v = Vorlage()) *v = dlg.Bauteil;
    return true;
  }

  bool LaufeAuswahl(bool automatisch) override {
    T bauteil = *Vorlage();
    if (!LaufeKatalogAuswahl<Auswahl>(bauteil, automatisch, Gebaeude(), Dialograhmen())) return false;
    T* v = Vorlage();
    if (!v) return false;
    *v = bauteil;
    UpdateZwischenraumFlag(*v);
    return true;
  }

  void LaufeSpeichern() override {
    Wartecursor warten;
    Speichern dlg(this, Dialograhmen());
    dlg.Bauteil = *Vorlage();
    warten.Ende();
    dlg.DoModal();
  }
};
