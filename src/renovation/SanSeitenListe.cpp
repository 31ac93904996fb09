/*
 * Builds the element list and the field group that the measure pages share, and keeps no state of
 * its own: all of it lives in the widgets and in the caller's row index. Baue sets up the page and
 * returns its Geruest, and Feld then places more fields into that grid. Fuelle rebuilds the rows
 * through a callback and sets the focus, which in turn runs the page's geaendert handler. Row
 * index and element index are the same number throughout, so rows must stay in the order in which
 * Fuelle adds them.
 */
#include "renovation/SanSeitenListe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/Zahlen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Namensliste.h"

namespace SanSeitenListe {

QTreeWidget* Erzeuge(QWidget* parent) {
  auto* liste = new QTreeWidget(parent);
  liste->setRootIsDecorated(false);
  liste->setUniformRowHeights(true);
  liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
  liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste->setAllColumnsShowFocus(true);
  // With sorting off and a header that takes no clicks, row i stays element i; Fokussiere and
  // Ausgewaehlt depend on that.
  liste->setSortingEnabled(false);
  liste->header()->setSectionsClickable(false);
  liste->setHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Position"), QStringLiteral("Bezeichnung"),
                          QStringLiteral("Sanierungsmaßnahme"), QStringLiteral("U-Wert (W/m²K)"),
                          QStringLiteral("Kosten (EUR)")});
  // One width per header label: a new column needs a label, a width and a higher loop bound
  // together. The second loop covers the three text columns, whose names may be longer than the
  // column.
  const int breiten[] = {40, 95, 150, 200, 120, 120};
  for (int c = 0; c < 6; ++c) liste->setColumnWidth(c, breiten[c]);
  for (int c = 1; c <= 3; ++c) ZeigeNamenGekuerzt(liste, c);
  liste->headerItem()->setToolTip(kSpalteUWert, TipUWertSpalte());
  return liste;
}

QString TipUWertSpalte() {
  return QStringLiteral(
      "U-Wert des Bauteils in dieser Variante: mit seiner Maßnahme, ohne Maßnahme sein eigener.");
}

QString TipUWertMassnahme() {
  return QStringLiteral(
      "U-Wert der aufgebrachten Schichten allein, ohne Wärmeübergangswiderstände. Den U-Wert des "
      "Bauteils mit der Maßnahme zeigt die Liste oben.");
}

QString Nummer(int i) {
  // Row 0 gives two spaces and "1", row 9 gives one space and "10".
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
  // The item should already be in the list, because the width step below is skipped for an item
  // without a tree; Fuelle therefore adds the item before it calls zeile.
  if (!item) return;
  item->setText(0, nr);
  item->setText(1, QString::fromStdString(position));
  item->setText(2, QString::fromStdString(name));
  item->setText(3, QString::fromStdString(massnahme));
  // A name cut by its column reads whole in the tool tip.
  for (int c = 1; c <= 3; ++c) item->setToolTip(c, item->text(c));
  // "Nr." grows to hold its number with the condensate mark, in whatever font.
  if (QTreeWidget* t = item->treeWidget()) {
    // Fitting to the contents can also shrink the column, so a smaller result is undone: from 40,
    // a needed width of 30 ends at 40 again, one of 55 stays 55.
    const int breite = t->columnWidth(0);
    t->resizeColumnToContents(0);
    if (t->columnWidth(0) < breite) t->setColumnWidth(0, breite);
  }
  // A U-value to three significant digits, as the element pages show it.
  item->setText(4, Wert(RoundSignificant(uWert, 3)));
  // The price is an amount of money: to the euro, as every view shows money.
  item->setText(5, std::isfinite(preis) ? QString::fromStdString(GeldText(preis, BenutzerZahlenstil()))
                                        : QStringLiteral("##########"));
}

void Fokussiere(QTreeWidget* liste, int i) {
  // An index outside the list yields null and leaves the focus alone.
  QTreeWidgetItem* item = liste->topLevelItem(i);
  if (!item) return;
  liste->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
}

std::vector<int> Ausgewaehlt(const QTreeWidget* liste) {
  std::vector<int> zeilen;
  for (QTreeWidgetItem* item : liste->selectedItems()) zeilen.push_back(liste->indexOfTopLevelItem(item));
  // selectedItems promises no list order, and TextMehrere reads the first and last entries as the
  // lowest and highest rows.
  std::sort(zeilen.begin(), zeilen.end());
  return zeilen;
}

// Names the span of the selection, counted from 1: rows {1, 4} read "2 - 5" although the rows
// between are not selected. An empty selection reads "0 - 0".
QString TextMehrere(const QString& mehrere, const std::vector<int>& auswahl) {
  return QStringLiteral("Mehrere %1 (%2 - %3) ausgewählt, keine Detailausgabe möglich!")
      .arg(mehrere)
      .arg(auswahl.empty() ? 0 : auswahl.front() + 1)
      .arg(auswahl.empty() ? 0 : auswahl.back() + 1);
}

QString TipMehrere() {
  return QStringLiteral(
      "Die Felder zeigen die Maßnahme einer einzelnen Zeile. Um sie zu bearbeiten, nur eine Zeile "
      "auswählen.");
}

Geruest Baue(QWidget* seite, int listeId, int gruppeId, int nameId, const std::function<void()>& geaendert) {
  Geruest g;
  auto* haupt = new QVBoxLayout(seite);
  g.liste = Erzeuge(seite);
  SetControlId(g.liste, listeId);
  haupt->addWidget(g.liste, 1);
  g.gruppe = new QGroupBox(QStringLiteral("Sanierungsmaßnahme"), seite);
  SetControlId(g.gruppe, gruppeId);
  g.raster = new QGridLayout(g.gruppe);
  auto* label = new QLabel(QStringLiteral("Bezeichnung:"), g.gruppe);
  auto* name = new QLineEdit(g.gruppe);
  SetControlId(name, nameId);
  ZeigeNamenGekuerzt(name);
  label->setBuddy(name);
  g.raster->addWidget(label, 0, 0);
  // The name spans columns 1 to 8 and fills grid row 0, so further fields start at row 1.
  g.raster->addWidget(name, 0, 1, 1, 8);
  haupt->addWidget(g.gruppe);
  // Both signals are needed: Fokussiere moves the current row without selecting it, and a
  // selection can change while the current row stays. One click can raise both, so geaendert must
  // bear being run twice in a row.
  QObject::connect(g.liste, &QTreeWidget::currentItemChanged, seite, geaendert);
  QObject::connect(g.liste, &QTreeWidget::itemSelectionChanged, seite, geaendert);
  return g;
}

// Takes columns c and c + 1, and c + 2 when there is a unit; a neighbour in the same row has to
// start behind them.
QLineEdit* Feld(const Geruest& g, int r, int c, const QString& text, int id, const QString& einheit) {
  auto* label = new QLabel(text, g.gruppe);
  auto* edit = new QLineEdit(g.gruppe);
  SetControlId(edit, id);
  label->setBuddy(edit);
  g.raster->addWidget(label, r, c);
  g.raster->addWidget(edit, r, c + 1);
  if (!einheit.isEmpty()) g.raster->addWidget(new QLabel(einheit, g.gruppe), r, c + 2);
  return edit;
}

bool Fuelle(QTreeWidget* liste, int anzahl, int& aktuell, const std::function<void(int)>& zeile) {
  {
    // Keeps geaendert from running on a half-filled list. The block ends with this scope, before
    // Fokussiere, so the handler runs once the rows are complete.
    const QSignalBlocker sperre(liste);
    liste->clear();
    for (int i = 0; i < anzahl; ++i) {
      liste->addTopLevelItem(new QTreeWidgetItem);
      zeile(i);
    }
    // Leaves aktuell unchanged and sends no signal, so the caller has to act on the false itself.
    // It also comes before the clamp, which needs an upper bound of at least 0.
    if (anzahl == 0) return false;
    // With 3 rows, an old index of 5 becomes 2 and one of -1 becomes 0.
    aktuell = std::clamp(aktuell, 0, anzahl - 1);
  }
  Fokussiere(liste, aktuell);
  return true;
}

}  // namespace SanSeitenListe
