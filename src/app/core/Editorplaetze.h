#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The open editors of the renovation variants, one place per variant number (place 0 stays
// empty). Editor is told when its variant moves (VarianteEntfernt), takes its input over
// (OnOK) or is closed without it (Verwerfen); either way it reports its end through
// Geschlossen. Zeiger is what holds an editor (a guarded pointer in the window).
template <class Editor, class Zeiger = Editor*>
class Editorplaetze {
 public:
  // The number of places, the highest variant with an editor ever opened plus one.
  int Anzahl() const { return static_cast<int>(plaetze_.size()); }

  // The open editor of the variant, null when there is none.
  Editor* Get(int variante) const {
    if (variante < 0 || variante >= Anzahl()) return nullptr;
    return plaetze_[static_cast<std::size_t>(variante)];
  }
  // The place of the variant's editor, made when missing.
  Zeiger& Platz(int variante) {
    if (Anzahl() < variante + 1) plaetze_.resize(static_cast<std::size_t>(variante) + 1);
    return plaetze_[static_cast<std::size_t>(variante)];
  }

  // The editor of the variant closed; entfernt: its variant was removed, so the later
  // variants moved down by one, and so do their editors, told first.
  void Geschlossen(int variante, bool entfernt) {
    if (variante >= 0 && variante < Anzahl()) plaetze_[static_cast<std::size_t>(variante)] = Zeiger{};
    if (!entfernt) return;
    for (std::size_t k = static_cast<std::size_t>(variante) + 1; k < plaetze_.size(); ++k) {
      if (Editor* e = plaetze_[k]) e->VarianteEntfernt(variante);
      plaetze_[k - 1] = plaetze_[k];
      plaetze_[k] = Zeiger{};
    }
  }

  // Whether an editor of variant ab or above is open.
  bool OffenAb(int ab) const {
    for (int v = std::max(ab, 0); v < Anzahl(); ++v) {
      if (Get(v)) return true;
    }
    return false;
  }

  // Closes the editors of variant ab and above without taking their input over.
  void VerwirfAb(int ab) {
    for (int v = Anzahl() - 1; v >= std::max(ab, 0); --v) {
      if (Editor* e = Get(v)) e->Verwerfen();
    }
  }

  // Before variant n is deleted the editors of the later variants take their input over.
  // From the top down, so that a variant an editor removes as unchanged moves none still to
  // be closed. False when an editor refuses its input and stays open.
  bool UebernimmUeber(int n) {
    for (int v = Anzahl() - 1; v > n; --v) {
      if (Editor* e = Get(v)) e->OnOK();
      if (Get(v)) return false;
    }
    return true;
  }

 private:
  std::vector<Zeiger> plaetze_;
};
