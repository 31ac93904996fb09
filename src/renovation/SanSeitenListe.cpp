#include "renovation/SanSeitenListe.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "calc/Zahlen.h"
#include "platform/gui/Fenster.h"

namespace SanSeitenListe {

QTreeWidget* Erzeuge(QWidget* parent) {
  auto* liste = new QTreeWidget(parent);
  liste->setRootIsDecorated(false);
  liste->setUniformRowHeights(true);
  liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
  liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste->setAllColumnsShowFocus(true);
  liste->setSortingEnabled(false);
  liste->header()->setSectionsClickable(false);
  liste->setHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Position"), QStringLiteral("Bezeichnung"),
                          QStringLiteral("Sanierungsmaßnahme"), QStringLiteral("U-Wert (W/m²K)"),
                          QStringLiteral("Kosten (EUR)")});
  const int breiten[] = {40, 95, 150, 200, 120, 120};
  for (int c = 0; c < 6; ++c) liste->setColumnWidth(c, breiten[c]);
  liste->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
  return liste;
}

QString Nummer(int i) {
  const int n = i + 1;
  return (n < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + QString::number(n);
}

QString Wert(double x) {
  std::string text;
  if (!FormatZahl(x, text, 10, BenutzerZahlenstil())) return QStringLiteral("##########");
  return QString::fromStdString(text);
}

void SetzeZeile(QTreeWidgetItem* item, const QString& nr, const std::string& position, const std::string& name,
                const std::string& massnahme, double uWert, double preis) {
  if (!item) return;
  item->setText(0, nr);
  item->setText(1, QString::fromStdString(position));
  item->setText(2, QString::fromStdString(name));
  item->setText(3, QString::fromStdString(massnahme));
  item->setText(4, Wert(uWert));
  item->setText(5, Wert(RoundDecimals(preis, 2)));
}

void Fokussiere(QTreeWidget* liste, int i) {
  QTreeWidgetItem* item = liste->topLevelItem(i);
  if (!item) return;
  liste->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
}

std::vector<int> Ausgewaehlt(const QTreeWidget* liste) {
  std::vector<int> zeilen;
  for (QTreeWidgetItem* item : liste->selectedItems()) zeilen.push_back(liste->indexOfTopLevelItem(item));
  std::sort(zeilen.begin(), zeilen.end());
  return zeilen;
}

}  // namespace SanSeitenListe
