#pragma once

#include <QStringList>
#include <memory>

#include "reports/core/ReportVorgaben.h"
#include "widgets/CRightBaseDialog.h"

class ErgebnisRahmen;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

// The report presets panel of the right side bar, beside the report view: a tree of report
// sections and their details with check boxes, a combo box of presets that check a chosen
// set, and the buttons that refresh, print, preview and close the report. The sections,
// details and presets come from "ReportVorgaben.xml" in the report folder, read when the panel
// is first shown.
class CReportGenDlg : public CRightBaseDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 283;
  static constexpr int IdSchliessen = 1396;
  static constexpr int IdDrucken = 57607;
  static constexpr int IdVorschau = 57609;
  static constexpr int IdAktualisieren = 1395;
  static constexpr int IdVoreinstellung = 1368;
  static constexpr int IdBaum = 1369;

  // The entry of the combo box that checks nothing by itself.
  static QString TextBenutzerDefiniert() { return QStringLiteral("Benutzerdefiniert"); }
  static QString TextFehler() { return QStringLiteral("Fehler beim Laden der Report-Vorgaben."); }
  static QString TitelFehler() { return QStringLiteral("Olvena Report Fehler"); }

  // rahmen: the main window its buttons ask for the report (null: they ask nothing); ordner:
  // the report folder the presets file lies in.
  CReportGenDlg(ErgebnisRahmen* rahmen, QWidget* parent, std::string ordner);
  ~CReportGenDlg() override;

  void LoadVorgaben();
  void ClearChecks();
  void OnSelendokVoreinstellung();
  // Collects the checked details' keys in tree order and asks the main window for the report.
  void OnAktualisieren();
  void OnFilePrint();
  void OnFilePrintPreview();
  void OnSchliessen();

  QComboBox* Voreinstellungen() const { return combo_; }
  QTreeWidget* Baum() const { return baum_; }
  // The keys sent by the last "Aktualisieren".
  const QStringList& DetailSchluessel() const { return schluessel_; }

 protected:
  bool OnInitDialog() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnShowWindow();
  void OnItemChanged(QTreeWidgetItem* item);
  void Platziere();

  ErgebnisRahmen* rahmen_;
  std::string ordner_;
  QComboBox* combo_ = nullptr;
  QTreeWidget* baum_ = nullptr;
  ReportVorgaben vorgaben_;
  QStringList schluessel_;
  bool setzt_ = false;
};
