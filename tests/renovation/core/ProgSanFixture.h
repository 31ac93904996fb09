/*
 * Supplies the tests with in-memory doubles for the optimiser's row source and display, together
 * with a sample building and builders for catalogue rows. A test fills the row lists and switches
 * first, hands building, options, source and display to CProgSan, then reads back what the doubles
 * recorded. The doubles never reset themselves, so a second optimiser on the same pair adds to the
 * earlier records.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/core/CProgSan.h"
#include "renovation/core/ProgSanAnzeige.h"
#include "renovation/core/SanMassnahmenQuelle.h"

// Rows kept in memory; the opaque kinds are filtered as the catalogue's query does.
class TestQuelle : public SanMassnahmenQuelle {
 public:
  void Oeffne() override {
    if (!OeffnenFehler.empty()) throw SanQuellenFehler(OeffnenFehler);
  }
  std::vector<SanBauteilZeile> GetFlachdachZeilen(int warmdach) override {
    Anfragen.push_back("Flachdach " + std::to_string(warmdach));
    std::vector<SanBauteilZeile> r;
    // Indexing the map creates an empty list for a kind the test left out, so the result is empty
    // instead of an error.
    for (const auto& z : Opak[SanArt::Flachdach])
      if (z.Warmdach == warmdach) r.push_back(z);
    return r;
  }
  std::vector<SanBauteilZeile> GetBauteilZeilen(SanArt art, int aussen, int innen, int zwischen) override {
    // Thrown before the request is logged, so a failed read leaves no trace in Anfragen. Flat roof
    // reads do not check FehlerBei.
    if (FehlerBei == static_cast<int>(art)) throw std::runtime_error("Lesefehler");
    Anfragen.push_back(std::to_string(static_cast<int>(art)) + " " + std::to_string(aussen) + " " +
                       std::to_string(innen) + " " + std::to_string(zwischen));
    std::vector<SanBauteilZeile> r;
    // One requested placement that the row allows is enough. With all three arguments 0 no row
    // passes, yet the request is still logged, as "3 0 0 0" for walls.
    for (const auto& z : Opak[art])
      if ((aussen && z.Aussen == 1) || (innen && z.Innen == 1) || (zwischen && z.Zwischen == 1)) r.push_back(z);
    return r;
  }
  std::vector<SanFensterZeile> GetFensterZeilen() override { return FensterZeilen; }
  std::vector<SanHeizkesselZeile> GetHeizkesselZeilen() override { return Kessel; }

  std::string OeffnenFehler;
  int FehlerBei = -1;
  std::map<SanArt, std::vector<SanBauteilZeile>> Opak;
  std::vector<SanFensterZeile> FensterZeilen;
  std::vector<SanHeizkesselZeile> Kessel;
  std::vector<std::string> Anfragen;
};

// Records what the optimiser shows; the cancel button is "pressed" at the given pump call.
class TestAnzeige : public ProgSanAnzeige {
 public:
  void Create() override { Protokoll.push_back("Create"); }
  void SetText(ProgSanText feld, const std::string& text) override {
    // Keeps just the latest text of a field; the two lists below keep the whole sequence for
    // progress and best value.
    Texte[feld] = text;
    if (feld == ProgSanText::Fortschritt) Fortschritte.push_back(text);
    if (feld == ProgSanText::BesterWert) BesteWerte.push_back(text);
  }
  void SetBereich(std::int64_t maximum) override { Bereich = maximum; }
  void SetPosition(std::int64_t position) override { Positionen.push_back(position); }
  int PumpMessages() override {
    ++Pumpen;
    // The cancel sticks: with AbbruchBeiPumpe = 3, calls 1 and 2 return 0, call 3 and later ones
    // return 1. A value of 0 never cancels.
    if (AbbruchBeiPumpe > 0 && Pumpen >= AbbruchBeiPumpe) Abbruch = 1;
    return Abbruch;
  }
  void Close() override { Protokoll.push_back("Close"); }
  void Meldung(const std::string& text) override { Protokoll.push_back("Meldung " + text); }
  void ShowSanierungPage() override { Protokoll.push_back("Sanierungsseite"); }

  std::map<ProgSanText, std::string> Texte;
  std::vector<std::string> Fortschritte;
  std::vector<std::string> BesteWerte;
  std::vector<std::int64_t> Positionen;
  std::vector<std::string> Protokoll;
  std::int64_t Bereich = -1;
  int Pumpen = 0;
  int AbbruchBeiPumpe = 0;
  int Abbruch = 0;
};

// A small building in the reference climate: two walls, one window, a central boiler with
// noticeable losses; variants as the test adds them.
inline std::unique_ptr<Haus> TestHaus() {
  auto h = std::make_unique<Haus>();
  h->Klimaregion = 13;
  for (std::size_t m = 0; m < 12; ++m) {
    h->Aussentemperatur[m] = m < 4 || m > 8 ? 0 : 15;
    h->Heiztage[m] = h->Monatstage[m];
    // Needs the temperature set above: a 31-day month at 0 degrees gives 20 * 31 = 620, one at 15
    // degrees 5 * 31 = 155.
    h->Heizgradtage[m] = (20 - h->Aussentemperatur[m]) * h->Monatstage[m];
    h->StrahlungSued[m] = 30;
    h->StrahlungHorizontal[m] = 40;
    h->StrahlungNord[m] = h->StrahlungOst[m] = h->StrahlungWest[m] = 15;
  }
  h->Berechnungsverfahren = Haus::kVerfahrenEnEV;
  h->Energiebezugsflaeche = 120;
  h->BeheiztesLuftvolumen = 300;
  h->Waende.SetSize(2);
  for (int i = 0; i < 2; ++i) {
    DWand& w = *h->Waende[i];
    w.kWert = 1.2;
    // Together 140 m², which the cost expectations build on: 80 EUR per m² must come to 11200 EUR.
    w.Flaeche = i == 0 ? 100 : 40;
    // Outside only, so the wall search asks for "3 1 0 0"; tests open further placements
    // themselves.
    w.SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;
    w.SanierungMoeglichInnen = DBauteilOpaque::kSanierungNichtMoeglich;
    w.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungNichtMoeglich;
  }
  h->Fenster.SetSize(1);
  DFenster& f = *h->Fenster[0];
  f.Flaeche = 12;
  f.kWertGlas = 2.8;
  f.gWert = 0.75;
  f.kWertRahmen = 2.0;
  f.Orientierung = DFenster::kSued;
  // A new Haus already holds this heating, hence no SetSize as for walls and windows.
  DHeizung& k = *h->Heizungen[0];
  k.Brennstoff = DHeizung::kOel;
  k.Einzelheizung = DHeizung::kZentralheizung;
  k.Leistung = 30;
  k.Abgasverlust = 0.12;
  k.Strahlungsverlust = 0.03;
  k.Bereitschaftsverlust = 0.02;
  k.Verteilungsnutzungsgrad = 0.9;
  return h;
}

// A wall insulation applied outside.
inline SanBauteilZeile Daemmung(const std::string& name, double u, double euroProQm, int aussen = 1,
                                int innen = 0) {
  // Zwischen and Warmdach keep their defaults; tests that need them set them on the returned row.
  SanBauteilZeile z;
  z.Name = name;
  z.Aussen = aussen;
  z.Innen = innen;
  z.kWert = u;
  z.Dicke = 0.1;
  z.Lebensdauer = 30;
  z.Zusatzkosten = euroProQm;
  return z;
}

// The row always replaces the frame, so its frame U-value of 1.5 comes with the glass. The price
// is per m² of window.
inline SanFensterZeile Verglasung(const std::string& name, double u, double euroProQm) {
  SanFensterZeile z;
  z.Name = name;
  z.kWertGlas = u;
  z.gWert = 0.6;
  z.kWertRahmen = 1.5;
  z.Rahmenaustausch = true;
  z.Lebensdauer = 30;
  z.Zusatzkosten = euroProQm;
  return z;
}

// The losses lie well below those of the boiler in TestHaus, so a swap saves energy even with the
// same fuel. The price is for the whole boiler, not per m².
inline SanHeizkesselZeile Kessel(const std::string& name, double ab, double bis, int brennstoff, double preis) {
  SanHeizkesselZeile z;
  z.Name = name;
  z.LeistungAb = ab;
  z.LeistungBis = bis;
  z.Abgasverlust = 0.03;
  z.Strahlungsverlust = 0.01;
  z.Bereitschaftsverlust = 0.005;
  z.Brennstoff = brennstoff;
  z.Preis = preis;
  z.Lebensdauer = 20;
  return z;
}

// The names of a candidate list, in its order; the no-measure candidate as "-".
std::vector<std::string> Namen(const SanKandidatListe& liste);
