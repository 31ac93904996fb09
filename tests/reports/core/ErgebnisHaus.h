#pragma once

#include <memory>

#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "model/Haus.h"

// A building whose result records carry chosen figures, so that the pages and charts can be
// checked against numbers known beforehand.
inline DBedarf& Ergebnis(Haus& h, int variante) {
  if (h.Ergebnisse.GetSize() <= variante) h.Ergebnisse.SetSize(variante + 1);
  return *h.Ergebnisse[variante];
}

// The figures stand for a computation that succeeded (a new project's record holds none).
inline void SetzeBilanz(DBedarf& b, double skala) {
  b.Status = BerechnungsStatus::Ok;
  b.Heizenergiebedarf = 100 * skala;
  b.Heizwaermebedarf = 130 * skala;
  b.VerlusteImHeizungssystem = 12 * skala;
  b.Lueftungsverluste = 30 * skala;
  b.InterneGewinneStrom = 11 * skala;
  b.InterneGewinneStromNutzbar = 9 * skala;
  b.InterneGewinnePersonen = 6 * skala;
  b.InterneGewinnePersonenNutzbar = 5 * skala;
  b.VerlusteFlachdach = 4 * skala;
  b.VerlusteSteildach = 16 * skala;
  b.VerlusteDecke = 7 * skala;
  b.VerlusteWand = 40 * skala;
  b.VerlusteBoden = 8 * skala;
  b.VerlusteFenster = 25 * skala;
  b.SolareGewinne = 20 * skala;
  b.SolareGewinneNutzbar = 18 * skala;
}

// A building to compute, in a climate made by hand; its heat distribution loses a tenth.
inline std::unique_ptr<Haus> Rechenhaus() {
  auto h = std::make_unique<Haus>();
  h->Klimaregion = 13;
  h->KlimaGeladen = true;
  for (std::size_t m = 0; m < 12; ++m) {
    h->Aussentemperatur[m] = m < 4 || m > 8 ? 0 : 15;
    h->Heiztage[m] = h->Monatstage[m];
    h->Heizgradtage[m] = (20 - h->Aussentemperatur[m]) * h->Monatstage[m];
    h->StrahlungSued[m] = 30;
    h->StrahlungHorizontal[m] = 40;
    h->StrahlungNord[m] = h->StrahlungOst[m] = h->StrahlungWest[m] = 15;
  }
  h->Energiebezugsflaeche = 120;
  h->BeheiztesLuftvolumen = 300;
  h->Waende.SetSize(1);
  h->Waende[0]->kWert = 1.2;
  h->Waende[0]->Flaeche = 100;
  h->Fenster.SetSize(1);
  DFenster& f = *h->Fenster[0];
  f.Flaeche = 12;
  f.kWertGlas = 2.8;
  f.gWert = 0.75;
  f.kWertRahmen = 2.0;
  f.Orientierung = DFenster::kSued;
  DHeizung& k = *h->Heizungen[0];
  k.Einzelheizung = DHeizung::kZentralheizung;
  k.Leistung = 20;
  k.Kesselnutzungsgrad = 1.0;
  k.Verteilungsnutzungsgrad = 0.9;
  return h;
}

// A variant that replaces the glazing.
inline void NeueFenster(Haus& h) {
  h.AddVariante(true, DOptionen());
  DSFenster& m = *h.Fenster[0]->Massnahmen[h.AnzahlVarianten];
  m.Name = "Wärmeschutzglas";
  m.kWertGlas = 0.7;
  m.gWert = 0.5;
  m.kWertRahmen = 1.2;
  m.Rahmenanteil = 0.3;
}
