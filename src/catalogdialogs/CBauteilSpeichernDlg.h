#pragma once

#include <QString>
#include <memory>

#include "catalog/Katalogkategorie.h"
#include "catalogdialogs/CSpeichernDialog.h"
#include "model/DSchichtArray.h"

class DBauteilOpaque;
class QLineEdit;

// The construction save dialogs of the five opaque kinds ("&Nach DB..." of the element
// dialogs): the element's construction stored as the user's own entry ([Kategorie] 0) with
// its layers, in one transaction per "Über&nehmen".
//
// Use: build the dialog of the kind (CBodenSpeichernDlg, CDeckeSpeichernDlg,
// CFlachdachSpeichernDlg, CSteildachSpeichernDlg, CWandSpeichernDlg) on the stack, assign the
// element record to its member Bauteil, DoModal(). Nothing is handed back; the caller's
// element is never changed. A failed write leaves the dialog open.
class CBauteilSpeichernDlg : public CSpeichernDialog {
  Q_OBJECT
 public:
  static constexpr int IdName = 1051;
  static constexpr int IdLangtext = 1106;
  static constexpr int IdDicke = 1014;
  static constexpr int IdKWert = 1015;
  static constexpr int IdBaujahrAb = 1016;
  static constexpr int IdBaujahrBis = 1017;
  static constexpr int IdSchichtenBenutzen = 1018;
  static constexpr int IdSchichten = 1019;
  static constexpr int IdWarmdach = 1021;
  static constexpr int IdKaltdach = 1022;

  QString Name;  // at most 30 characters
  QString Langtext;
  double Dicke = 0.0;    // cm
  double kWert = 0.0;    // W/(m²K)
  int BaujahrAb = 1000;  // 1000 to 2100
  int BaujahrBis = 2100;
  int SchichtenBenutzen = 0;  // thickness and U-value follow from the layers
  int Dachart = -1;           // flat roof: 0 warm roof, 1 cold roof
  // Bitmappfad is taken by the flat roof and the wall only.

  // Thickness and U-value from the element's layers, when SchichtenBenutzen is set.
  void ComputeUWert();
  void OnSchichtenBenutzen();
  void OnSchichten();

 protected:
  // The caption; mitBild adds the picture field, mitDachart the roof kind.
  CBauteilSpeichernDlg(const QString& titel, bool mitBild, bool mitDachart, QWidget* parent, DialogRahmen* rahmen);

  virtual DBauteilOpaque& Element() = 0;
  // The heat-flow direction of the kind's air layers, as everywhere else in the program.
  virtual int Waermestrom() const = 0;
  // Creates and opens the construction set (sorted by its key) and the layer set.
  virtual void OeffneSets() = 0;
  // The new construction row and its layer rows, inside the running transaction.
  virtual void SchreibeZeilen() = 0;
  virtual void LaufeSchichtenDlg() = 0;
  // The kind's own starting values (the roof kind).
  virtual void StarteZusatz() {}
  virtual void CloseDatenbank() = 0;

  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;

 private:
  void AktiviereFelder();

  bool mitBild_;
  bool mitDachart_;
};

// The family's common part for one kind: its element record, its two recordsets and its layer
// sub-dialog. Arten gives the key fields of the kind's sets.
template <class Element_, class BSet, class SSet, class SchichtenDlg, class Arten>
class CBauteilSpeichernArt : public CBauteilSpeichernDlg {
 public:
  Element_ Bauteil;
  std::unique_ptr<BSet> BauteilSet;
  std::unique_ptr<SSet> SchichtSet;

  ~CBauteilSpeichernArt() override { CBauteilSpeichernArt::CloseDatenbank(); }

 protected:
  CBauteilSpeichernArt(const QString& titel, bool mitBild, bool mitDachart, QWidget* parent, DialogRahmen* rahmen)
      : CBauteilSpeichernDlg(titel, mitBild, mitDachart, parent, rahmen) {}

  DBauteilOpaque& Element() override { return Bauteil; }
  int Waermestrom() const override { return Arten::Richtung; }

  void OeffneSets() override {
    BauteilSet = std::make_unique<BSet>(&Datenbank);
    BauteilSet->SetSort(QString::fromUtf8(Arten::Sortierung));
    BauteilSet->Open();
    SchichtSet = std::make_unique<SSet>(&Datenbank);
    SchichtSet->Open();
  }

  void SchreibeZeilen() override {
    // Highest key + 1, read inside the transaction that writes it.
    const int schluessel = BauteilSet->NextKey();
    BSet& b = *BauteilSet;
    b.AddNew();
    Arten::Schluessel(b) = schluessel;
    b.Kategorie = Katalogkategorie::kBenutzer;
    b.Name = Name;
    b.Langtext = Langtext;
    b.Schichtzahl = Bauteil.Schichtaufbau.GetSize();
    b.Dicke = Dicke * 0.01;
    b.kWert = kWert;
    b.BaujahrAb = BaujahrAb;
    b.BaujahrBis = BaujahrBis;
    Arten::Zusatz(b, *this);
    b.Update();
    int position = 1;
    for (const DSchicht* schicht : Bauteil.Schichtaufbau) {
      SSet& s = *SchichtSet;
      s.AddNew();
      Arten::Schluessel(s) = schluessel;
      if (schicht) {
        s.Name = QString::fromStdString(schicht->Name);
        s.Langtext = QString::fromStdString(schicht->Langtext);
        s.Dicke = schicht->Dicke;
        s.Lambda = schicht->Lambda;
        Arten::SetzeMu(s, schicht->Mu);
      }
      s.Position = position++;
      s.Update();
    }
  }

  void StarteZusatz() override { Arten::Starte(Bauteil, *this); }

  void LaufeSchichtenDlg() override {
    SchichtenDlg dlg(&Bauteil.Schichtaufbau, this, Dialograhmen());
    dlg.DoModal();
  }

  void CloseDatenbank() override {
    SchliesseSet(SchichtSet);
    SchliesseSet(BauteilSet);
    Datenbank.Close();
  }
};
