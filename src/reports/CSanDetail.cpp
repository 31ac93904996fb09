/*
 * Shows one key figure of one variant as a page and passes the same numbers on to the chart.
 * SetKennzahl and the page's own links change kennzahl_ or variante_ and then run OnInitialUpdate,
 * which empties the page and has OnDownloadComplete build it. Gebaeude picks the building anew for
 * each page: haus_ while it is set and variante_ equals kopieVariante_, else the active
 * document's. Links are not followed by the browser but translated in OnBeforeNavigate2 into a new
 * page or a message to the main window.
 */
#include "reports/CSanDetail.h"

#include <QMainWindow>
#include <QUrl>

#include "model/Haus.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Linkstatus.h"
#include "platform/gui/Nachrichten.h"
#include "reports/AktivesDokument.h"
#include "reports/ErgebnisRahmen.h"
#include "reports/Ergebnisanzeige.h"
#include "reports/core/ErgebnisSeite.h"

CSanDetail::CSanDetail(ErgebnisRahmen* rahmen, QWidget* parent)
    : QTextBrowser(parent), rahmen_(rahmen), anzeige_(new Ergebnisanzeige(this)) {
  setObjectName(QStringLiteral("CSanDetail"));
  setOpenLinks(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  // A word wider than its column widens the column (the view then scrolls sideways) rather
  // than breaking in the middle, as in a view narrowed to an 800 x 600 screen.
  setWordWrapMode(QTextOption::WordWrap);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { OnBeforeNavigate2(url.toString()); });
  linkstatus_ =
      std::make_unique<Linkstatus>(this, rahmen ? qobject_cast<QMainWindow*>(rahmen->Fenster()) : nullptr);
  // Leaving a link raises highlighted with an empty address, which takes the same path to the
  // status bar.
  connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
          [this](const QUrl& url) { linkstatus_->Zeige(OnStatusTextChange(url.toString())); });
}

CSanDetail::~CSanDetail() = default;

QString CSanDetail::GetKennzahlName(int kennzahl) { return QString::fromUtf8(SanDetail::KennzahlName(kennzahl)); }

QString CSanDetail::GetEinheit() const { return QString::fromUtf8(SanDetail::Einheit(kennzahl_)); }

void CSanDetail::SetKennzahl(int kennzahl, int variante) {
  if (kennzahl < 0 || kennzahl >= SanDetail::kKennzahlen) return;
  kennzahl_ = kennzahl;
  variante_ = variante;
  OnInitialUpdate();
}

void CSanDetail::OnInitialUpdate() {
  anzeige_->Zeige({});
  OnDownloadComplete();
}

QString CSanDetail::TextArbeitskopie() {
  return QStringLiteral("Stand des geöffneten Sanierungsfensters: erst dessen OK übernimmt ihn ins Projekt.");
}

const Haus* CSanDetail::Gebaeude() const { return ZeigtArbeitskopie() ? haus_ : AktivesHaus(rahmen_); }

// The document's count goes first; a working copy's own count serves only when no document is
// active. With neither there are 0 variants.
int CSanDetail::AnzahlVarianten() const {
  const Haus* doc = AktivesHaus(rahmen_);
  if (doc) return doc->AnzahlVarianten;
  return haus_ ? haus_->AnzahlVarianten : 0;
}

// A working copy's page offers no links while the count is 1; from 2 on it does.
bool CSanDetail::Blaettern() const { return !ZeigtArbeitskopie() || AnzahlVarianten() >= 2; }

void CSanDetail::OnDownloadComplete() {
  const Haus* haus = Gebaeude();
  ErgebnisRahmen* rahmen = rahmen_;
  // Without a building or a main window the page stays empty and werte_ keeps its last figures,
  // with no message to the chart.
  if (!haus || !rahmen) return;
  std::string text = SanDetail::Text(*haus, rahmen->GetProgrammoptionen(), kennzahl_, variante_,
                                     BenutzerZahlenstil(), werte_, Blaettern());
  // Figures of an editor's working copy are not the project's until its OK: the page says so.
  if (ZeigtArbeitskopie() && !text.empty())
    text += "<p>" + ErgebnisSeite::HtmlText(TextArbeitskopie().toStdString()) + "</p>";
  anzeige_->Zeige(std::move(text));
  // Table and chart always show the same figure.
  SendeNachricht(rahmen->Nachrichtenziel(), PrivateNachricht::SanDetailWerte(werte_.data()));
}

bool CSanDetail::OnBeforeNavigate2(const QString& adresse) {
  // The part after the last # counts: "a#b#c" gives "c". An address without one is left unhandled.
  const qsizetype raute = adresse.lastIndexOf(u'#');
  if (raute < 0) return false;
  const QString anker = adresse.mid(raute + 1);
  const SanDetail::Link link = SanDetail::FolgeLink(anker.toStdString(), variante_, AnzahlVarianten());
  switch (link.art) {
    case SanDetail::Link::Art::Neu:
      // A link the page does not offer leads nowhere.
      if (!Blaettern()) break;
      // The new variant can enter or leave the working copy, as ZeigtArbeitskopie compares it with
      // kopieVariante_.
      variante_ = link.variante;
      OnInitialUpdate();
      break;
    case SanDetail::Link::Art::Schliessen:
      if (rahmen_) PosteNachricht(rahmen_->Fenster(), PrivateNachricht::SanDetailSchliessen());
      break;
    case SanDetail::Link::Art::Editor:
      if (rahmen_)
        SendeNachricht(rahmen_->Nachrichtenziel(), PrivateNachricht::SanierungTab(link.variante, link.tab));
      break;
    case SanDetail::Link::Art::Nichts: break;
  }
  return true;
}

QString CSanDetail::OnStatusTextChange(const QString& text) {
  return QString::fromStdString(ErgebnisSeite::LinkText(text.toStdString()));
}
