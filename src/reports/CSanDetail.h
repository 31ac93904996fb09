#pragma once

#include <QTextBrowser>
#include <memory>

#include "reports/core/SanDetailSeite.h"

class Ergebnisanzeige;
class ErgebnisRahmen;
class Linkstatus;

// The upper pane of the renovation detail view: one key figure of one variant per element
// group as an HTML table. Its links page through the variants, open the variant editor on a
// group's tab and close the view. Each page is built from the active document's building as
// it stands, or from the building it was given in its place (a variant editor's working copy).
class CSanDetail : public QTextBrowser {
  Q_OBJECT
 public:
  explicit CSanDetail(ErgebnisRahmen* rahmen, QWidget* parent = nullptr);
  ~CSanDetail() override;

  static QString GetKennzahlName(int kennzahl);
  QString GetEinheit() const;
  // A key figure outside 0..4 is ignored; otherwise both are stored and the page is built anew.
  void SetKennzahl(int kennzahl, int variante);
  // An editor's working copy of variant v, which the page of v breaks down in place of the
  // document's building (null: the document's on every page); the pages of the other variants
  // show the stored variants of the document. The giver takes it back before it goes. Builds
  // no page.
  void SetHaus(const Haus* haus, int variante = 0) {
    haus_ = haus;
    kopieVariante_ = haus ? variante : 0;
  }
  const Haus* GezeigtesHaus() const { return haus_; }
  // Whether the page shows that working copy.
  bool ZeigtArbeitskopie() const { return haus_ && variante_ == kopieVariante_; }
  // The line below the table while it shows a working copy.
  static QString TextArbeitskopie();
  // Loads the empty page and writes the table into it.
  void OnInitialUpdate();
  // A link of the page; true when the view handled it (an address with an anchor).
  bool OnBeforeNavigate2(const QString& adresse);
  // The text that reaches the status bar for a status text of the page.
  static QString OnStatusTextChange(const QString& text);

  int GetKennzahl() const { return kennzahl_; }
  int GetVariante() const { return variante_; }
  const SanDetail::Werte& GetWerte() const { return werte_; }

 private:
  ErgebnisRahmen* rahmen_;
  Ergebnisanzeige* anzeige_;  // a child of the view
  void OnDownloadComplete();

  // The building a page is built from.
  const Haus* Gebaeude() const;
  // The variants the links page through: the document's.
  int AnzahlVarianten() const;
  // Whether the page offers the links to the other variants: a working copy's page only to
  // stored variants beside it.
  bool Blaettern() const;

  const Haus* haus_ = nullptr;
  int kopieVariante_ = 0;
  int kennzahl_ = 0;
  int variante_ = 0;
  SanDetail::Werte werte_{};
  std::unique_ptr<Linkstatus> linkstatus_;
};
