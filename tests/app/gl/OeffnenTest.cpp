// Opening a document, in every way there is, shows what its phase shows and nothing of the
// start page or of the document before it.
#include <QAbstractButton>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/AppFixture.h"
#include "app/CIntroDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "app/CZAVIView.h"
#include "app/core/Eingabephasen.h"
#include "app/core/Phasenansicht.h"
#include "app/gl/Flachdachhaus.h"
#include "calc/BerechnungsStatus.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"

namespace {

using Phasenansicht::Seite;
using Phasenansicht::Startansicht;

bool Sichtbar(const QWidget* w) { return w && w->isVisible(); }

// What the main window shows now, in the terms of the phase rule; several pages on the
// screen at once are reported as such.
struct Gezeigt {
  Startansicht start = Startansicht::Verborgen;
  std::vector<Seite> seiten;
};

Gezeigt WasGezeigtWird(CMainFrame* f) {
  Gezeigt g;
  const CZAVIView* v = CMainFrameTestzugang(f).GetStartView();
  if (Sichtbar(v)) {
    g.start =
        v->GetResource() == CZAVIView::kStartseite ? Startansicht::Startseite : Startansicht::Sanierungsseite;
  }
  if (Sichtbar(CMainFrameTestzugang(f).IntroSeite())) g.seiten.push_back(Seite::Intro);
  if (Sichtbar(CMainFrameTestzugang(f).ProjektSeite())) g.seiten.push_back(Seite::Projekt);
  for (int phase = Eingabephase::kWand; phase <= Eingabephase::kBoden; ++phase) {
    if (Sichtbar(CMainFrameTestzugang(f).EinzelSeite(phase))) g.seiten.push_back(Seite::Bauteil);
  }
  if (Sichtbar(CMainFrameTestzugang(f).HeizungSeite())) g.seiten.push_back(Seite::Heizung);
  if (Sichtbar(f->Ansicht2D())) g.seiten.push_back(Seite::Ansicht2D);
  if (Sichtbar(f->Ansicht3D())) g.seiten.push_back(Seite::Ansicht3D);
  return g;
}

// A document saved in the phase: the small flat-roofed building, stepped on from its heights
// so that the 3D phase and the results have their model and figures.
QString Dokument(const Programm& p, int phase) {
  Haus haus;
  Flachdachhaus(haus);
  haus.Zonen[0]->Geschlossen = Zone::kGeschlossen;
  if (phase > Eingabephase::kHoehen) {
    while (haus.Phase != phase) {
      const int vorher = haus.Phase;
      Eingabephasen::Weiter(haus);
      if (haus.Phase == vorher) break;
    }
  } else {
    haus.Phase = phase;
  }
  EXPECT_EQ(haus.Phase, phase);
  const QString pfad = p.Pfad(QStringLiteral("Phase%1.zvi").arg(phase).toUtf8().constData());
  EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, DOptionen()));
  return pfad;
}

// The small building has no 3D model, hence no reference area: a document opened in the
// results says so, as it should.
void ErwarteErgebnishinweis(SkriptDialoge& dialoge, int phase) {
  if (phase != Eingabephase::kErgebnis) return;
  dialoge.Erwarte(QString::fromStdString(GetBerechnungsStatusText(BerechnungsStatus::KeineBezugsflaeche)));
}

enum class Weg { Kommandozeile, Oeffnen, LetzteDatei, Ablegen };

const char* Name(Weg w) {
  switch (w) {
    case Weg::Kommandozeile: return "command line";
    case Weg::Oeffnen: return "Datei > Öffnen";
    case Weg::LetzteDatei: return "recent file";
    default: return "drop";
  }
}

void Oeffne(Programm& p, SkriptDialoge& dialoge, Weg weg, const QString& pfad) {
  CMainFrame* f = p.Rahmen();
  // Nothing typed: no save question comes between.
  p.Doc()->SetModifiedFlag(false);
  switch (weg) {
    case Weg::Kommandozeile: break;
    case Weg::Oeffnen:
      dialoge.ErwarteDatei(pfad);
      p.app->Router().Ausfuehren(Befehl::DateiOeffnen);
      break;
    case Weg::LetzteDatei: {
      p.app->AddToRecentFileList(pfad);
      if (Sichtbar(CMainFrameTestzugang(f).GetStartView()) &&
          CMainFrameTestzugang(f).GetStartView()->GetResource() == CZAVIView::kStartseite) {
        // The link of "Aktuelle Projekte", refreshed as the start page is.
        SendeNachricht(f, PrivateNachricht::Startseite(false));
        CMainFrameTestzugang(f).GetStartView()->OnBeforeNavigate2(
            QStringLiteral("zavi:///") + QString::fromLatin1(QUrl::toPercentEncoding(pfad, "/")));
      } else {
        p.app->Router().Ausfuehren(Befehl::LetzteDatei);
      }
      break;
    }
    case Weg::Ablegen: {
      QMimeData daten;
      daten.setUrls({QUrl::fromLocalFile(pfad)});
      const QPoint mitte = f->rect().center();
      QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(f, &hinein);
      QDropEvent ablegen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(f, &ablegen);
      break;
    }
  }
  Programm::Warte();
}

}  // namespace

// Each document is opened from the start page and from the document saved in the phase
// before it in the list (the intro one from the results); the command line only from the
// start.
TEST(Oeffnen, EveryWayShowsOnlyThePageOfTheOpenedDocumentsPhase) {
  ZAVI_BRAUCHT_GL();
  const int phasen[] = {Eingabephase::kIntro, Eingabephase::kProjekt, Eingabephase::kGrundriss, Eingabephase::k3D,
                        Eingabephase::kErgebnis};
  const int anzahl = static_cast<int>(std::size(phasen));
  for (Weg weg : {Weg::Kommandozeile, Weg::Oeffnen, Weg::LetzteDatei, Weg::Ablegen}) {
    for (int i = 0; i < anzahl; ++i) {
      for (bool vonStartseite : {true, false}) {
        if (weg == Weg::Kommandozeile && !vonStartseite) continue;
        SkriptDialoge dialoge;
        Programm vorlage;
        const QString ziel = Dokument(vorlage, phasen[i]);
        const QString vorher = Dokument(vorlage, phasen[(i + anzahl - 1) % anzahl]);
        if (weg == Weg::Kommandozeile) ErwarteErgebnishinweis(dialoge, phasen[i]);
        Programm p(weg == Weg::Kommandozeile ? QStringList{ziel} : QStringList{});
        ASSERT_TRUE(p.Start());
        CMainFrame* f = p.Rahmen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        const std::string was = std::string(Name(weg)) + ", phase " + std::to_string(phasen[i]) +
                                (vonStartseite ? " from the start page" : " from another document");
        if (!vonStartseite) {
          ErwarteErgebnishinweis(dialoge, phasen[(i + anzahl - 1) % anzahl]);
          ASSERT_TRUE(p.app->OpenDocumentFile(vorher)) << was;
          Programm::Warte();
        }
        if (weg != Weg::Kommandozeile) ErwarteErgebnishinweis(dialoge, phasen[i]);
        Oeffne(p, dialoge, weg, ziel);
        ASSERT_EQ(p.Doc()->GetPathName(), ziel) << was;
        const Phasenansicht::Sichtbar soll = Phasenansicht::Von(phasen[i], true);
        const Gezeigt ist = WasGezeigtWird(f);
        EXPECT_EQ(ist.start, soll.start) << was;
        const std::vector<Seite> seiten =
            soll.seite == Seite::Keine ? std::vector<Seite>{} : std::vector<Seite>{soll.seite};
        EXPECT_EQ(ist.seiten, seiten) << was;
      }
    }
  }
}

// A cancelled file dialog gives back what was there: the start page on the start page, the
// intro page (and not the start page behind it) in the intro.
TEST(Oeffnen, ACancelledFileDialogInTheIntroLeavesTheStartPageHidden) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  dialoge.ErwarteDatei(QString());
  p.app->Router().Ausfuehren(Befehl::DateiOeffnen);
  EXPECT_TRUE(Sichtbar(CMainFrameTestzugang(f).GetStartView()));

  p.app->Router().Ausfuehren(Befehl::DateiNeu);
  ASSERT_TRUE(Sichtbar(CMainFrameTestzugang(f).IntroSeite()));
  dialoge.ErwarteDatei(QString());
  p.app->Router().Ausfuehren(Befehl::DateiOeffnen);
  Programm::Warte();
  EXPECT_FALSE(Sichtbar(CMainFrameTestzugang(f).GetStartView()));
  EXPECT_TRUE(Sichtbar(CMainFrameTestzugang(f).IntroSeite()));
}

// Back on the start page from the intro, the open document's own recent entry takes it up
// again: its intro page, without the start page.
TEST(Oeffnen, TheOpenDocumentsRecentEntryOnTheStartPageTakesItUpAgain) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Programm p;
  const QString pfad = Dokument(p, Eingabephase::kIntro);
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  Programm::Warte();
  ASSERT_TRUE(Sichtbar(CMainFrameTestzugang(f).IntroSeite()));
  qobject_cast<QAbstractButton*>(CMainFrameTestzugang(f).IntroSeite()->GetDlgItem(CIntroDlg::IdZurueck))->click();
  ASSERT_TRUE(Sichtbar(CMainFrameTestzugang(f).GetStartView()));
  Oeffne(p, dialoge, Weg::LetzteDatei, pfad);
  EXPECT_FALSE(Sichtbar(CMainFrameTestzugang(f).GetStartView()));
  EXPECT_TRUE(Sichtbar(CMainFrameTestzugang(f).IntroSeite()));
  // Asked for again while its page shows, it stays as it is.
  Oeffne(p, dialoge, Weg::Oeffnen, pfad);
  EXPECT_FALSE(Sichtbar(CMainFrameTestzugang(f).GetStartView()));
  EXPECT_TRUE(Sichtbar(CMainFrameTestzugang(f).IntroSeite()));
}
