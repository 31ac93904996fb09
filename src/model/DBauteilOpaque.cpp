#include "model/DBauteilOpaque.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "model/SanBauteilZeile.h"
#include "platform/Archive.h"

DBauteilOpaque::DBauteilOpaque(int moeglichInnen, int moeglichAussen)
    : SanierungMoeglichInnen(moeglichInnen), SanierungMoeglichAussen(moeglichAussen) {}

bool DBauteilOpaque::IsIncomplete() const { return !(Flaeche > 0.0) || !(kWert > 0.0); }

void DBauteilOpaque::PruefeSlot(int n) const {
  if (n < 0 || n >= GetMassnahmenAnzahl()) throw std::out_of_range("Massnahme " + std::to_string(n) + " fehlt");
}

double DBauteilOpaque::GetLuftschichtDicke() const {
  double summe = 0.0;
  for (int i = 0; i < Schichtaufbau.GetSize(); ++i) {
    const DSchicht* schicht = Schichtaufbau[i];
    if (schicht && (schicht->IsLuftschicht() || schicht->IsHinterlueftung())) summe += schicht->Dicke;
  }
  return summe;
}

bool DBauteilOpaque::ApplyMassnahme(int n, const SanBauteilZeile& row) {
  DSBauteilOpaque& m = GetMassnahme(n);

  // The row's flags are tested in this order; a row with none of them set keeps the
  // measure's placement and price per m2.
  int verwendung = m.Verwendung;
  double preisProQm = m.PreisProQm;
  bool hohlraum = false;
  if (row.Innen != 0) {
    verwendung = DSBauteilOpaque::VerwendungInnen;
    preisProQm = row.Zusatzkosten + row.Sowiesokosten;
  } else if (row.Aussen != 0) {
    // Outside work (scaffold, render) is due anyway; only the extra cost counts.
    verwendung = DSBauteilOpaque::VerwendungAussen;
    preisProQm = row.Zusatzkosten;
  } else if (row.Zwischen != 0) {
    verwendung = DSBauteilOpaque::VerwendungZwischen;
    preisProQm = row.Zusatzkosten + row.Sowiesokosten;
    hohlraum = true;
  }

  // A cavity fill takes the place of the air layers: with a layer build-up its thickness is
  // theirs and the catalogue conductance is scaled to it. Without an air layer there is no
  // cavity to fill, and the measure stays as it was.
  double dicke = row.Dicke;
  double uWert = row.kWert;
  if (hohlraum && SchichtenBenutzen != kOhneSchichtaufbau) {
    const double luft = GetLuftschichtDicke();
    if (!(luft > 1e-8)) return false;
    dicke = luft;
    uWert = row.kWert * row.Dicke / luft;
  }

  m.Name = row.Name;
  m.Langtext = row.Langtext;
  m.Lebensdauer = row.Lebensdauer;
  m.Bitmappfad = row.Bitmappfad;
  m.Schichten = row.Schichten;
  m.Verwendung = verwendung;
  m.PreisProQm = preisProQm;
  m.Preis = preisProQm * Flaeche;
  m.Dicke = dicke;
  m.kWert = uWert;
  return true;
}

void DBauteilOpaque::AssignBauteil(const DBauteilOpaque& other) {
  if (this == &other) return;
  Nummer = other.Nummer;
  Name = other.Name;
  Langtext = other.Langtext;
  Flaeche = other.Flaeche;
  Dicke = other.Dicke;
  kWert = other.kWert;
  Position = other.Position;
  SchichtenBenutzen = other.SchichtenBenutzen;
  SanierungMoeglichInnen = other.SanierungMoeglichInnen;
  SanierungMoeglichZwischen = other.SanierungMoeglichZwischen;
  SanierungMoeglichAussen = other.SanierungMoeglichAussen;
  SanierungErforderlichInnen = other.SanierungErforderlichInnen;
  SanierungErforderlichAussen = other.SanierungErforderlichAussen;
  Zusatztext1 = other.Zusatztext1;
  Schichtaufbau = other.Schichtaufbau;
  SowiesoKostenInnen = other.SowiesoKostenInnen;
  SowiesoKostenAussen = other.SowiesoKostenAussen;
  Kommentar = other.Kommentar;
  GesamteFassade = other.GesamteFassade;
  Ebene = other.Ebene;
}

void DBauteilOpaque::SerializeBauteil(Archive& ar, std::span<int* const> ganzzahlen) {
  ar.Serialize(Nummer);
  ar.Serialize(Name);
  ar.Serialize(Langtext);
  ar.Serialize(Dicke);
  ar.Serialize(Flaeche);
  ar.Serialize(kWert);
  for (int* wert : ganzzahlen) ar.Serialize(*wert);
  for (int* wert : {&SanierungMoeglichInnen, &SanierungMoeglichZwischen, &SanierungMoeglichAussen,
                    &SanierungErforderlichInnen, &SanierungErforderlichAussen})
    ar.Serialize(*wert);
  ar.Serialize(Zusatztext1);
  ar.Serialize(SowiesoKostenInnen);
  ar.Serialize(SowiesoKostenAussen);
  ar.Serialize(Kommentar);
  ar.Serialize(GesamteFassade);
  Ebene.Serialize(ar);
  Schichtaufbau.Serialize(ar);
}
