#pragma once

#include "platform/gui/ZaviDialog.h"
#include "reports/core/BilanzGrafik.h"

class ErgebnisRahmen;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The energy-balance diagram dialog: the yearly Sankey diagram, the yearly bars or the monthly
// bars of the existing building or of a variant, or both side by side, on screen and on one
// printed page. It reads the building of the active document anew at every paint and print
// and writes nothing back.
class CBilanzGrafikDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 106;
  // Controls.
  static constexpr int IdZustandGruppe = 1004;
  static constexpr int IdIstZustand = 1285;
  static constexpr int IdSanierung = 1002;
  static constexpr int IdVergleich = 1003;
  static constexpr int IdVarianteText = 1005;
  static constexpr int IdVariante = 1009;
  static constexpr int IdVor = 1018;
  static constexpr int IdZurueck = 1019;
  static constexpr int IdArtGruppe = 1010;
  static constexpr int IdSankey = 1297;
  static constexpr int IdJahresbalken = 1298;
  static constexpr int IdMonatsbalken = 1299;
  static constexpr int IdLegende = 1300;
  static constexpr int IdSchliessen = 1015;
  static constexpr int IdDrucken = 1016;

  // kind: 1 Sankey, 2 yearly bars. With a building given (a working copy that is not the
  // document's, which must outlive the dialog) the dialog shows it instead of the active
  // document's.
  CBilanzGrafikDlg(ErgebnisRahmen* rahmen, QWidget* parent, int variante, int art, Haus* gebaeude = nullptr);
  ~CBilanzGrafikDlg() override;

  void OnZustand(int id);
  void OnDarstellung(int id);
  void OnVariante(int id);
  void OnDrucken();

  const BilanzGrafik& Grafik() const { return grafik_; }
  // Shows that building (a working copy that is not the document's) instead of the active
  // document's; set before the dialog runs, it must outlive the dialog.
  void SetGebaeude(Haus* haus) { gebaeude_ = haus; }

 protected:
  bool OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ErgebnisRahmen* rahmen_;
  void OnPaint();
  void OnSize(int breite, int hoehe);
  // Controls after a change of mode, variant or kind.
  void ZeigeZustand();
  void Neuzeichnen();

  Haus* Gebaeude() const;

  BilanzGrafik grafik_;
  Haus* gebaeude_ = nullptr;
  QRadioButton* istZustand_ = nullptr;
  QRadioButton* sanierung_ = nullptr;
  QRadioButton* vergleich_ = nullptr;
  QLabel* varianteText_ = nullptr;
  QLineEdit* variante_ = nullptr;
  QPushButton* vor_ = nullptr;
  QPushButton* zurueck_ = nullptr;
  QGroupBox* artGruppe_ = nullptr;
  QRadioButton* arten_[3] = {};
  QGroupBox* legende_ = nullptr;
};
