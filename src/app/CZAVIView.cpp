#include "app/CZAVIView.h"

#include "reports/core/ErgebnisSeite.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include "app/CMainFrame.h"
#include "app/CZAVIApp.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Linkstatus.h"
#include "platform/gui/Nachrichten.h"

// The pages live in the user-interface library, which is linked statically.
static void LadeSeitenRessourcen() { Q_INIT_RESOURCE(startseiten); }

namespace {

const QString kSchema = QStringLiteral("zavi:///");

struct Anker {
  const char* name;
  int befehl;
};

// Anchors that run a command; every other anchor opens the areas view.
constexpr Anker kAnker[] = {
    {"new", Befehl::DateiNeu},
    {"open", Befehl::DateiOeffnen},
    {"auto-san", Befehl::AutomatischeSanierung},
    {"manu-san", Befehl::NeueVariante},
    {"eingabe", Befehl::ZurueckZurEingabe},
    {"grafik", Befehl::BedarfBestand},
    {"report", Befehl::BedarfBestand},
};

QString Attribut(const QString& tag, const QString& name) {
  const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(name),
                              QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = re.match(tag);
  return m.hasMatch() ? m.captured(1) : QString();
}

// An HTML attribute value of ours holds no markup; the entities we write are these.
QString OhneEntities(QString text) {
  text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return text;
}

}  // namespace

CZAVIView::CZAVIView(CZAVIApp* app, QMainWindow* rahmen, QWidget* parent)
    : QTextBrowser(parent), app_(app), rahmen_(rahmen), linkstatus_(std::make_unique<Linkstatus>(this, rahmen)) {
  LadeSeitenRessourcen();
  setObjectName(QStringLiteral("CZAVIView"));
  // Links are ours to handle: the browser opens nothing it is pointed at.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setFrameShape(QFrame::NoFrame);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { OnBeforeNavigate2(url.toString(QUrl::FullyEncoded)); });
  connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, [this](const QUrl& url) {
    OnStatusTextChange(url.isEmpty() ? QString() : url.toString(QUrl::FullyEncoded));
  });
}

CZAVIView::~CZAVIView() = default;

int CZAVIView::ResourceOfMode(int modus) {
  switch (modus) {
    case 1: return kStartseite;
    case 2: return kSanierungsseite;
    default: return kLeereSeite;
  }
}

bool CZAVIView::LoadFromResource(int resourceId) {
  if (resourceId != kLeereSeite && resourceId != kStartseite && resourceId != kSanierungsseite) {
    return false;
  }
  QFile datei(QStringLiteral(":/zavi/%1.html").arg(resourceId));
  if (!datei.open(QIODevice::ReadOnly)) return false;
  quelle_ = QString::fromUtf8(datei.readAll());
  resource_ = resourceId;
  ZeigeSeite(quelle_);
  OnDownloadComplete();
  return true;
}

void CZAVIView::ZeigeSeite(const QString& html) {
  setHtml(html);
  // The access keys of the page, for the key handler.
  links_.clear();
  static const QRegularExpression anker(QStringLiteral("<a\\s[^>]*>"), QRegularExpression::CaseInsensitiveOption);
  for (auto it = anker.globalMatch(html); it.hasNext();) {
    const QString tag = it.next().captured(0);
    const QString adresse = OhneEntities(Attribut(tag, QStringLiteral("href")));
    if (adresse.isEmpty()) continue;
    links_.push_back({OhneEntities(Attribut(tag, QStringLiteral("accesskey"))).toUpper(), adresse});
  }
}

void CZAVIView::OnDownloadComplete() {
  if (Modus == 1) {
    static const QRegularExpression liste(
        QStringLiteral("(<(\\w+)[^>]*\\bid\\s*=\\s*\"mru-list\"[^>]*>)(.*?)(</\\2\\s*>)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = liste.match(quelle_);
    // A page without the list keeps an empty one.
    if (m.hasMatch()) {
      QStringList pfade;
      if (app_) pfade = app_->GetLetzteDateien().Eintraege();
      QString html = quelle_;
      html.replace(m.capturedStart(3), m.capturedLength(3), MruListe(pfade));
      ZeigeSeite(html);
    }
  }
  // The access keys work once the page has the keyboard focus.
  setFocus(Qt::OtherFocusReason);
}

QString CZAVIView::MruEintrag(int slot, const QString& pfad) {
  const QString klasse = (slot % 2 == 0 && !pfad.isEmpty()) ? QStringLiteral(" class=\"odd\"") : QString();
  // The path goes into the address percent-encoded, so that "#", "%" and quotes in a file
  // name come back unchanged when the link is followed; title and text are escaped as text.
  const QString adresse = pfad.isEmpty() ? QString() : QString::fromLatin1(QUrl::toPercentEncoding(pfad, "/:\\"));
  const QString name = pfad.isEmpty() ? QString() : QFileInfo(pfad).completeBaseName();
  return QStringLiteral("<li%1><a accesskey=\"%2\" href=\"zavi:///%3\" title=\"%4\">%5</a></li>")
      .arg(klasse)
      .arg(slot)
      .arg(adresse, Anzeigename(pfad).toHtmlEscaped(), name.toHtmlEscaped());
}

QString CZAVIView::MruListe(const QStringList& pfade) {
  QString html;
  // Only the projects there are: an empty slot would show as a numbered line with nothing.
  for (int slot = 0; slot < kMruSlots && slot < pfade.size(); ++slot) {
    if (!pfade[slot].isEmpty()) html += MruEintrag(slot, pfade[slot]);
  }
  return html;
}

QString CZAVIView::Anzeigename(const QString& pfad) {
  if (pfad.isEmpty()) return {};
  const QString heim = QDir::homePath();
  if (!heim.isEmpty() && heim != QStringLiteral("/") && pfad.startsWith(heim + u'/')) {
    return QStringLiteral("~") + pfad.mid(heim.size());
  }
  return QDir::toNativeSeparators(pfad);
}

bool CZAVIView::DecodiereUrl(const QString& rest, QString* out) {
  const QString decodiert = QString::fromUtf8(QByteArray::fromPercentEncoding(rest.toUtf8()));
  if (decodiert.size() >= kMaxPfad) return false;
  if (out) *out = decodiert;
  return true;
}

bool CZAVIView::OnBeforeNavigate2(const QString& url) {
  // The pages load from the program itself; no other address is ever followed.
  if (!url.startsWith(kSchema, Qt::CaseInsensitive)) return false;
  const QString rest = url.mid(kSchema.size());
  const qsizetype raute = rest.indexOf(u'#');
  if (raute >= 0) {
    const QString anker = rest.mid(raute + 1);
    for (const Anker& a : kAnker) {
      if (anker == QLatin1String(a.name)) {
        PosteBefehl(a.befehl);
        return true;
      }
    }
    if (rahmen_) PosteNachricht(rahmen_, PrivateNachricht::FlaechenOeffnen());
    return true;
  }
  QString pfad;
  if (!DecodiereUrl(rest, &pfad) || pfad.isEmpty() || !app_) return true;
  // Opened after the click has been handled: opening replaces this page.
  QPointer<CZAVIApp> ziel(app_);
  QMetaObject::invokeMethod(
      app_,
      [ziel, pfad] {
        if (ziel) ziel->OpenDocumentFile(pfad);
      },
      Qt::QueuedConnection);
  return true;
}

void CZAVIView::PosteBefehl(int id) {
  if (!app_) return;
  QPointer<CZAVIApp> ziel(app_);
  QMetaObject::invokeMethod(
      app_,
      [ziel, id] {
        if (ziel) ziel->Router().Ausfuehren(id);
      },
      Qt::QueuedConnection);
}

void CZAVIView::OnStatusTextChange(const QString& text) {
  QString anzeige = text;
  if (anzeige.startsWith(kSchema, Qt::CaseInsensitive)) {
    const QString rest = anzeige.mid(kSchema.size());
    if (rest.startsWith(u'#')) {
      // A command of the page: what it does, not its anchor.
      anzeige = QString::fromStdString(ErgebnisSeite::LinkText(text.toStdString()));
    } else if (!DecodiereUrl(rest, &anzeige)) {
      anzeige = rest;
    }
  }
  linkstatus_->Zeige(anzeige);
}

bool CZAVIView::OnShowContextMenu(const QString& link) const {
  // Only a link to somewhere else gets the browser's own menu.
  return link.isEmpty() || link.startsWith(QStringLiteral("zavi:"), Qt::CaseInsensitive);
}

void CZAVIView::contextMenuEvent(QContextMenuEvent* e) {
  if (OnShowContextMenu(anchorAt(e->pos()))) {
    e->accept();
    return;
  }
  QTextBrowser::contextMenuEvent(e);
}

void CZAVIView::doSetSource(const QUrl& name, QTextDocument::ResourceType) {
  // Backward, forward and reload of the browser would load the address itself: only our own
  // handling runs.
  OnBeforeNavigate2(name.toString(QUrl::FullyEncoded));
}

const CZAVIView::Link* CZAVIView::LinkDerTaste(const QKeyEvent* e) const {
  if (!(e->modifiers() & Qt::AltModifier)) return nullptr;
  const int key = e->key();
  if (key <= 0 || key > 0xFFFF) return nullptr;
  const QString taste = QString(QChar(key)).toUpper();
  for (const Link& l : links_) {
    if (!l.zugriffstaste.isEmpty() && l.zugriffstaste == taste) return &l;
  }
  return nullptr;
}

bool CZAVIView::event(QEvent* e) {
  // An access key of the page wins over the menu bar's shortcuts while the page has the focus.
  if (e->type() == QEvent::ShortcutOverride && LinkDerTaste(static_cast<QKeyEvent*>(e))) {
    e->accept();
    return true;
  }
  return QTextBrowser::event(e);
}

void CZAVIView::keyPressEvent(QKeyEvent* e) {
  if (const Link* l = LinkDerTaste(e)) {
    const QString adresse = l->adresse;
    OnBeforeNavigate2(adresse);
    e->accept();
    return;
  }
  QTextBrowser::keyPressEvent(e);
}
