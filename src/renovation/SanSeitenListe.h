#pragma once

#include <QString>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The element list of the measure pages: six columns, grid lines, whole rows, several rows
// selectable, and the texts of one row.
namespace SanSeitenListe {

QTreeWidget* Erzeuge(QWidget* parent);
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

}  // namespace SanSeitenListe
