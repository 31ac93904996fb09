#pragma once

#include <array>

#include "widgets/CBaseDialog.h"

class CFlatButton;
class CValueLabel;
class Haus;
class VariantenRahmen;

// The page "Sanierung" of the variant panel: how the variant was made (by hand or by the
// optimiser, with its target) and which element groups it renovates. A group button opens
// the variant editor on the matching tab.
class CSanierungsseiteDlg : public CBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 279;
  static constexpr int IdMethode = 1347;
  static constexpr int IdOptimiert = 1348;
  static constexpr int IdMassnahmen = 1349;
  static constexpr int IdDach = 1121, IdDecke = 1122, IdWand = 1123, IdFenster = 1124, IdBoden = 1125,
                       IdHeizung = 1126;

  // rahmen (may be null) receives the clicks' news.
  explicit CSanierungsseiteDlg(VariantenRahmen* rahmen, QWidget* parent = nullptr);
  ~CSanierungsseiteDlg() override;

  void ShowVariante(const Haus& haus, int variante);
  void OnGruppe(int id);
  // The editor tab a group button opens on the building.
  static int Tab(int id, const Haus& haus);

  CValueLabel* Methode() const { return methode_; }
  CValueLabel* Optimiert() const { return optimiert_; }
  CFlatButton* Knopf(int id) const;
  int Variante() const { return variante_; }

 protected:
  bool OnInitDialog() override;
  // The buttons follow the frame of the measures whenever it changes its size.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A new font gives the buttons and their frame new heights.
  void changeEvent(QEvent* event) override;

 private:
  VariantenRahmen* rahmen_;
  int KnopfHoehe() const;
  int KnopfRahmenHoehe() const;
  void PasseHoeheAn();
  void Platziere();
  void PlatziereKnoepfe();

  CValueLabel* methode_ = nullptr;
  CValueLabel* optimiert_ = nullptr;
  CValueLabel* massnahmen_ = nullptr;
  std::array<CFlatButton*, 6> knoepfe_{};
  int variante_ = 0;
};
