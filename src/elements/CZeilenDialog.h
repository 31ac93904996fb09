#pragma once

#include <array>
#include <functional>

#include "platform/gui/ZaviDialog.h"

class DialogRahmen;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QString;

// Base of the list dialogs that show five rows at a time over a list of at most 100 records:
// the row radios, the four bitmap scroll buttons and the enabled states of the row buttons.
// Every scroll step first saves the visible rows and does nothing when that fails; scrolling
// down past the end appends a new record.
class CZeilenDialog : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kZeilen = 5;
  static constexpr int kMaxZeilen = 100;

  static constexpr int IdOk = 1;
  static constexpr int IdAbbrechen = 2;
  static constexpr int IdHilfe = 57670;
  static constexpr int IdAusDB = 1118;
  static constexpr int IdNachDB = 1119;
  static constexpr int IdLoeschen = 1030;
  static constexpr int IdAnfang = 1037;
  static constexpr int IdZeileAuf = 1036;
  static constexpr int IdZeileAb = 1035;
  static constexpr int IdEnde = 1038;

  int Zeilenzahl = 0;
  int Offset = 0;         // index of the record in visible row 1
  int AktuelleZeile = 1;  // 1-based

  // Store flag 1: the controls into the records (0 when a check failed); 0: the members into
  // the controls.
  virtual int SaveZeilen(int speichern) = 0;
  virtual void ShowZeilen() = 0;

  void UpdateButtons();
  void ClearAuswahl();

  void OnZeile(int k);  // k = 1..5
  void OnZeileAuf();
  void OnAnfang();
  void OnEnde();
  void OnZeileAb();
  // "Details..." of visible row k = 1..5.
  virtual void OnDetails(int k) = 0;
  virtual void OnLoeschen() = 0;
  virtual void OnAusDB() = 0;
  // "&Nach DB...": stores the current row in the catalogue; dialogs that offer it say so.
  virtual void OnNachDB() {}
  virtual bool MitNachDB() const { return false; }

 protected:
  // radios: the ids of the five row radios; rahmen (may be null) shows the help.
  CZeilenDialog(const std::array<int, kZeilen>& radios, QWidget* parent, DialogRahmen* rahmen);
  ~CZeilenDialog() override;

  // Before the details dialog of visible row k = 1..5 runs: the rows saved, that row made the
  // current one and the list disabled; false when the rows were refused.
  bool BeginneDetails(int k);
  // After it has ended: the list enabled again, showing the rows.
  void EndeDetails();
  // Appends a new record below the last one and counts it in Zeilenzahl.
  virtual void NeueZeile() = 0;

  // The five rows below the grid's header row: per row k = 0..4, in grid row k + 1, its radio
  // in column 0, the fields felder adds for it and "Details..." (id details[k]) in column
  // spalte; the scroll buttons stand beside the rows, and the name column takes the width.
  void BaueZeilen(QGridLayout* raster, const std::array<int, kZeilen>& details, int spalte,
                  const std::function<void(int k, int r)>& felder);
  // The buttons below the rows: "&OK", "Aus &DB...", "&Nach DB..." (only where MitNachDB),
  // "&Löschen", "&Abbrechen", "&Hilfe"; the caller may add further ones.
  QHBoxLayout* BaueKnopfleiste();
  QPushButton* Knopf(QHBoxLayout* leiste, int id, const QString& text);
  void Aktiviere(int id, bool an);
  // Moves the focus from a control that is being disabled.
  void Weg(int id, int ziel);
  // What the dialog was given of the main window, for the dialogs it opens; null without it.
  DialogRahmen* Dialograhmen() const { return dialograhmen_; }

 private:
  // The four scroll buttons, stacked in the grid beside the rows.
  void BauePfeile(QGridLayout* raster, int zeile, int spalte);

  std::array<int, kZeilen> radios_;
  DialogRahmen* dialograhmen_;
};
