/*
 * Works out what each layer row shows, which λ may stand and whether a build-up has a cavity, and
 * scrolls five rows over the layer list. ComputeZeileR yields the figure that ZeileRText prints,
 * and HatHohlraum decides for UpdateZwischenraumFlag. Schichtfenster only refers to the list, so
 * Beginne has to pad it before Zeile is used, and TrimSchichtaufbau, which can shorten it again,
 * belongs after the rows are done with.
 */
#include "elements/core/SchichtaufbauRegeln.h"

#include <algorithm>

#include "model/DBauteilOpaque.h"
#include "model/DSchicht.h"
#include "model/DSchichtArray.h"
#include "platform/Zahlen.h"

ZeileR ComputeZeileR(const DSchicht& s, bool nachBelueftung, int richtung) {
  ZeileR r;
  // Layers outside a ventilated one add nothing, whatever their λ.
  if (nachBelueftung) return r;
  if (s.IsHinterlueftung()) {
    // The same step as the U-value rule: the ventilated layer brings R to 0.25 plus the
    // layers inside it; the row shows no figure of its own.
    r.Beitrag = 0.25 - 0.165;
    return r;
  }
  if (s.IsLuftschicht()) {
    if (s.Dicke > 1e-8) {
      r.Beitrag = GetLuftschichtWiderstand(s.Dicke, richtung);
      r.Zeigen = true;
    }
    return r;
  }
  if (s.Dicke > 1e-8 && s.Lambda > 1e-8) {
    // 0.12 m at λ 0.04 gives 3.0 m²K/W; the guard keeps a λ of 0 out of the division.
    r.Beitrag = s.Dicke / s.Lambda;
    r.Zeigen = true;
  }
  return r;
}

std::string ZeileRText(const ZeileR& r, const Zahlenstil& stil) {
  std::string text;
  if (r.Zeigen && FormatZahl(RoundSignificant(r.Beitrag, 3), text, 6, stil)) return text;
  return "-  ";
}

bool LambdaZulaessig(const DSchicht& s) {
  if (s.IsLuftschicht() || s.IsHinterlueftung()) return true;
  // Both must be missing: a layer 0.1 thick with λ 0 goes on to the range check and is refused.
  if (s.Dicke <= 1e-8 && s.Lambda <= 1e-8) return true;
  return s.Lambda >= kLambdaMin && s.Lambda <= kLambdaMax;
}

bool LambdaFeldZulaessig(double lambda) { return lambda == 0 || (lambda >= kLambdaMin && lambda <= kLambdaMax); }

bool MaterialLambdaZulaessig(const std::string& name, double lambda) {
  DSchicht s;
  s.Name = name;
  // With thickness 0, a λ of 0 would pass as a row of only a name.
  s.Dicke = 1.0;
  s.Lambda = lambda;
  return LambdaZulaessig(s);
}

std::string TextLambdaZuKlein(int schicht) {
  const std::string text = "Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen.";
  if (schicht <= 0) return text;
  return "Schicht Nr. " + std::to_string(schicht) + ": " + text;
}

bool HatHohlraum(const std::vector<const DSchicht*>& schichten) {
  for (const DSchicht* s : schichten)
    if (s != nullptr && (s->IsLuftschicht() || s->IsHinterlueftung())) return true;
  return false;
}

bool HatHohlraum(const DSchichtArray& schichten) {
  return HatHohlraum(std::vector<const DSchicht*>(schichten.begin(), schichten.end()));
}

std::string TextZwischenraeumeOhneHohlraum() {
  return "Zwischenräume lassen sich nur dämmen, wo der Schichtaufbau eine Schicht \"Luftschicht\" oder "
         "\"Hinterlüftung\" hat. Ohne sie wird \"Zwischenräume\" nicht gespeichert.";
}

std::string TextZwischenraeumeVerworfen() {
  return "Der Schichtaufbau hat keine Schicht \"Luftschicht\" oder \"Hinterlüftung\": Zwischenräume "
         "lassen sich nicht dämmen, und das Häkchen bei \"Zwischenräume\" wird nicht gespeichert. "
         "Trotzdem übernehmen?";
}

void UpdateZwischenraumFlag(DBauteilOpaque& bauteil) {
  // The flag is only ever cleared here; finding a cavity does not set it.
  if (bauteil.SchichtenBenutzen != DBauteilOpaque::kOhneSchichtaufbau && !HatHohlraum(bauteil.Schichtaufbau))
    bauteil.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungNichtMoeglich;
}

void TrimSchichtaufbau(DSchichtArray& schichten) {
  // Counts back to the last filled layer: with layers 1 and 3 of five filled, three remain, and an
  // all-empty list shrinks to 0.
  int n = schichten.GetSize();
  while (n > 0 && (schichten.GetAt(n - 1) == nullptr || schichten.GetAt(n - 1)->IsEmpty())) --n;
  schichten.SetSize(n);
}

void Schichtfenster::Beginne() {
  if (schichten_.GetSize() < kZeilen) schichten_.SetSize(kZeilen);
  offset_ = 0;
  ausgewaehlt_ = 0;
}

int Schichtfenster::Anzahl() const { return schichten_.GetSize(); }

int Schichtfenster::AusgewaehlteZeile() const {
  // Layer 7 at offset 4 is in row 3; at offset 7 it has scrolled out and gives 0.
  const int zeile = ausgewaehlt_ - offset_;
  return ausgewaehlt_ > 0 && zeile >= 1 && zeile <= kZeilen ? zeile : 0;
}

DSchicht& Schichtfenster::Zeile(int zeile) const { return *schichten_.GetAt(offset_ + zeile - 1); }

void Schichtfenster::Erste() { offset_ = 0; }

void Schichtfenster::Hoch() {
  if (offset_ > 0) --offset_;
}

void Schichtfenster::Runter() {
  if (offset_ >= kMaxSchichten - kZeilen) return;
  // The list grows only when row 5 already shows its last layer: five layers at offset 0 become
  // six at offset 1, while eight at offset 1 just scroll.
  if (offset_ >= Anzahl() - kZeilen) schichten_.SetSize(Anzahl() + 1);
  ++offset_;
}

void Schichtfenster::Letzte() {
  if (offset_ < Anzahl() - kZeilen + 1) offset_ = Anzahl() - kZeilen;
}

// The upper bound is held at 0 or more because std::clamp needs its limits in order.
void Schichtfenster::Gehe(int offset) { offset_ = std::clamp(offset, 0, std::max(Anzahl() - kZeilen, 0)); }

bool Schichtfenster::LoescheAusgewaehlte() {
  if (ausgewaehlt_ < 1 || ausgewaehlt_ > Anzahl()) return false;
  schichten_.RemoveAt(ausgewaehlt_ - 1);
  if (Anzahl() < kZeilen) schichten_.SetSize(kZeilen);
  // Keeps row 5 filled: eight layers at offset 3 become seven, so the offset drops to 2 and layers
  // 3 to 7 show.
  if (Anzahl() - offset_ < kZeilen && offset_ > 0) --offset_;
  ausgewaehlt_ = 0;
  return true;
}
