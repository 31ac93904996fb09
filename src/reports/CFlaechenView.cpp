/*
 * Shows the table of volumes and areas as a page and handles its links and its printing.
 * OnInitialUpdate empties the page and then fills it from the active document's building. Clicked
 * and highlighted links are made absolute first, then go to OnBeforeNavigate2 or to the status
 * line. Print and preview commands both end in Drucke.
 */
#include "reports/CFlaechenView.h"

#include <QMainWindow>
#include <QPrinter>
#include <QUrl>

#include "platform/gui/Befehle.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Drucken.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Linkstatus.h"
#include "platform/gui/Nachrichten.h"
#include "reports/AktivesDokument.h"
#include "reports/ErgebnisRahmen.h"
#include "reports/Ergebnisanzeige.h"
#include "reports/core/ErgebnisSeite.h"
#include "reports/core/FlaechenSeite.h"

CFlaechenView::CFlaechenView(ErgebnisRahmen* rahmen, QWidget* parent)
    : QTextBrowser(parent),
      rahmen_(rahmen),
      seite_(std::make_unique<FlaechenSeite>(BenutzerZahlenstil())),
      linkstatus_(
          std::make_unique<Linkstatus>(this, rahmen ? qobject_cast<QMainWindow*>(rahmen->Fenster()) : nullptr)),
      anzeige_(new Ergebnisanzeige(this)) {
  setOpenLinks(false);
  // The page offers no context menu.
  setContextMenuPolicy(Qt::NoContextMenu);
  // Words wrap whole, never in the middle.
  setWordWrapMode(QTextOption::WordWrap);
  // A bare "#close" becomes "about:blank#close" against this base, the full form the link
  // functions are given.
  const QUrl basis(SeitenAdresse());
  connect(this, &QTextBrowser::anchorClicked, this,
          [this, basis](const QUrl& url) { OnBeforeNavigate2(basis.resolved(url).toString()); });
  connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, [this, basis](const QUrl& url) {
    // The empty address Qt sends when the pointer leaves a link is passed on as empty text;
    // resolving it would yield the base address instead.
    OnStatusTextChange(url.isEmpty() ? QString() : basis.resolved(url).toString());
  });
}

CFlaechenView::~CFlaechenView() = default;

void CFlaechenView::OnInitialUpdate() {
  anzeige_->Zeige({});
  OnDownloadComplete();
}

void CFlaechenView::OnDownloadComplete() {
  const Haus* haus = AktivesHaus(rahmen_);
  // Without a building the page stays empty.
  if (!haus) return;
  anzeige_->Zeige(seite_->Text(*haus));
}

// An address without an anchor is loaded by the view and gives false. One with an anchor gives
// true, even if it is not "close" or there is no frame to notify.
bool CFlaechenView::OnBeforeNavigate2(const QString& adresse) {
  const std::string a = adresse.toStdString();
  if (!FlaechenLink::HatAnker(a)) {
    setSource(QUrl(adresse));
    return false;
  }
  if (FlaechenLink::Anker(a) == "close" && rahmen_) {
    PosteNachricht(rahmen_->Fenster(), PrivateNachricht::FlaechenSchliessen());
  }
  return true;
}

QString CFlaechenView::OnStatusTextChange(const QString& text) {
  const QString status = QString::fromStdString(FlaechenLink::StatusText(text.toStdString()));
  linkstatus_->Zeige(status);
  emit statusTextGeaendert(status);
  return status;
}

// Prints the display's print version, not the document on screen.
void CFlaechenView::Drucke(QPrinter* printer) { DruckeTextdokument(*anzeige_->Druckfassung(), printer); }

// Has to name the same commands that OnBefehl handles.
bool CFlaechenView::HatBefehl(int id) const { return id == Befehl::Drucken || id == Befehl::Druckvorschau; }

bool CFlaechenView::OnBefehl(int id) {
  if (id == Befehl::Drucken) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DokumentTitel(rahmen_));
    // Cancelling the printer choice still returns true, since the command was handled here.
    if (FrageDrucker(this, rahmen_, printer)) Drucke(&printer);
    return true;
  }
  if (id == Befehl::Druckvorschau) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DokumentTitel(rahmen_));
    // The preview calls back with the printer to draw on, so the page goes to p.
    ZeigeDruckvorschau(this, rahmen_, printer, [this](QPrinter* p) { Drucke(p); });
    return true;
  }
  return false;
}
