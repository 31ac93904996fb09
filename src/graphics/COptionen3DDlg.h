#pragma once

#include "platform/gui/ZaviDialog.h"

class C2DView;
class DatenAustausch;
class GrafikRahmen;
class Haus;
class QLineEdit;

// "Optionen der 3D-Eingabe": the input area, its raster, the steps of the roof-volume
// computation and the ridge-line options of the building. Only OK writes them into the
// building. The storey areas are computed exactly, so the building's pixel raster is no longer
// offered; a document keeps the value it holds.
class COptionen3DDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 225;
  static constexpr int IdDachschritte = 1000;
  static constexpr int IdBreite = 1002;
  static constexpr int IdRasterweite = 1003;
  static constexpr int IdFirstWaehrend = 1032;
  static constexpr int IdFirstNach = 1033;
  static constexpr int IdGrat = 1277;

  // rahmen (may be null: then there is nothing to show) gives the building and the 2D view
  // that shows the new input area after OK.
  explicit COptionen3DDlg(GrafikRahmen* rahmen, QWidget* parent = nullptr);

  int m_Grat = 0;
  int m_FirstNach = 0;
  int m_FirstWaehrend = 0;
  int m_Dachschritte = 0;
  double m_Breite = 0;
  double m_Rasterweite = 0;

 protected:
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QLineEdit* Feld(int id, const QString& text, int zeile, class QGridLayout* layout);
  void PruefeSofort();

  GrafikRahmen* m_rahmen;
  Haus* m_pHaus = nullptr;
  QWidget* m_abbrechen = nullptr;
  bool m_imAustausch = false;
  bool m_anstehend = false;
};
