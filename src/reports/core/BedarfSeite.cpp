/*
 * Builds the HTML of an energy balance by appending to one string. Text writes the head, then
 * either the reason why there are no figures or the three sections in page order, then the note.
 * Each section fetches the variant's record through Ergebnis, picks its rows by the building's
 * calculation method and passes them through AddZeilen to AddZeile. The sections depend on nothing
 * but the record and the method, so each can also be called alone.
 */
#include "reports/core/BedarfSeite.h"

#include <utility>

#include "calc/ErgebnisAnzeige.h"
#include "model/Haus.h"
#include "reports/core/ErgebnisSeite.h"

namespace {

using Zeile = std::pair<const char*, double>;

// The row count comes from the array's size. Counting starts at 0 for each section, so the row
// classes begin anew under each heading.
template <std::size_t N>
void AddZeilen(const BedarfSeite& seite, std::string& text, const Zeile (&zeilen)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    seite.AddZeile(text, zeilen[i].first, zeilen[i].second, static_cast<int>(i));
  }
}

double NutzbarIntern(const DBedarf& b) { return b.InterneGewinneStromNutzbar + b.InterneGewinnePersonenNutzbar; }

}  // namespace

// The building and the number style are kept as references and must outlive this object. The
// variant is not checked here but on each access in Ergebnis.
BedarfSeite::BedarfSeite(const Haus& haus, int variante, const Zahlenstil& stil)
    : haus_(haus), variante_(variante), stil_(stil) {}

// Index 0 is the existing building, the variants follow from 1. An index outside the records gives
// null, on which the sections append nothing.
const DBedarf* BedarfSeite::Ergebnis() const {
  if (variante_ < 0 || variante_ >= haus_.Ergebnisse.GetSize()) return nullptr;
  return haus_.Ergebnisse[variante_];
}

// The name is appended as it stands, so it has to be text that can stand in HTML already; the
// value is formatted in the page's number style.
void BedarfSeite::AddZeile(std::string& text, std::string_view name, double wert, int zeile) const {
  text += "<tr class=\"";
  text += ErgebnisSeite::ZeilenKlasse(zeile);
  text += "\"><td class=\"dataName\">";
  text += name;
  text += "</td><td class=\"dataValue\">";
  text += ErgebnisSeite::WertText(wert, stil_);
  text += "</td></tr>";
}

// EnEV and SIA show two figures, WSVO the heat demand alone. The method is passed on to
// GetHeizwaermebedarf, so the figure belongs to the method the page names.
void BedarfSeite::AddBedarf(std::string& text) const {
  const DBedarf* b = Ergebnis();
  if (!b) return;
  if (haus_.Berechnungsverfahren == Haus::kVerfahrenEnEV || haus_.Berechnungsverfahren == Haus::kVerfahrenSia) {
    const Zeile zeilen[] = {{"Heizenergiebedarf", b->Heizenergiebedarf},
                            {"Heizwärmebedarf", b->GetHeizwaermebedarf(haus_.Berechnungsverfahren)}};
    AddZeilen(*this, text, zeilen);
  } else if (haus_.Berechnungsverfahren == Haus::kVerfahrenWsvo) {
    const Zeile zeilen[] = {{"Heizwärmebedarf", b->GetHeizwaermebedarf(haus_.Berechnungsverfahren)}};
    AddZeilen(*this, text, zeilen);
  }
}

void BedarfSeite::AddGewinne(std::string& text) const {
  const DBedarf* b = Ergebnis();
  if (!b) return;
  if (haus_.Berechnungsverfahren == Haus::kVerfahrenEnEV || haus_.Berechnungsverfahren == Haus::kVerfahrenSia) {
    const Zeile zeilen[] = {{"Nutzbare interne Gewinne", NutzbarIntern(*b)},
                            {"Nutzbare solare Gewinne", b->SolareGewinneNutzbar}};
    AddZeilen(*this, text, zeilen);
  } else if (haus_.Berechnungsverfahren == Haus::kVerfahrenWsvo) {
    // The rows of this method read the plain gain fields, while the branch above reads the ones
    // ending in Nutzbar.
    const Zeile zeilen[] = {{"Nutzbare solare Wärmegewinne", b->SolareGewinne},
                            {"Nutzbare interne Wärmegewinne", b->InterneGewinneStrom + b->InterneGewinnePersonen}};
    AddZeilen(*this, text, zeilen);
  }
}

void BedarfSeite::AddVerluste(std::string& text) const {
  const DBedarf* b = Ergebnis();
  if (!b) return;
  if (haus_.Berechnungsverfahren == Haus::kVerfahrenEnEV || haus_.Berechnungsverfahren == Haus::kVerfahrenSia) {
    const Zeile zeilen[] = {{"Verluste im Heizungssystem", b->VerlusteImHeizungssystem},
                            {"Lüftungsverluste", b->Lueftungsverluste},
                            {"Wärmeverluste Dach", b->VerlusteFlachdach + b->VerlusteSteildach},
                            {"Wärmeverluste Decke", b->VerlusteDecke},
                            {"Wärmeverluste Wand", b->VerlusteWand},
                            {"Wärmeverluste Boden", b->VerlusteBoden},
                            {"Wärmeverluste Fenster", b->VerlusteFenster}};
    AddZeilen(*this, text, zeilen);
  } else if (haus_.Berechnungsverfahren == Haus::kVerfahrenWsvo) {
    // With losses of 100 in the six rows above it, the last row shows -10 and the section adds up
    // to 90. A loss row added here must also enter that sum.
    const Zeile zeilen[] = {
        {"Transmissionswärmeverluste Boden", b->VerlusteBoden},
        {"Transmissionswärmeverluste Dach", b->VerlusteSteildach + b->VerlusteFlachdach},
        {"Transmissionswärmeverluste Decke", b->VerlusteDecke},
        {"Transmissionswärmeverluste Fenster", b->VerlusteFenster},
        {"Transmissionswärmeverluste Wand", b->VerlusteWand},
        {"Lüftungswärmeverluste", b->Lueftungsverluste},
        // The method counts nine tenths of the losses: shown as a row of its own, the page
        // adds up to its heat demand.
        {"Abminderung der Wärmeverluste (Faktor 0,9)",
         -0.1 * (b->VerlusteBoden + b->VerlusteDecke + b->VerlusteSteildach + b->VerlusteFlachdach +
                 b->VerlusteFenster + b->VerlusteWand + b->Lueftungsverluste)}};
    AddZeilen(*this, text, zeilen);
  }
}

// The result is never null, so Text can test its first character. The literals hold HTML entities
// and go into the page without further escaping.
const char* BedarfSeite::Fussnote(int verfahren) {
  switch (verfahren) {
    case Haus::kVerfahrenEnEV:
      return "Nach der Energieeinsparverordnung (EnEV) ohne Ber&uuml;cksichtigung der "
             "Warmwasseranlage.";
    case Haus::kVerfahrenSia: return "Nach SIA 380/1 ohne Ber&uuml;cksichtigung der Warmwasseranlage.";
    case Haus::kVerfahrenWsvo:
      return "Nach der W&auml;rmeschutzverordnung (WSVO&acute;95) ohne Ber&uuml;cksichtigung "
             "der Heizungs- und Warmwasseranlage.";
    default: return "";
  }
}

std::string BedarfSeite::Text() const {
  std::string text =
      "<table><colgroup><col width=\"75%\"><col width=\"25%\"></colgroup><thead><tr>"
      "<th class=\"pageTitle\">Berechnung der Energiebilanz</th><th>&nbsp;</th></tr><tr>"
      "<th class=\"pageSubTitle\">";
  text += variante_ == 0 ? std::string("Bestand") : "Variante " + std::to_string(variante_);
  text += "</th><th>&nbsp;</th></tr></thead><tbody>";
  // Figures of a calculation that failed are zeros, not a result: the reason stands instead.
  if (const DBedarf* b = Ergebnis()) {
    // The early exit closes the table body and the table itself and leaves out the note. Where no
    // record exists the check is skipped, and the page shows its headings without rows.
    const ErgebnisAnzeige anzeige = ErgebnisAnzeigeFuer(haus_, variante_, nullptr, b->Status);
    if (!anzeige.werte) {
      text += "<tr><td colspan=\"2\" class=\"dataName\">";
      text += ErgebnisSeite::HtmlText(anzeige.hinweis);
      text += "</td></tr></tbody></table>";
      return text;
    }
  }
  text +=
      "<tr><th class=\"headerRef\">Bedarf</th>"
      "<th class=\"headerValue\">kWh/(m<sup>2</sup>a)</th></tr>";
  AddBedarf(text);
  text +=
      "<tr><td colspan=\"2\">&nbsp;</td></tr><tr><th class=\"headerRef\">Gewinnpfad</th>"
      "<th class=\"headerValue\">kWh/(m<sup>2</sup>a)</th></tr>";
  AddGewinne(text);
  text +=
      "<tr><td colspan=\"2\">&nbsp;</td></tr><tr><td class=\"headerRef\">Verlustpfad</td>"
      "<td class=\"headerValue\">kWh/(m<sup>2</sup>a)</td></tr>";
  AddVerluste(text);
  text += "</table>";
  // An unknown method has an empty note, which would otherwise leave an empty paragraph.
  if (*Fussnote(haus_.Berechnungsverfahren)) {
    text += "<p>";
    text += Fussnote(haus_.Berechnungsverfahren);
    text += "</p>";
  }
  return text;
}
