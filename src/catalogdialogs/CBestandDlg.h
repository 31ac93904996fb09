#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "catalogdialogs/CBestandBauteilDlg.h"
#include "model/DBauteilOpaque.h"
#include "model/DSchicht.h"

// One existing-construction picker on the tables of one kind. A kind A names:
//   Bauteil, Set, SchichtSet   the element record and the two recordset classes
//   Texte()                    its CBestandBauteilDlg::Art
//   Schluessel                 the key column, e.g. "[Boden-ID]"
//   Id(set), IdParameter(set)  the key of a construction row and the set's key parameter
//   SchichtParameter(set)      the layer set's key parameter
//   Weitere(bauteil, set)      what the kind takes over besides the common fields
template <class A>
class CBestandDlg : public CBestandBauteilDlg {
 public:
  using BauteilTyp = typename A::Bauteil;
  using SetTyp = typename A::Set;
  using SchichtSetTyp = typename A::SchichtSet;

  explicit CBestandDlg(QWidget* parent = nullptr, const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr)
      : CBestandBauteilDlg(A::Texte(), parent, haus, rahmen) {}
  ~CBestandDlg() override { CloseDatenbank(); }

  // The element: the caller copies its record in before the dialog runs and back after IDOK.
  BauteilTyp Bauteil;
  std::unique_ptr<SetTyp> BauteilSet;
  std::unique_ptr<SchichtSetTyp> SchichtSet;

 protected:
  KatalogRecordset* KonstruktionsSet() const override { return BauteilSet.get(); }
  void ErzeugeKonstruktionsSet() override { BauteilSet = std::make_unique<SetTyp>(&Datenbank); }
  void SetzeJahrParameter(int jahr) override {
    BauteilSet->BJParam = jahr;
    A::IdParameter(*BauteilSet) = jahr;
  }
  QString ZeileName() const override { return BauteilSet->Name; }
  int ZeileKategorie() const override { return BauteilSet->Kategorie; }
  double ZeileKWert() const override { return BauteilSet->kWert; }

  void ReadSchichtaufbau() override {
    const SetTyp& zeile = *BauteilSet;
    if (!SchichtSet) SchichtSet = std::make_unique<SchichtSetTyp>(&Datenbank);
    SchichtSet->SetFilter(QString::fromUtf8(A::Schluessel) + QStringLiteral(" = ?"));
    A::SchichtParameter(*SchichtSet) = A::Id(zeile);
    SchichtSet->SetSort(QStringLiteral("Position"));
    if (SchichtSet->IsOpen()) {
      SchichtSet->Requery();
    } else {
      SchichtSet->Open();
    }
    // All layers first: a failure leaves the element as it was.
    std::vector<DSchicht> schichten;
    for (; !SchichtSet->IsEOF(); SchichtSet->MoveNext()) schichten.push_back(MakeSchicht());

    Bauteil.Name = zeile.Name.toStdString();
    Bauteil.Langtext = zeile.Langtext.toStdString();
    Bauteil.Dicke = zeile.Dicke;
    Bauteil.kWert = zeile.kWert;
    Bauteil.Schichtaufbau.RemoveAll();
    // The layer count of the row decides only whether the layers are used.
    Bauteil.SchichtenBenutzen =
        zeile.Schichtzahl > 0 ? DBauteilOpaque::kMitSchichtaufbau : DBauteilOpaque::kOhneSchichtaufbau;
    A::Weitere(Bauteil, zeile);
    for (std::size_t i = 0; i < schichten.size(); ++i)
      Bauteil.Schichtaufbau.SetSchichtAt(static_cast<int>(i), std::move(schichten[i]));
  }

  void CloseDatenbank() override {
    SchliesseSet(BauteilSet);
    SchliesseSet(SchichtSet);
    Datenbank.Close();
  }

 private:
  DSchicht MakeSchicht() const {
    DSchicht s;
    s.Name = SchichtSet->Name.toStdString();
    s.Dicke = SchichtSet->Dicke;
    s.Lambda = SchichtSet->Lambda;
    s.Mu = static_cast<double>(SchichtSet->Mu);
    s.Langtext = SchichtSet->Langtext.toStdString();
    return s;
  }
};
