#include "reports/CBedarfView.h"

#include "platform/gui/Fenster.h"
#include "reports/AktivesDokument.h"
#include "reports/Ergebnisanzeige.h"
#include "reports/core/BedarfSeite.h"
#include "reports/core/ErgebnisSeite.h"

CBedarfView::CBedarfView(ErgebnisRahmen* rahmen, QWidget* parent)
    : QTextBrowser(parent), rahmen_(rahmen), anzeige_(new Ergebnisanzeige(this)) {
  setOpenLinks(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  // A word wider than its column widens the column (the view then scrolls sideways) rather
  // than breaking in the middle, as in a view narrowed to an 800 x 600 screen.
  setWordWrapMode(QTextOption::WordWrap);
}

void CBedarfView::SetData(Haus* haus, int variante) {
  haus_ = haus;
  variante_ = variante;
  OnInitialUpdate();
}

void CBedarfView::OnInitialUpdate() {
  anzeige_->Zeige({});
  OnDownloadComplete();
}

void CBedarfView::OnDownloadComplete() {
  if (!haus_) haus_ = AktivesHaus(rahmen_);
  if (!haus_) return;
  const std::string body = BedarfSeite(*haus_, variante_, BenutzerZahlenstil()).Text();
  anzeige_->Zeige(body);
}
