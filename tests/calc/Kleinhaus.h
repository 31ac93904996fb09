#pragma once

#include <memory>

#include "model/Haus.h"

// A small house in the climate the constructor loads: a wall, a ceiling and a south window,
// each with its slot for the existing state, and a central boiler with ordinary losses.
inline DHeizung KesselMitVerlusten() {
  DHeizung k;
  k.Leistung = 20;
  k.Abgasverlust = 0.08;
  k.Strahlungsverlust = 0.02;
  k.Bereitschaftsverlust = 0.01;
  k.Verteilungsnutzungsgrad = 0.95;
  return k;
}

inline std::unique_ptr<Haus> Kleinhaus() {
  auto h = std::make_unique<Haus>();
  h->Energiebezugsflaeche = 120;
  h->BeheiztesLuftvolumen = 300;
  h->Waende.SetSize(1);
  h->Waende[0]->kWert = 1.2;
  h->Waende[0]->Flaeche = 140;
  h->Waende[0]->Massnahmen.SetSize(1);
  h->Decken.SetSize(1);
  h->Decken[0]->kWert = 0.8;
  h->Decken[0]->Flaeche = 60;
  h->Decken[0]->Massnahmen.SetSize(1);
  h->Fenster.SetSize(1);
  DFenster& f = *h->Fenster[0];
  f.SetMassnahmenAnzahl(1);
  f.Flaeche = 12;
  f.kWertGlas = 2.8;
  f.gWert = 0.75;
  f.kWertRahmen = 2.0;
  f.Orientierung = DFenster::kSued;
  *h->Heizungen[0] = KesselMitVerlusten();
  return h;
}
