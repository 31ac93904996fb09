#include "model/DOptionen.h"

#include <cmath>
#include <limits>
#include <string>

#include "model/Profil.h"
#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DOptionen)

namespace {

// Gross household prices of 2015, the price level of the measure catalogue, so that money saved
// and money spent stand on the same footing: gas 6.53 ct/kWh (the Federal Statistical Office's
// mean revenue from households, 5.49 ct/kWh, with 19 % VAT), light heating oil 58.14 EUR per 100 l
// at 3,000 l with VAT (10 kWh per litre), electricity 29.51 ct/kWh (the European statistical
// office's price for medium households, all taxes). The other fuels keep their prices.
constexpr std::array<double, DHeizung::AnzahlBrennstoffe> kVorgabePreise = {0.065, 0.058, 0.04, 0.295,
                                                                            0.045, 0.04,  0.02, 0.02};

// Prices of documents up to version 9: fuels 0..4.
constexpr int kPreiseAlt = 5;

// Fields that select an entry or count something take a read value only inside their range.
void SetzeImBereich(int& feld, int wert, int min, int max) {
  if (wert >= min && wert <= max) feld = wert;
}

constexpr int kMaxIndex = 2;  // the three optimiser targets and the three algorithms
constexpr int kMaxVersuche = std::numeric_limits<int>::max();

// The settings profile is a file anyone can edit: a value outside what the options pages
// accept (or no number at all) keeps the value there was, so that it never reaches a new
// document.
void SetzeImBereich(double& feld, double wert, double min, double max) {
  if (std::isfinite(wert) && wert >= min && wert <= max) feld = wert;
}
constexpr double kMaxPreis = 10;             // EUR/kWh
constexpr double kMaxZentralheizung = 1000;  // EUR/m²
constexpr double kMaxKesselkosten = 100000;  // EUR
constexpr double kMaxGrenze = 1e9;           // EUR or kWh/(m²a)
constexpr double kStundenJahr = 8760;
constexpr int kMaxVersucheProfil = 1000000;

}  // namespace

const std::array<double, DHeizung::AnzahlBrennstoffe>& DOptionen::GetVorgabePreise() { return kVorgabePreise; }

bool DOptionen::operator==(const DOptionen& o) const {
  return mk_Preis == o.mk_Preis && mk_Zentralheizung == o.mk_Zentralheizung &&
         mk_HeizkesselTauschen == o.mk_HeizkesselTauschen && mk_AlteHeizung == o.mk_AlteHeizung &&
         mo_Index == o.mo_Index && mo_Grenze == o.mo_Grenze && mo_Anzahl == o.mo_Anzahl &&
         ms_BrennstoffBeibehalten == o.ms_BrennstoffBeibehalten && ms_Brennstoff == o.ms_Brennstoff &&
         ms_VertBeibehalten == o.ms_VertBeibehalten && ms_Vert == o.ms_Vert && ms_EtaV == o.ms_EtaV &&
         ms_baBeibehalten == o.ms_baBeibehalten && ms_ba == o.ms_ba && ma_Index == o.ma_Index &&
         ma_Anzahl == o.ma_Anzahl;
}

void DOptionen::SetVorgaben() {
  mk_Preis = kVorgabePreise;
  mk_Zentralheizung = 40.0;
  mk_HeizkesselTauschen = 1500.0;
  mk_AlteHeizung = 2500.0;
  mo_Index = 0;
  mo_Grenze = 10000.0;
  mo_Anzahl = 1;
  ms_BrennstoffBeibehalten = 1;
  ms_Brennstoff = 0;
  ms_VertBeibehalten = 1;
  ms_Vert.clear();
  ms_EtaV = 1.0;
  ms_baBeibehalten = 1;
  ms_ba = 8760.0;
  ma_Index = 0;
  ma_Anzahl = 5;
}

bool DOptionen::SaveToRegistry(Profil& profil) const {
  const char* s = ProfilSektion;
  bool ok = true;
  for (int i = 0; i < DHeizung::AnzahlBrennstoffe; ++i) {
    ok &= profil.WriteDouble(s, "mk_Preis" + std::to_string(i), mk_Preis[i]);
  }
  ok &= profil.WriteDouble(s, "mk_Zentralheizung", mk_Zentralheizung);
  ok &= profil.WriteDouble(s, "mk_HeizkesselTauschen", mk_HeizkesselTauschen);
  ok &= profil.WriteDouble(s, "mk_AlteHeizung", mk_AlteHeizung);
  ok &= profil.WriteInt(s, "mo_Index", mo_Index);
  ok &= profil.WriteDouble(s, "mo_Grenze", mo_Grenze);
  ok &= profil.WriteInt(s, "mo_Anzahl", mo_Anzahl);
  ok &= profil.WriteInt(s, "ms_BrennstoffBeibehalten", ms_BrennstoffBeibehalten);
  ok &= profil.WriteInt(s, "ms_Brennstoff", ms_Brennstoff);
  ok &= profil.WriteInt(s, "ms_VertBeibehalten", ms_VertBeibehalten);
  ok &= profil.WriteString(s, "ms_Vert", ms_Vert);
  ok &= profil.WriteDouble(s, "ms_EtaV", ms_EtaV);
  ok &= profil.WriteInt(s, "ms_baBeibehalten", ms_baBeibehalten);
  ok &= profil.WriteDouble(s, "ms_ba", ms_ba);
  ok &= profil.WriteInt(s, "ma_Index", ma_Index);
  ok &= profil.WriteInt(s, "ma_Anzahl", ma_Anzahl);
  return ok;
}

void DOptionen::LoadFromRegistry(const Profil& profil) {
  const char* s = ProfilSektion;
  const auto zahl = [&](const char* name, double& feld, double min, double max) {
    SetzeImBereich(feld, profil.GetDouble(s, name, feld), min, max);
  };
  const auto ganz = [&](const char* name, int& feld, int min, int max) {
    SetzeImBereich(feld, profil.GetInt(s, name, feld), min, max);
  };
  for (int i = 0; i < DHeizung::AnzahlBrennstoffe; ++i) {
    SetzeImBereich(mk_Preis[i], profil.GetDouble(s, "mk_Preis" + std::to_string(i), mk_Preis[i]), 0, kMaxPreis);
  }
  zahl("mk_Zentralheizung", mk_Zentralheizung, 0, kMaxZentralheizung);
  zahl("mk_HeizkesselTauschen", mk_HeizkesselTauschen, 0, kMaxKesselkosten);
  zahl("mk_AlteHeizung", mk_AlteHeizung, 0, kMaxKesselkosten);
  ganz("mo_Index", mo_Index, 0, kMaxIndex);
  zahl("mo_Grenze", mo_Grenze, 0, kMaxGrenze);
  ganz("mo_Anzahl", mo_Anzahl, 1, MaxAnzahlErgebnisse);
  ganz("ms_BrennstoffBeibehalten", ms_BrennstoffBeibehalten, 0, 1);
  ganz("ms_Brennstoff", ms_Brennstoff, 0, DHeizung::AnzahlBrennstoffe - 1);
  ganz("ms_VertBeibehalten", ms_VertBeibehalten, 0, 1);
  ms_Vert = profil.GetString(s, "ms_Vert", ms_Vert);
  zahl("ms_EtaV", ms_EtaV, 0, 1);
  ganz("ms_baBeibehalten", ms_baBeibehalten, 0, 1);
  zahl("ms_ba", ms_ba, 0, kStundenJahr);
  ganz("ma_Index", ma_Index, 0, kMaxIndex);
  ganz("ma_Anzahl", ma_Anzahl, 1, kMaxVersucheProfil);
}

void DOptionen::Serialize(Archive& ar, int version) {
  if (ar.IsStoring()) {
    for (double p : mk_Preis) ar.WriteDouble(p);
    ar.WriteDouble(mk_Zentralheizung);
    ar.WriteDouble(mk_HeizkesselTauschen);
    ar.WriteDouble(mk_AlteHeizung);
    ar.WriteInt(mo_Index);
    ar.WriteDouble(mo_Grenze);
    ar.WriteInt(mo_Anzahl);
    ar.WriteInt(ms_BrennstoffBeibehalten);
    ar.WriteInt(ms_Brennstoff);
    ar.WriteInt(ms_VertBeibehalten);
    ar.WriteString(ms_Vert);
    ar.WriteDouble(ms_EtaV);
    ar.WriteInt(ms_baBeibehalten);
    ar.WriteDouble(ms_ba);
    ar.WriteInt(ma_Index);
    ar.WriteInt(ma_Anzahl);
    return;
  }

  // An old document knows only five fuels; the others take the default prices rather than
  // whatever the previous project had.
  const int preise = version > 9 ? DHeizung::AnzahlBrennstoffe : kPreiseAlt;
  for (int i = 0; i < DHeizung::AnzahlBrennstoffe; ++i) {
    mk_Preis[i] = i < preise ? ar.ReadDouble() : kVorgabePreise[i];
  }
  mk_Zentralheizung = ar.ReadDouble();
  mk_HeizkesselTauschen = ar.ReadDouble();
  mk_AlteHeizung = ar.ReadDouble();
  SetzeImBereich(mo_Index, ar.ReadInt(), 0, kMaxIndex);
  mo_Grenze = ar.ReadDouble();
  SetzeImBereich(mo_Anzahl, ar.ReadInt(), 1, MaxAnzahlErgebnisse);
  ms_BrennstoffBeibehalten = ar.ReadInt();
  SetzeImBereich(ms_Brennstoff, ar.ReadInt(), 0, DHeizung::AnzahlBrennstoffe - 1);
  ms_VertBeibehalten = ar.ReadInt();
  ms_Vert = ar.ReadString();
  ms_EtaV = ar.ReadDouble();
  ms_baBeibehalten = ar.ReadInt();
  ms_ba = ar.ReadDouble();
  SetzeImBereich(ma_Index, ar.ReadInt(), 0, kMaxIndex);
  SetzeImBereich(ma_Anzahl, ar.ReadInt(), 1, kMaxVersuche);
}

void DOptionen::Serialize(Archive& ar) { Serialize(ar, ar.GetContext().version); }
