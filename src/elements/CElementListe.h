/*
 * Supplies the typed half of an element list dialog: it owns the rows as records of one kind and
 * gives the untyped base access to them by zero-based index. The base decides when rows are copied
 * from the building, edited and written back; the methods here carry out each step with the kind's
 * own types. Until SchreibeInHaus runs, edits touch only Elemente.
 */
#pragma once

#include <memory>

#include "elements/CElementListeDlg.h"
#include "model/Haus.h"
#include "model/OwnedArray.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Wartecursor.h"

// The element list dialog of one kind: T the element record, DetailsT its layer build-up
// dialog, PickerT its picker of the existing-construction catalogue, SpeichernT the dialog
// that stores a construction there.
template <class T, class DetailsT, class PickerT, class SpeichernT>
class CElementListe : public CElementListeDlg {
 public:
  // The working copy of the rows.
  OwnedArray<T> Elemente;

  int Anzahl() const override { return Elemente.GetSize(); }
  DBauteilOpaque& Element(int index) override { return *Elemente[index]; }

 protected:
  CElementListe(const Art& art, ElementRahmen* rahmen, QWidget* parent) : CElementListeDlg(art, rahmen, parent) {}

  // The building's list of the kind.
  virtual OwnedArray<T>& Liste(Haus& haus) const = 0;

  // The cast is needed because Liste takes a mutable building; the list is only read here.
  void KopiereAusHaus(const Haus& haus) override { Elemente = Liste(const_cast<Haus&>(haus)); }
  void Entferne(int index) override { Elemente.RemoveAt(index); }
  // The new record is owned by Elemente; the reference ends with the removal of its row.
  DBauteilOpaque& HaengeAn() override {
    auto neu = std::make_unique<T>();
    if (const Haus* haus = Gebaeude()) haus->InitMassnahmen(*neu);
    return *Elemente[Elemente.Add(std::move(neu))];
  }
  // Whether the kind has the field is settled at compile time. Callers must expect null from a
  // kind without it.
  int* Angrenzung(int index) override {
    if constexpr (requires(T t) { t.Angrenzung; }) {
      return &Elemente[index]->Angrenzung;
    } else {
      (void)index;
      return nullptr;
    }
  }
  CBauteilDetailsDlg* ErzeugeDetails(int index) override {
    auto* details = new DetailsT(nullptr, nullptr, Gebaeude(), Dialograhmen());
    details->Bauteil = *Elemente[index];
    return details;
  }
  void UebernimmDetails(CBauteilDetailsDlg& details, int index) override {
    *Elemente[index] = static_cast<DetailsT&>(details).Bauteil;
  }
  bool WaehleAusKatalog(int index) override {
    PickerT picker(this, Gebaeude(), Dialograhmen());
    picker.Bauteil = *Elemente[index];
    if (picker.DoModal() != IDOK) return false;
    *Elemente[index] = picker.Bauteil;
    return true;
  }
  void SpeichereInKatalog(int index) override {
    Wartecursor warten;
    SpeichernT dlg(this, Dialograhmen());
    dlg.Bauteil = *Elemente[index];
    warten.Ende();
    dlg.DoModal();
  }
  // Removal runs from the back, so position ends at the lowest index removed and the new rows take
  // the old place. If records 3 and 4 lay on the surface, three new rows go to 3, 4 and 5; if none
  // did, they go to the front.
  void SchreibeInHaus(Haus& haus, int flaechencode) override {
    OwnedArray<T>& liste = Liste(haus);
    int position = 0;
    for (int i = liste.GetSize() - 1; i >= 0; --i) {
      if (liste[i]->Ebene.Traegercode == flaechencode) {
        liste.RemoveAt(i);
        position = i;
      }
    }
    for (int j = 0; j < Elemente.GetSize(); ++j) liste.InsertAt(position + j, *Elemente[j]);
    for (T* e : liste) haus.InitMassnahmen(*e);
  }
};
