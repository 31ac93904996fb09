#pragma once

#include <QPointer>
#include <optional>

class CSanDetail;
class CSanDetailDia;
class ErgebnisRahmen;
class Haus;
class QSplitter;
class QWidget;

// The renovation detail view of the main area: the table of one key figure of one variant per
// element group above, its values as bars below. It builds and refreshes both; the main window
// it was handed only places the view and takes it back when it closes.
class SanDetailFenster {
 public:
  explicit SanDetailFenster(ErgebnisRahmen* rahmen) : rahmen_(rahmen) {}

  // Opens the view, or turns the open one, to the key figure of the variant, broken down from
  // the building given (an editor's working copy) or, for null, the document's. Null, and
  // nothing opens, for a key figure or a variant that does not exist.
  QWidget* Zeige(int kennzahl, int variante, const Haus* gezeigt);
  // The table's values reach the chart (null: zeros). The document's variant the page shows,
  // which the variant panel follows; none while the page shows a working copy or no view is open.
  std::optional<int> ZeigeWerte(const double* werte);
  // The building given goes: a page built from it shows the document's variant instead, or
  // the view closes when the document has no such variant.
  void Loese(const Haus* haus);
  // The view follows the variant chosen in the variant panel, from the document's building.
  void ZeigeVariante(int variante);
  // The page is built anew from the buildings as they stand.
  void Erneuere();
  void Schliesse();

  CSanDetail* Ansicht() const;
  CSanDetailDia* Diagramm() const;

 private:
  ErgebnisRahmen* rahmen_;
  QPointer<QSplitter> splitter_;
  QPointer<CSanDetail> detail_;
  QPointer<CSanDetailDia> diagramm_;
};
