/*
 * Searches for the best combination of renovation measures by trying them on a private copy of the
 * building, where variant 0 is the existing state and variant 1 carries the trials. RunOptimierung
 * computes the reference values, fills one ranked candidate list per kind, and then lets
 * Enumeriere walk through the combinations and keep the best; AddVarianten finally writes them
 * into the caller's building. The order matters: candidates are evaluated against Referenz, and
 * Anzahl is right only once the lists are closed. A cancel by the user shortens the loops but does
 * not discard what has been found.
 */
#include "renovation/core/CProgSan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "platform/Zahlen.h"
#include "renovation/core/CProgSanRechner.h"
#include "renovation/core/ProgSanAnzeige.h"
#include "renovation/core/SanBauteilKandidaten.h"
#include "renovation/core/SanMassnahmenQuelle.h"
#include "renovation/core/XDBHeizungSanKandidat.h"

namespace {

constexpr const char* kFehlerText =
    "Bei der programmgesteuerten Sanierung ist ein Fehler aufgetreten. Es sind keine Ergebnisse "
    "vorhanden.";
constexpr const char* kKeineVorschlaege =
    "Für das eingegebene Gebäude konnten keine Sanierungsvorschläge ermittelt werden.";

// The element's flag as the catalogue's 0/1.
int Flag(int wert) { return wert != 0 ? 1 : 0; }

// The product of the list lengths, held at the largest number when it would overflow: the
// enumeration ends by its positions, not by this count.
std::int64_t Mal(std::int64_t a, int b) {
  // A kind without a list counts as factor 1, in line with the enumeration, which holds it at
  // position 0. The division tests for overflow beforehand, since overflow of a signed product is
  // undefined.
  if (b <= 0) return a;
  if (a > std::numeric_limits<std::int64_t>::max() / b) return std::numeric_limits<std::int64_t>::max();
  return a * b;
}

}  // namespace

// Optionen, Quelle and Anzeige are only referred to and must outlive this object.
CProgSan::CProgSan(const Haus& haus, const DOptionen& optionen, SanMassnahmenQuelle& quelle,
                   ProgSanAnzeige& anzeige, const Zahlenstil& stil)
    : Arbeitskopie(haus),
      Optionen(&optionen),
      Quelle(quelle),
      Anzeige(anzeige),
      Stil(stil),
      Ziel(optionen.mo_Index) {
  // Clears the variants that came with the copy, so that the one added next gets the index
  // kTestvariante.
  Arbeitskopie.DeleteAlleVarianten();
  Arbeitskopie.AddVariante(false, optionen);
}

CProgSan::~CProgSan() = default;

std::array<int, kAnzahlSanArten> CProgSan::GetLaengen() const {
  std::array<int, kAnzahlSanArten> l{};
  for (std::size_t i = 0; i < l.size(); ++i) l[i] = static_cast<int>(Listen[i].size());
  return l;
}

const XDBHeizungSanKandidat& CProgSan::GetHeizkessel(int position) const {
  // The boiler list holds boiler candidates only.
  return static_cast<const XDBHeizungSanKandidat&>(
      *Listen[Idx(SanArt::Heizung)].at(static_cast<std::size_t>(position)));
}

int CProgSan::PumpMessages() {
  const int abbruch = Anzeige.PumpMessages();
  // Stays set once seen, even if later calls return 0; RunOptimierung clears it.
  if (abbruch) Abgebrochen = true;
  return abbruch;
}

std::string CProgSan::GetAbbruchText() const {
  // A cancel noticed only after the last combination, 20 of 20, counts as a complete run. One
  // during the search is reported in any case, because Anzahl then covers just the candidates
  // found until then.
  if (!Abgebrochen || (!AbgebrochenInSuche && Geprueft >= Anzahl)) return {};
  const std::string zahlen =
      AnzahlText(Geprueft, Stil) + " von " + AnzahlText(Anzahl, Stil) + " Kombinationen geprüft.";
  return AbgebrochenInSuche ? "Automatische Sanierung bei der Suche der Maßnahmen abgebrochen: " + zahlen
                            : "Automatische Sanierung abgebrochen: " + zahlen;
}

// Runs before each kind is searched, so that trial measures left by the previous kind do not enter
// the evaluation of the next.
void CProgSan::ResetTestVariante() {
  auto opak = [](auto& liste) {
    for (auto* e : liste) {
      if (e) e->GetMassnahme(kTestvariante).Reset();
    }
  };
  opak(Arbeitskopie.Flachdaecher);
  opak(Arbeitskopie.Steildaecher);
  opak(Arbeitskopie.Decken);
  opak(Arbeitskopie.Waende);
  opak(Arbeitskopie.Boeden);
  for (DFenster* f : Arbeitskopie.Fenster) {
    if (f) f->ResetMassnahme(kTestvariante);
  }
}

void CProgSan::InsertKandidat(SanKandidatListe& liste, std::unique_ptr<SanKandidat> k) const {
  // The new candidate passes everything it does not rank above, so among equals the earlier
  // arrival stays in front.
  auto it = liste.begin();
  while (it != liste.end() && k->Compare(**it, Ziel) != 1) ++it;
  liste.insert(it, std::move(k));
}

bool CProgSan::ComputeReferenz() {
  BerechnungsStatus st = BerechnungsStatus::Ok;
  Referenz.Heizwaermebedarf = Arbeitskopie.ComputeHeizwaermebedarf(&st);
  // Runs only if the heat demand succeeded, so st still holds the first failure when it is
  // reported.
  if (st == BerechnungsStatus::Ok) Referenz.Endenergie = Arbeitskopie.ComputeEndenergie(0, &st);
  if (st != BerechnungsStatus::Ok) {
    Anzeige.Meldung(GetBerechnungsStatusText(st));
    return false;
  }
  // A status of its own, because a failure here does not end the run: it is kept in
  // NormlastFehler, and FindHeizkessel reports it and leaves out the boilers.
  BerechnungsStatus norm = BerechnungsStatus::Ok;
  const double last = Arbeitskopie.ComputeNormwaermebedarf(0, &norm);
  NormlastBekannt = norm == BerechnungsStatus::Ok && Arbeitskopie.Heizungen.GetSize() > 0;
  NormlastFehler = GetBerechnungsStatusText(norm);
  // NormlastBekannt includes the check that a heating exists, which makes the access to entry 0
  // valid.
  Referenz.Leistungsbedarf =
      NormlastBekannt ? XDBHeizungSanKandidat::GetLeistungsbedarf(last, *Arbeitskopie.Heizungen[0]) : 0.0;
  // Required power per unit of final energy, for example 12 / 150 = 0.08; it is 0 where the
  // division has no meaning.
  Leistungsverhaeltnis = Referenz.Endenergie > 0 ? Referenz.Leistungsbedarf / Referenz.Endenergie : 0.0;
  return true;
}

bool CProgSan::FindMassnahmen() {
  try {
    // A failure to open shows its own reason here. An exception during the searches below only
    // returns false, and RunOptimierung then gives the general message.
    Quelle.Oeffne();
  } catch (const std::exception& e) {
    Anzeige.Meldung(e.what());
    return false;
  }
  if (!ComputeReferenz()) return false;
  try {
    // The searches return true even when a kind has nothing to offer; a catalogue failure reaches
    // this point as an exception.
    return FindFlachdachMassnahmen() && FindSteildachMassnahmen() && FindDeckeMassnahmen() &&
           FindWandMassnahmen() && FindBodenMassnahmen() && FindFensterMassnahmen() && FindHeizkessel();
  } catch (const std::exception&) {
    return false;
  }
}

template <class Kandidat, class Zeile>
void CProgSan::SucheZeilen(SanArt art, const std::vector<Zeile>& zeilen) {
  // The cancel is polled before each row. After it, the list is still closed below, so the
  // enumeration gets a usable list from the rows tried so far.
  for (std::size_t i = 0; i < zeilen.size() && !PumpMessages(); ++i) {
    auto k = std::make_unique<Kandidat>(zeilen[i]);
    // A measure that no element of the kind can take renovates nothing.
    if (!k->ApplyKandidat(Arbeitskopie, kTestvariante)) continue;
    if (k->EvaluateMassnahme(Arbeitskopie, *Optionen, Referenz)) InsertKandidat(Listen[Idx(art)], std::move(k));
  }
  auto leer = std::make_unique<Kandidat>();
  // This entry lets a combination leave the kind as it is. It is added even if every row was
  // rejected, so a searched kind has at least one entry.
  leer->KeineMassnahme = 1;
  SchliesseListe(art, std::move(leer));
}

// Must run exactly once per kind and after its last insertion, because the list's length is
// multiplied into Anzahl here: lists of 5 and 4 entries make 20 combinations.
void CProgSan::SchliesseListe(SanArt art, std::unique_ptr<SanKandidat> keineMassnahme) {
  InsertKandidat(Listen[Idx(art)], std::move(keineMassnahme));
  Anzahl = Mal(Anzahl, GetLaenge(art));
}

template <SanArt A>
bool CProgSan::FindOpakMassnahmen(const char* name) {
  auto& elemente = GetSanListe<A>(Arbeitskopie);
  // Without a first element the list stays empty and the kind drops out of the enumeration.
  if (elemente.GetSize() == 0 || !elemente[0]) return true;
  Anzeige.SetText(ProgSanText::Fortschritt, name);
  ResetTestVariante();
  // The first element decides which placements the whole kind may take.
  const auto& erstes = *elemente[0];
  std::vector<SanBauteilZeile> zeilen;
  if constexpr (A == SanArt::Flachdach) {
    zeilen = Quelle.GetFlachdachZeilen(Flag(erstes.Warmdach));
  } else {
    // A measure between the layers also needs an element with a layer structure: a set
    // SanierungMoeglichZwischen still passes 0 when SchichtenBenutzen is kOhneSchichtaufbau.
    zeilen = Quelle.GetBauteilZeilen(
        A, Flag(erstes.SanierungMoeglichAussen), Flag(erstes.SanierungMoeglichInnen),
        Flag(erstes.SanierungMoeglichZwischen) && erstes.SchichtenBenutzen != DBauteilOpaque::kOhneSchichtaufbau
            ? 1
            : 0);
  }
  SucheZeilen<XDBOpakSanKandidat<A>>(A, zeilen);
  return true;
}

bool CProgSan::FindFlachdachMassnahmen() { return FindOpakMassnahmen<SanArt::Flachdach>("Flachdach"); }
bool CProgSan::FindSteildachMassnahmen() { return FindOpakMassnahmen<SanArt::Steildach>("Steildach"); }
bool CProgSan::FindDeckeMassnahmen() { return FindOpakMassnahmen<SanArt::Decke>("Decke"); }
bool CProgSan::FindWandMassnahmen() { return FindOpakMassnahmen<SanArt::Wand>("Wand"); }
bool CProgSan::FindBodenMassnahmen() { return FindOpakMassnahmen<SanArt::Boden>("Boden"); }

bool CProgSan::FindFensterMassnahmen() {
  if (Arbeitskopie.Fenster.GetSize() == 0) return true;
  Anzeige.SetText(ProgSanText::Fortschritt, "Fenster");
  ResetTestVariante();
  SucheZeilen<XDBFensterSanKandidat>(SanArt::Fenster, Quelle.GetFensterZeilen());
  return true;
}

bool CProgSan::FindHeizkessel() {
  Haus& h = Arbeitskopie;
  // The trials need the heating of variant 1, so a single entry is not enough. In this case the
  // list stays empty and counts as factor 1.
  if (h.Heizungen.GetSize() <= kTestvariante || h.Heizungen[0]->Sanierbar == DHeizung::kNichtSanierbar)
    return true;
  // Without a norm heat load no boiler can be sized: the heating keeps its state.
  if (!NormlastBekannt) {
    Anzeige.Meldung(NormlastFehler);
    return true;
  }
  Anzeige.SetText(ProgSanText::Fortschritt, "Heizung");
  // Boilers are rated with the building's elements unrenovated, the state for which the reference
  // load was computed.
  ResetTestVariante();
  const std::vector<SanHeizkesselZeile> zeilen = Quelle.GetHeizkesselZeilen();
  SanKandidatListe& liste = Listen[Idx(SanArt::Heizung)];
  // Follows the pattern of SucheZeilen, but the row is applied straight to the trial variant's
  // heating before a candidate is made from it.
  for (std::size_t i = 0; i < zeilen.size() && !PumpMessages(); ++i) {
    // A row whose fuel is no fuel code is no boiler the heating can take.
    if (!h.Heizungen[kTestvariante]->ApplyMassnahme(zeilen[i])) continue;
    auto k = std::make_unique<XDBHeizungSanKandidat>(zeilen[i]);
    if (k->EvaluateMassnahme(h, *Optionen, Referenz)) InsertKandidat(liste, std::move(k));
  }
  auto leer = std::make_unique<XDBHeizungSanKandidat>();
  leer->KeineMassnahme = 1;
  SchliesseListe(SanArt::Heizung, std::move(leer));
  return true;
}

// An unknown target gives 0 here and false in CheckGrenze, so such a run ends without results.
double CProgSan::GetWert(const CProgSanKombination& k) const {
  switch (Ziel) {
    case ZielGewinn: return k.Gewinn;
    case ZielEinsparung: return k.Einsparung;
    case ZielKosten: return k.Kosten;
    default: return 0;
  }
}

// The limit depends on the target: it caps the cost when savings are sought, and the remaining
// final energy when low cost is sought. It is strict: with a reference of 200 and savings of 120,
// the remaining 80 fails a limit of 80 and passes one of 81.
bool CProgSan::CheckGrenze(const CProgSanKombination& k) const {
  switch (Ziel) {
    case ZielGewinn: return true;
    case ZielEinsparung: return k.Kosten < Optionen->GetOptGrenze();
    case ZielKosten: return Referenz.Endenergie - k.Einsparung < Optionen->GetOptGrenze();
    default: return false;
  }
}

void CProgSan::InsertErgebnis(std::unique_ptr<CProgSanKombination> k) {
  const double wert = GetWert(*k);
  const bool kleinerBesser = Ziel == ZielKosten;
  for (auto it = Ergebnisse.begin(); it != Ergebnisse.end(); ++it) {
    const double vorhanden = GetWert(**it);
    // Strict, so a tie goes behind the entries already there. With gains of 9, 7, 7, 5 a new 7
    // passes both equals, where the check below looks for the same positions, and lands before the
    // 5.
    if (kleinerBesser ? wert < vorhanden : wert > vorhanden) {
      Ergebnisse.insert(it, std::move(k));
      return;
    }
    if (wert == vorhanden && (*it)->Index == k->Index) return;
  }
  Ergebnisse.push_back(std::move(k));
}

void CProgSan::ShowBesterWert() {
  if (Ergebnisse.empty()) return;
  const double wert = GetWert(*Ergebnisse.front());
  // The text is rewritten only when the best value has changed, not for each insertion further
  // down the list.
  if (wert == LetzterBesterWert) return;
  // Total costs are money: whole euros, as every view shows them; the other targets are
  // figures in the form of every view.
  const std::string zahl = Ziel == ZielKosten ? GeldText(wert, Stil) : WertText(wert, Stil);
  std::string text;
  switch (Ziel) {
    case ZielGewinn: text = "Bester Wert: " + zahl + " EUR/a Gewinn pro 1000 EUR Investition"; break;
    case ZielEinsparung: text = "Bester Wert: " + zahl + " kWh/(m²a) Energieeinsparung"; break;
    case ZielKosten: text = "Bester Wert: " + zahl + " EUR Gesamtkosten"; break;
    default: return;
  }
  Anzeige.SetText(ProgSanText::BesterWert, text);
  LetzterBesterWert = wert;
}

bool CProgSan::IsAusserhalbErgebnisse(double wert) const {
  if (Ergebnisse.size() < Kapazitaet) return false;
  // The list is ordered by value (a value that is no number stays where it arrived): a full
  // list takes a combination only before an entry it ranks above, and one that does not rank
  // above the last would be inserted at the end and dropped again at once.
  const double letzter = GetWert(*Ergebnisse.back());
  // Comparisons with NaN are false, so the line below would turn away every further combination;
  // InsertErgebnis decides instead.
  if (std::isnan(letzter)) return false;
  // The negated form also rejects a wert that is NaN. With a full list ending in a gain of 5,
  // another 5 is out and 5.1 goes in.
  return Ziel == ZielKosten ? !(wert < letzter) : !(wert > letzter);
}

void CProgSan::Enumeriere() {
  Ergebnisse.clear();
  LetzterBesterWert = 0;
  // At this point a cancel can only come from the searches; it has to be noted before the loop
  // polls again.
  AbgebrochenInSuche = Abgebrochen;
  Geprueft = 0;
  const std::array<int, kAnzahlSanArten> laengen = GetLaengen();
  Anzeige.SetText(ProgSanText::Taetigkeit, "Suche Sanierungsmaßnahmen...");
  Anzeige.SetBereich(Anzahl);

  CProgSanRechner rechner(*this);
  CProgSanIndex pos;
  CProgSanKombination k;
  std::int64_t zaehler = 0;
  int bisFortschritt = 0;  // combinations until the progress text is due
  int ab = 0;              // the first kind whose position changed
  for (;;) {
    if (bisFortschritt == 0) {
      // Due at 0, 10, 20 and so on, which spares the display a call per combination.
      Anzeige.SetFortschritt(zaehler, Anzahl);
      bisFortschritt = 10;
    }
    --bisFortschritt;
    k.Index = pos;
    // The calculator and k live on across the rounds; ab says that the kinds before it have kept
    // their positions since the last call.
    rechner.Evaluate(k, ab);
    if (CheckGrenze(k) && !IsAusserhalbErgebnisse(GetWert(k))) {
      // Stores a copy, because k is overwritten in the next round. The list may briefly hold one
      // entry too many, and the erase below cuts off the lowest.
      InsertErgebnis(std::make_unique<CProgSanKombination>(k));
      if (Ergebnisse.size() > Kapazitaet)
        Ergebnisse.erase(Ergebnisse.begin() + static_cast<std::ptrdiff_t>(Kapazitaet));
      ShowBesterWert();
    }

    // An odometer whose last digit is the boiler; a list without entries keeps position 0.
    bool fertig = true;
    for (int i = kAnzahlSanArten - 1; i >= 0; --i) {
      int& p = pos.Positionen[static_cast<std::size_t>(i)];
      // With lengths 2 for the first kind, 3 for the boiler and 0 elsewhere, the boiler runs 0, 1,
      // 2, then wraps to 0 while the first kind moves to 1 and ab becomes 0: 6 rounds in all. When
      // every digit wraps, fertig stays true.
      if (++p < std::max(laengen[static_cast<std::size_t>(i)], 1)) {
        fertig = false;
        ab = i;
        break;
      }
      p = 0;
    }
    ++zaehler;
    Geprueft = zaehler;
    // Polled after counting, so at least one combination is evaluated and Geprueft includes the
    // current one.
    const int abbruch = PumpMessages();
    if (fertig || abbruch) break;
  }
}

bool CProgSan::RunOptimierung() {
  // mo_Anzahl comes from a document or the profile; the list grows only as far as it fills.
  Kapazitaet = static_cast<std::size_t>(std::max(Optionen->mo_Anzahl, kMindestErgebnisse));
  Ergebnisse.clear();
  // Room for the minimum plus the one surplus entry that Enumeriere inserts before trimming.
  Ergebnisse.reserve(kMindestErgebnisse + 1);
  for (auto& liste : Listen) liste.clear();
  // The neutral factor for SchliesseListe; it must be reset together with the lists, or a second
  // run would multiply onto the old count.
  Anzahl = 1;
  Geprueft = 0;
  Abgebrochen = AbgebrochenInSuche = false;
  LetzterBesterWert = 0;

  // A building the calculation refuses (no climate region, no reference area) is told so
  // once, by the calculation's own reason, before any progress is shown: there is nothing to
  // search for.
  if (!ComputeReferenz()) {
    Anzeige.ShowSanierungPage();
    return false;
  }

  Anzeige.Create();
  Anzeige.SetText(ProgSanText::Art, "");
  Anzeige.SetText(ProgSanText::Taetigkeit, "");
  Anzeige.SetText(ProgSanText::BesterWert, "");
  Anzeige.SetPosition(0);
  Anzeige.SetText(ProgSanText::Taetigkeit, "Öffne Datenbank...");

  if (!FindMassnahmen()) {
    Anzeige.Meldung(kFehlerText);
    Anzeige.ShowSanierungPage();
    // Every way out after Create has to pass Close, on failure as well as at the end.
    Anzeige.Close();
    return false;
  }

  Enumeriere();

  const bool ergebnisse = !Ergebnisse.empty();
  if (!ergebnisse) {
    Anzeige.Meldung(kKeineVorschlaege);
    Anzeige.ShowSanierungPage();
  }
  Anzeige.Close();
  return ergebnisse;
}

int CProgSan::AddVarianten(Haus& haus) const {
  const std::array<int, kAnzahlSanArten> laengen = GetLaengen();
  // More results may be kept than wanted: of 20 with mo_Anzahl 5, the first 5 are taken. A
  // negative mo_Anzahl is raised to 0 before the cast, which would otherwise make it a huge
  // number.
  const std::size_t n = std::min(Ergebnisse.size(), static_cast<std::size_t>(std::max(Optionen->mo_Anzahl, 0)));
  int hinzu = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const CProgSanKombination& k = *Ergebnisse[i];
    // A skipped result is not replaced by the next in rank, so fewer variants than n can be added.
    if (!k.Index.IsSanierung(laengen)) continue;
    const int v = haus.AddVariante(false, *Optionen);
    // Reads the candidates from this object's lists by position, so it must run before a new
    // RunOptimierung clears them.
    k.ApplyKombination(*this, haus, v);
    ++hinzu;
  }
  return hinzu;
}
