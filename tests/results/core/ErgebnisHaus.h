#pragma once

#include <memory>

#include "model/Haus.h"

// A building whose result records carry chosen figures, so that the pages and charts can be
// checked against numbers known beforehand.
inline DBedarf& Ergebnis(Haus& h, int variante) {
  if (h.Ergebnisse.GetSize() <= variante) h.Ergebnisse.SetSize(variante + 1);
  return *h.Ergebnisse[variante];
}

inline void SetzeBilanz(DBedarf& b, double skala) {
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
