#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The element list of the measure pages: six columns, grid lines, whole rows, several rows
// selectable, and the texts of one row.
namespace SanSeitenListe {

QTreeWidget* Erzeuge(QWidget* parent);
// Column 4 is the element's U-value in the variant, whatever the measure fields say: its tool
// tip tells it from the opaque measure's own "U-Wert", that of the added layers alone.
inline constexpr int kSpalteUWert = 4;
QString TipUWertSpalte();
QString TipUWertMassnahme();
// "Nr." of row i: the number i + 1 right-aligned in three characters.
QString Nummer(int i);
// A value of the U-value and cost columns, "##########" where it cannot be shown.
QString Wert(double x);
void SetzeZeile(QTreeWidgetItem* item, const QString& nr, const std::string& position, const std::string& name,
                const std::string& massnahme, double uWert, double preis);
// Gives row i the focus without selecting it.
void Fokussiere(QTreeWidget* liste, int i);
// The selected rows in list order.
std::vector<int> Ausgewaehlt(const QTreeWidget* liste);
// The caption of the field group while several rows are selected (mehrere: the kind in the
// plural), and the tool tip that says why its fields take no input then: they stand for one
// row's measure, and a typed value would belong to none of the selected rows.
QString TextMehrere(const QString& mehrere, const std::vector<int>& auswahl);
QString TipMehrere();

// What every measure page is built on: the list above, below it the group of the current
// row's measure, headed by the field "Bezeichnung:" over the whole width. geaendert runs when
// the list's current row or its selection changes.
struct Geruest {
  QTreeWidget* liste = nullptr;
  QGroupBox* gruppe = nullptr;
  QGridLayout* raster = nullptr;
};
Geruest Baue(QWidget* seite, int listeId, int gruppeId, int nameId, const std::function<void()>& geaendert);
// A labelled edit of the group in row r from column c, with its unit when there is one.
QLineEdit* Feld(const Geruest& g, int r, int c, const QString& text, int id, const QString& einheit);
// Fills the list anew, one row per element written by zeile, and gives the current row the
// focus again (the last row when the list became shorter). False for an empty list.
bool Fuelle(QTreeWidget* liste, int anzahl, int& aktuell, const std::function<void(int)>& zeile);

}  // namespace SanSeitenListe
