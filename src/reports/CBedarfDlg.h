#pragma once

#include <QPointer>

#include "reports/CBilanzGrafikDlg.h"
#include "widgets/CRightBaseDialog.h"

class ErgebnisRahmen;
class Haus;
class QComboBox;
class QLabel;
class QPushButton;

// The demand panel "Wärmebedarfsberechnung" of the right side bar. It goes with the demand
// view in the main area: the choice of the variant and of the calculation method, the
// energy-balance diagram, the report of the variant and closing. Bound to the document it
// shows the active document's building, which it asks for anew each time; unbound it shows a
// variant editor's working copy, which that editor must take back before it goes.
class CBedarfDlg : public CRightBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 174;
  static constexpr int IdVariante = 1258;
  static constexpr int IdSchliessen = 1;
  static constexpr int IdGrafik = 1177;
  static constexpr int IdHilfe = 57670;
  static constexpr int IdReport = 1121;
  static constexpr int IdVerfahren = 1005;

  CBedarfDlg(ErgebnisRahmen* rahmen, int variante);
  ~CBedarfDlg() override;

  bool Create();

  // Computes the final energy of the panel's variant on the building given (a working copy),
  // or on the document's building when none is given or the panel is bound, and shows it.
  void ShowBedarf(Haus* haus);

  // The main window re-targets the panel: variant and binding, the combos brought in line.
  void SetVariante(int variante);
  void Binde() {
    gebunden_ = 1;
    gezeigt_ = nullptr;
  }
  // From now on the building given to ShowBedarf is shown (a variant editor's working copy).
  void Loese() { gebunden_ = 0; }
  int GetVariante() const { return variante_; }
  bool IstGebunden() const { return gebunden_ == 1; }
  // The building the panel shows.
  Haus* GezeigtesHaus() const;

  void OnSelendokVariante();
  void OnSelendokVerfahren();
  void OnGrafik();
  void OnReport();
  // The diagram dialog while "&Grafik" runs.
  CBilanzGrafikDlg* Grafikdialog() const { return grafik_; }
  // The caveat under the lists, shown while the figures rest on a roof the building generator
  // could not fit.
  QLabel* Vorbehalt() const { return vorbehalt_; }

 protected:
  bool OnInitDialog() override;
  void resizeEvent(QResizeEvent* event) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  Haus* DokumentHaus() const;
  // The variant list and the method as the building has them now.
  void FuelleListen();
  void Schliessen();
  // The caveat of the variant shown of that building, or none.
  void ZeigeVorbehalt(const Haus* haus);

  ErgebnisRahmen* rahmen_;
  int variante_;
  int gebunden_ = 1;
  Haus* gezeigt_ = nullptr;
  bool geschlossen_ = false;
  QComboBox* varianten_ = nullptr;
  QComboBox* verfahren_ = nullptr;
  QLabel* verfahrenText_ = nullptr;
  QLabel* vorbehalt_ = nullptr;
  QPushButton* grafikKnopf_ = nullptr;
  QPointer<CBilanzGrafikDlg> grafik_;
};
