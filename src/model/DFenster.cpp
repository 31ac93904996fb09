/*
 * Copies and stores a window, fills its measure slots from table rows and computes its U-value.
 * Slots are filled and reset through GetSlot, which checks the index. A slot takes the window's
 * frame share when it is created, filled or reset; assigning Rahmenanteil later does not update
 * existing slots.
 */
#include "model/DFenster.h"
#include "model/SanierterUWert.h"

#include <stdexcept>
#include <string>

#include "model/SanFensterZeile.h"
#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DFenster)

DFenster::DFenster() = default;

// Starts from the default values and then assigns, so a new field needs a line in operator= to be
// copied at all.
DFenster::DFenster(const DFenster& other) : DFenster() { *this = other; }

DFenster& DFenster::operator=(const DFenster& other) {
  if (this == &other) return *this;
  Nummer = other.Nummer;
  Verglasung = other.Verglasung;
  Rahmen = other.Rahmen;
  Langtext = other.Langtext;
  Flaeche = other.Flaeche;
  Position = other.Position;
  kWertGlas = other.kWertGlas;
  gWert = other.gWert;
  Orientierung = other.Orientierung;
  Neigung = other.Neigung;
  Rahmenanteil = other.Rahmenanteil;
  kWertRahmen = other.kWertRahmen;
  SanierungMoeglich = other.SanierungMoeglich;
  SanierungErforderlich = other.SanierungErforderlich;
  Reduktionsfaktor = other.Reduktionsfaktor;
  Zusatztext1 = other.Zusatztext1;
  Massnahmen = other.Massnahmen;
  SowiesoKosten = other.SowiesoKosten;
  Kommentar = other.Kommentar;
  GesamteFassade = other.GesamteFassade;
  Ebene = other.Ebene;
  return *this;
}

// The same calls read and write, so their order is the layout. Position is left out and keeps its
// value on loading.
void DFenster::Serialize(Archive& ar) {
  ar.Serialize(Nummer);
  ar.Serialize(Verglasung);
  ar.Serialize(Rahmen);
  ar.Serialize(Langtext);
  ar.Serialize(Flaeche);
  ar.Serialize(kWertGlas);
  ar.Serialize(gWert);
  ar.Serialize(Orientierung);
  ar.Serialize(Neigung);
  ar.Serialize(Rahmenanteil);
  ar.Serialize(kWertRahmen);
  ar.Serialize(SanierungMoeglich);
  ar.Serialize(SanierungErforderlich);
  ar.Serialize(Reduktionsfaktor);
  ar.Serialize(Zusatztext1);
  ar.Serialize(SowiesoKosten);
  ar.Serialize(Kommentar);
  ar.Serialize(GesamteFassade);
  Ebene.Serialize(ar);
  Massnahmen.Serialize(ar);
}

// The comparisons are negated because NaN > 0.0 is false, which makes NaN count as missing.
bool DFenster::IsIncomplete() const { return !(kWertGlas > 0.0) || !(Flaeche > 0.0); }

DSFenster& DFenster::GetSlot(int n) {
  if (n < 0 || n >= Massnahmen.GetSize())
    throw std::out_of_range("Fenstermassnahme " + std::to_string(n) + " fehlt");
  return *Massnahmen[n];
}

bool DFenster::ApplyMassnahme(int n, const SanFensterZeile& row) {
  DSFenster& m = GetSlot(n);
  m.Name = row.Name;
  m.Langtext = row.Langtext;
  m.Bitmappfad = row.Bitmappfad;
  m.kWertGlas = row.kWertGlas;
  m.gWert = row.gWert;
  // A measure that keeps the frame keeps the window's own frame U-value.
  m.kWertRahmen = row.Rahmenaustausch ? row.kWertRahmen : kWertRahmen;
  m.Lebensdauer = row.Lebensdauer;
  m.PreisProQm = row.Zusatzkosten + row.Sowiesokosten;
  // The price is fixed for the present area: 200 + 150 EUR per m2 on 2 m2 gives 700 EUR.
  m.Preis = m.PreisProQm * Flaeche;
  m.Rahmenanteil = Rahmenanteil;
  return true;
}

void DFenster::SetMassnahmenAnzahl(int anzahl) {
  if (anzahl < 0) throw std::out_of_range("negative Anzahl von Fenstermassnahmen");
  const int alt = Massnahmen.GetSize();
  Massnahmen.SetSize(anzahl);
  // Starts at the old count, so existing measures keep their data; when the list shrinks, the loop
  // does not run.
  for (int i = alt; i < anzahl; ++i) Massnahmen[i]->Rahmenanteil = Rahmenanteil;
}

void DFenster::ResetMassnahme(int n) {
  DSFenster& m = GetSlot(n);
  m.Reset();
  // Set after Reset, so that the window's share is the value that remains.
  m.Rahmenanteil = Rahmenanteil;
}

double DFenster::GetUWert() const { return GetFensterUWert(Rahmenanteil, kWertGlas, kWertRahmen); }
