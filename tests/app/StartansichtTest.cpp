/*
 * Exercises the start view, both alone and inside a started program: which page each mode loads,
 * which links and access keys it offers, and what following a link sets off. Tests that need the
 * main window set up the scripted dialogs, start a Programm and fetch the view through
 * CMainFrameTestzugang. Following a link only posts its effect, so these tests call
 * Programm::Warte before they check the outcome, while the checks after SendeNachricht follow at
 * once. Commands are caught by a spy installed as the router's active view, private messages by an
 * event filter on the main window.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIView.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Befehlsspion.h"
#include "platform/gui/Nachrichten.h"

namespace {

// Records the private messages posted to the main window.
struct Nachrichtenspion : QObject {
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == NachrichtEvent::Typ()) {
      // The cast is valid only because the type check above has singled out this event class.
      const auto& n = static_cast<NachrichtEvent*>(e)->Nachricht();
      nachrichten.push_back({n.id, n.wparam});
    }
    // False lets the event travel on, so the main window still receives what is recorded here.
    return false;
  }
  // Pairs of id and wparam in order of arrival; they pile up until a test clears them.
  std::vector<std::pair<int, int>> nachrichten;
};

// Clicks the link that shows this text.
void KlickeLink(CZAVIView* v, const QString& text) {
  const QTextCursor c = v->document()->find(text);
  // A failed ASSERT leaves only this helper; the calling test runs on without the click.
  ASSERT_FALSE(c.isNull()) << text.toStdString();
  QTextCursor mitte(c);
  // Aims at the middle character of the match, well inside the link: a match from 10 to 24 puts
  // the cursor at 17.
  mitte.setPosition((c.selectionStart() + c.selectionEnd()) / 2);
  // cursorRect answers in viewport coordinates, which anchorAt and the click on the viewport
  // expect as well.
  const QPoint punkt = v->cursorRect(mitte).center();
  ASSERT_FALSE(v->anchorAt(punkt).isEmpty()) << text.toStdString();
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, punkt);
}

// The items of the ordered list of the page.
std::vector<QString> Listeneintraege(const QTextDocument* doc) {
  std::vector<QString> eintraege;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    // textList() is null for a block outside any list, so it is tested first; lists with bullets
    // are passed over.
    if (b.textList() && b.textList()->format().style() == QTextListFormat::ListDecimal) {
      eintraege.push_back(b.text());
    }
  }
  return eintraege;
}

}  // namespace

// Runs the view without a main window. A new view is already in mode 1 but has resource 0 until a
// page is loaded; SetMode and LoadFromResource are separate steps.
TEST(Startansicht, EachModeHasItsPageAndTheMenuPageItsFiveLinks) {
  CZAVIView v;
  EXPECT_EQ(v.GetMode(), 1);
  EXPECT_EQ(v.GetResource(), 0);
  for (auto [modus, resource, titel] :
       {std::tuple{0, 306, "Olvena Report"}, {1, 303, "Welcome"}, {2, 305, "zwischen"}}) {
    v.SetMode(modus);
    ASSERT_TRUE(v.LoadFromResource(CZAVIView::ResourceOfMode(modus)));
    EXPECT_EQ(v.GetResource(), resource);
    EXPECT_EQ(v.documentTitle().toStdString(), titel);
  }
  // A failed load leaves the current page in place, so the links and texts checked below are those
  // of page 305 from the last pass of the loop.
  EXPECT_FALSE(v.LoadFromResource(304));
  EXPECT_EQ(v.GetResource(), 305);

  std::vector<std::pair<std::string, std::string>> links;
  for (const auto& l : v.Links()) links.emplace_back(l.zugriffstaste.toStdString(), l.adresse.toStdString());
  const std::vector<std::pair<std::string, std::string>> erwartet = {{"M", "zavi:///#manu-san"},
                                                                     {"A", "zavi:///#auto-san"},
                                                                     {"Z", "zavi:///#eingabe"},
                                                                     {"R", "zavi:///#report"},
                                                                     {"F", "zavi:///#flaechen"}};
  // Compares the order of the links as well as their keys and addresses.
  EXPECT_EQ(links, erwartet);
  for (const char* text : {"Sanierung", "Manuelle Sanierung", "Automatische Sanierung",
                           "Zurück zur Gebäude-Eingabe", "Energiebilanz des Gebäudes", "Bilanz", "Flächen"}) {
    EXPECT_TRUE(v.toPlainText().contains(QString::fromUtf8(text))) << text;
  }
}

TEST(Startansicht, RecentProjectItemsHaveTheirFormat) {
  EXPECT_EQ(CZAVIView::MruEintrag(0, QStringLiteral("/daten/Haus 1.zvi")),
            QStringLiteral("<li class=\"odd\"><a accesskey=\"0\" href=\"zavi:////daten/Haus%201.zvi\" "
                           "title=\"/daten/Haus 1.zvi\">Haus 1</a></li>"));
  EXPECT_EQ(
      CZAVIView::MruEintrag(1, QStringLiteral("/daten/b.zvi")),
      QStringLiteral("<li><a accesskey=\"1\" href=\"zavi:////daten/b.zvi\" title=\"/daten/b.zvi\">b</a></li>"));
  // An empty path still yields an item, with an empty link. It has no "odd" class although its
  // index is even.
  EXPECT_EQ(CZAVIView::MruEintrag(4, QString()),
            QStringLiteral("<li><a accesskey=\"4\" href=\"zavi:///\" title=\"\"></a></li>"));
  // Markup and the anchor mark in a file name stay text.
  const QString seltsam = CZAVIView::MruEintrag(2, QStringLiteral("/d/<b>\"x\" #2 100%.zvi"));
  // An unescaped # would start the anchor part of the address and cut the path short, so it must
  // become %23; the percent sign itself becomes %25.
  EXPECT_TRUE(seltsam.contains(QStringLiteral("href=\"zavi:////d/%3Cb%3E%22x%22%20%232%20100%25.zvi\"")))
      << seltsam.toStdString();
  // The visible name is escaped as HTML instead of as an address, and loses its extension.
  EXPECT_TRUE(seltsam.contains(QStringLiteral(">&lt;b&gt;&quot;x&quot; #2 100%</a>"))) << seltsam.toStdString();
  EXPECT_EQ(CZAVIView::Anzeigename(QDir::homePath() + QStringLiteral("/p/a.zvi")), QStringLiteral("~/p/a.zvi"));
}

TEST(Startansicht, TheRecentProjectsListShowsExactlyTheProjectsThereAre) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();
  // A fresh start: no numbered line at all.
  EXPECT_TRUE(Listeneintraege(v->document()).empty());
  EXPECT_TRUE(CZAVIView::MruListe({}).isEmpty());

  // Added in the order c, b, a, because the latest project comes first: the page must list a, b,
  // c.
  for (const char* name : {"c.zvi", "b.zvi", "a.zvi"}) p.app->AddToRecentFileList(p.Pfad(name));
  SendeNachricht(p.Rahmen(), PrivateNachricht::Startseite(false));
  ASSERT_EQ(v->GetResource(), CZAVIView::kStartseite);
  EXPECT_EQ(v->documentTitle(), QStringLiteral("Welcome"));
  EXPECT_EQ(Listeneintraege(v->document()),
            (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  const QString liste = CZAVIView::MruListe(p.app->GetLetzteDateien().Eintraege());
  // The tag is left open in the search so that items with and without a class attribute both
  // count.
  EXPECT_EQ(liste.count(QStringLiteral("<li")), 3);
  // Of the indexes 0, 1 and 2, the first and the last carry the class.
  EXPECT_EQ(liste.count(QStringLiteral(" class=\"odd\"")), 2);
  EXPECT_TRUE(liste.startsWith(QStringLiteral("<li class=\"odd\"><a accesskey=\"0\"")));
  EXPECT_TRUE(liste.contains(QStringLiteral("<li class=\"odd\"><a accesskey=\"2\"")));
  // The digits are the access keys of the three projects, "Ö" and "N" those of the buttons.
  int ziffern = 0;
  // The whole condition is added as 0 or 1. The size test comes first because a link may have an
  // empty access key, which has no character 0.
  for (const auto& l : v->Links()) ziffern += l.zugriffstaste.size() == 1 && l.zugriffstaste[0].isDigit();
  EXPECT_EQ(ziffern, 3);
}

TEST(Startansicht, ThePageListsTheProjectsOfItsOwnProgram) {
  // A second application object in the process (made later, never started) takes nothing
  // from the first one's start page.
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  Programm anderes;
  p.app->AddToRecentFileList(p.Pfad("eigenes.zvi"));
  anderes.app->AddToRecentFileList(anderes.Pfad("fremdes.zvi"));
  SendeNachricht(p.Rahmen(), PrivateNachricht::Startseite(false));
  CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();
  ASSERT_EQ(v->GetResource(), CZAVIView::kStartseite);
  // The whole list is compared, so a foreign project beside the own one would fail too.
  EXPECT_EQ(Listeneintraege(v->document()), std::vector<QString>{QStringLiteral("eigenes")});
}

TEST(Startansicht, ClickingOpenAsksForAFileAndTheStartPageStays) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();
  dialoge.ErwarteDatei(QString());  // cancelled: 0x8100 shows the start page again
  KlickeLink(v, QStringLiteral("Projekt öffnen"));
  EXPECT_TRUE(dialoge.dateiAnfragen.empty());  // posted: runs after the click
  Programm::Warte();
  EXPECT_EQ(dialoge.dateiAnfragen.size(), 1u);
  EXPECT_EQ(v->GetMode(), 1);
  EXPECT_EQ(v->GetResource(), CZAVIView::kStartseite);
  EXPECT_TRUE(v->isVisible());
}

TEST(Startansicht, ClickingARecentProjectOpensItEvenWithAnAnchorMarkInItsName) {
  // The second name has a # and a percent sign, which must survive both the escaping in the link
  // and the decoding after the click.
  for (const char* name : {"Haus 1.zvi", "Haus #2 (100%).zvi"}) {
    SkriptDialoge dialoge;
    Programm p;
    const QString pfad = p.Dokument(name, 3);
    ASSERT_TRUE(p.Start());
    p.app->AddToRecentFileList(pfad);
    SendeNachricht(p.Rahmen(), PrivateNachricht::Startseite(false));
    CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();
    // The link shows the name without its extension: "Haus 1.zvi" is found as "Haus 1".
    KlickeLink(v, QFileInfo(pfad).completeBaseName());
    Programm::Warte();
    EXPECT_EQ(p.Doc()->GetPathName(), pfad) << name;
    EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kFenster) << name;
  }
}

// Each address is followed directly through OnBeforeNavigate2, then the access keys are pressed.
// The spy stands in for the active view, so the commands are recorded there.
TEST(Startansicht, AnchorsBecomeCommandsAndMessagesForTheMainWindow) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  Befehlsspion spion;
  p.app->Router().SetAktiveAnsicht([&spion]() -> BefehlsZiel* { return &spion; });
  Nachrichtenspion nachrichten;
  // No removal is needed at the end: Qt drops an event filter when the filter object is destroyed.
  p.Rahmen()->installEventFilter(&nachrichten);
  CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();

  const struct {
    const char* url;
    int befehl;  // 0: the areas message
  } faelle[] = {{"zavi:///#new", Befehl::DateiNeu},
                {"zavi:///#open", Befehl::DateiOeffnen},
                {"zavi:///#auto-san", Befehl::AutomatischeSanierung},
                {"zavi:///#manu-san", Befehl::NeueVariante},
                {"zavi:///#eingabe", Befehl::ZurueckZurEingabe},
                {"zavi:///#grafik", Befehl::BedarfBestand},
                {"zavi:///#report", Befehl::BedarfBestand},
                {"zavi:///#flaechen", 0},
                {"zavi:///irgendwas#x", 0}};
  for (const auto& f : faelle) {
    spion.befehle.clear();
    nachrichten.nachrichten.clear();
    EXPECT_TRUE(v->OnBeforeNavigate2(QString::fromLatin1(f.url))) << f.url;
    // Nothing may have run yet; the effect arrives only with the events that Warte processes.
    EXPECT_TRUE(spion.befehle.empty()) << f.url;
    Programm::Warte();
    if (f.befehl) {
      EXPECT_EQ(spion.befehle, std::vector<int>{f.befehl}) << f.url;
      EXPECT_TRUE(nachrichten.nachrichten.empty()) << f.url;
    } else {
      EXPECT_TRUE(spion.befehle.empty()) << f.url;
      // Exactly one message, and no command. An unknown anchor behind other text, as in the last
      // case, ends in the same message as #flaechen.
      EXPECT_EQ(nachrichten.nachrichten, (std::vector<std::pair<int, int>>{{0x700, 0}})) << f.url;
    }
  }
  // Other addresses are not ours; the browser is never sent there.
  EXPECT_FALSE(v->OnBeforeNavigate2(QStringLiteral("file:///etc/passwd")));
  EXPECT_EQ(v->GetResource(), CZAVIView::kStartseite);

  // The access keys of the page, over the menu bar's shortcuts.
  spion.befehle.clear();
  // Key presses reach shortcuts only in an active window, so it is activated before the view gets
  // the focus.
  p.Rahmen()->activateWindow();
  v->setFocus();
  QTest::keyClick(v, Qt::Key_N, Qt::AltModifier);
  QTest::keyClick(v, Qt::Key_Odiaeresis, Qt::AltModifier);
  Programm::Warte();
  // One command for each key, in the order pressed; a menu reacting to the same key as well would
  // add an entry.
  EXPECT_EQ(spion.befehle, (std::vector<int>{Befehl::DateiNeu, Befehl::DateiOeffnen}));
  // The router's function refers to spion, which is declared after p and therefore destroyed
  // first; it must be taken out before that.
  p.app->Router().SetAktiveAnsicht({});
}

TEST(Startansicht, APathTooLongForTheBufferIsNotOpened) {
  QString pfad;
  EXPECT_TRUE(CZAVIView::DecodiereUrl(QStringLiteral("%2Fa%2FHaus%201.zvi"), &pfad));
  EXPECT_EQ(pfad, QStringLiteral("/a/Haus 1.zvi"));
  // The limit lies between these two lines: 259 characters pass, 260 are refused.
  EXPECT_TRUE(CZAVIView::DecodiereUrl(QString(259, u'a'), &pfad));
  EXPECT_FALSE(CZAVIView::DecodiereUrl(QString(260, u'a'), &pfad));
  // 3 x 100 escapes decode to 100 characters.
  EXPECT_TRUE(CZAVIView::DecodiereUrl(QStringLiteral("%41").repeated(100), &pfad));

  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // A phase set by hand and a modified document make an unwanted opening visible, as a changed
  // phase or as a question.
  p.Gebaeude()->Phase = Eingabephase::kSteildach;
  p.Doc()->SetModifiedFlag();
  CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();
  // 130 times "/x" makes 260 characters, one too many. The address still counts as handled, hence
  // true.
  EXPECT_TRUE(v->OnBeforeNavigate2(QStringLiteral("zavi:///") + QStringLiteral("/x").repeated(130)));
  Programm::Warte();  // no save question, nothing opened
  EXPECT_EQ(p.Gebaeude()->Phase, Eingabephase::kSteildach);
  p.Doc()->SetModifiedFlag(false);
}

TEST(Startansicht, StatusTextShowsTheDecodedPath) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();
  v->OnStatusTextChange(QStringLiteral("zavi:////daten/Haus%201.zvi"));
  EXPECT_EQ(p.Rahmen()->StatusBar()->currentMessage(), QStringLiteral("/daten/Haus 1.zvi"));
  // 300 escapes would decode to 300 characters, over the limit, so the text appears undecoded,
  // with just the prefix removed.
  v->OnStatusTextChange(QStringLiteral("zavi:///") + QStringLiteral("%41").repeated(300));
  EXPECT_EQ(p.Rahmen()->StatusBar()->currentMessage(), QStringLiteral("%41").repeated(300));
  // A command of the page says what it does; its anchor is nobody's business.
  v->OnStatusTextChange(QStringLiteral("zavi:///#flaechen"));
  EXPECT_EQ(p.Rahmen()->StatusBar()->currentMessage(), QStringLiteral("Volumen und Flächen anzeigen"));
  // An unknown anchor clears the bar; the text of the command before it must not stay.
  v->OnStatusTextChange(QStringLiteral("zavi:///#irgendwas"));
  EXPECT_TRUE(p.Rahmen()->StatusBar()->currentMessage().isEmpty());
  v->OnStatusTextChange(QString());
  EXPECT_TRUE(p.Rahmen()->StatusBar()->currentMessage().isEmpty());
}

TEST(Startansicht, RightClickShowsNoMenu) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CZAVIView* v = CMainFrameTestzugang(p.Rahmen()).GetStartView();
  // The argument is the link under the mouse. No link and a link of the page both give true, a
  // foreign address false.
  EXPECT_TRUE(v->OnShowContextMenu(QString()));
  EXPECT_TRUE(v->OnShowContextMenu(QStringLiteral("zavi:///#open")));
  EXPECT_FALSE(v->OnShowContextMenu(QStringLiteral("https://example.org/")));
  // One point near the corner and one on a link, since the two could be treated differently.
  for (QPoint punkt :
       {QPoint(5, 5), v->cursorRect(v->document()->find(QStringLiteral("Neues Projekt"))).center()}) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, punkt, v->viewport()->mapToGlobal(punkt));
    QApplication::sendEvent(v->viewport(), &e);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Reached only when the check above has failed; closing the menu keeps it from blocking what
    // follows.
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  }
}

TEST(Startansicht, HidingLoadsTheBlankPageAndTheStartMessageTheStartPage) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  CZAVIView* v = CMainFrameTestzugang(f).GetStartView();
  f->HideStartView();
  EXPECT_EQ(v->GetMode(), 0);
  EXPECT_EQ(v->GetResource(), CZAVIView::kLeereSeite);
  EXPECT_FALSE(v->isVisible());
  SendeNachricht(f, PrivateNachricht::Startseite(false));
  EXPECT_EQ(v->GetMode(), 1);
  EXPECT_EQ(v->GetResource(), CZAVIView::kStartseite);
  EXPECT_TRUE(v->isVisible());
  // Outside the intro phase the message leaves the view alone.
  f->HideStartView();
  // The view was hidden just before, so a start page loaded by mistake would show up as a changed
  // resource.
  p.Gebaeude()->Phase = Eingabephase::kFenster;
  SendeNachricht(f, PrivateNachricht::Startseite(false));
  EXPECT_EQ(v->GetResource(), CZAVIView::kLeereSeite);
}
