// A storey height typed into the heights panel, key by key, and the field never left: a menu
// opened and closed and a switch of windows leave it as typed, Strg+S and the close
// question's "Speichern" write it into the file, a value out of range stops either save.
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIDoc.h"
#include "graphics/CHoehenangabenDlg.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "model/Zone.h"
#include "platform/gui/Befehle.h"
#include "scenario/Szenario.h"

namespace {

const QString kMeldung = QStringLiteral("Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen.");

CHoehenangabenDlg* Panel(Szenario& s) { return CMainFrameTestzugang(s.Rahmen()).Hoehenangaben(); }

QLineEdit* Geschosshoehe(Szenario& s) {
  CHoehenangabenDlg* hoehen = Panel(s);
  return hoehen ? qobject_cast<QLineEdit*>(hoehen->GetDlgItem(CHoehenangabenDlg::IdVollgeschosshoehe)) : nullptr;
}

// The storey height the file holds, in the first zone and as the building's default.
std::pair<double, double> ImDokument(const QString& pfad) {
  std::unique_ptr<Haus> haus = Programm::Gelesen(pfad);
  if (!haus || haus->Zonen.GetSize() == 0) return {-1, -1};
  return {haus->Zonen[0]->Vollgeschosshoehe, haus->Vollgeschosshoehe};
}

// A closed square floor plan of 10 m x 8 m waiting for its heights.
QString HoehenDokument(Szenario& s) {
  Haus haus;
  haus.Beschreibung = "Haus ohne Höhen";
  for (const Punkt2D& p : {Punkt2D(4, 4), Punkt2D(4, 12), Punkt2D(14, 12), Punkt2D(14, 4)})
    haus.Zonen[0]->Umriss.Add(p);
  haus.Zonen[0]->Geschlossen = Zone::kGeschlossen;
  haus.Zonen.Add(std::make_unique<Zone>());
  haus.ZonenZaehler = 1;
  haus.Zonen[0]->Vollgeschosshoehe = haus.Vollgeschosshoehe = 2.5;
  haus.Phase = Eingabephase::kHoehen;
  DOptionen optionen;
  optionen.SetVorgaben();
  const QString pfad = s.p.Pfad("hoehen.zvi");
  EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, optionen));
  return pfad;
}

}  // namespace

void SzenarioHoehenStrgS(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  const QString pfad = HoehenDokument(s);
  s.dialoge.ErwarteDatei(pfad);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  ASSERT_EQ(s.Phase(), Eingabephase::kHoehen);
  ASSERT_TRUE(Panel(s) && Panel(s)->isVisible());
  QLineEdit* feld = Geschosshoehe(s);
  Szenario::Tippe(feld, QStringLiteral("3,1"), false);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(s.Gebaeude()->Zonen[0]->Vollgeschosshoehe, 2.5);

  // A menu opened and closed, and a switch to another window and back: no message, the
  // field keeps the focus and what was typed, the building is as it was.
  // The menu opened with a click on its title and closed with Escape, which leaves the focus
  // on the menu bar; the second Escape gives it back to the field.
  QMenu* datei = CMainFrameTestzugang(f).Menu(CMainFrameTestzugang::kMenuDatei);
  ASSERT_TRUE(datei);
  QMenuBar* leiste = f->menuBar();
  QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(datei->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([datei] { return datei->isVisible(); }));
  Szenario::Warte();
  QTest::keyClick(datei, Qt::Key_Escape);
  Szenario::Warte();
  EXPECT_FALSE(datei->isVisible());
  EXPECT_TRUE(s.dialoge.gezeigt.empty());
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : leiste, Qt::Key_Escape);
  Szenario::Warte();
  QWidget anderes;
  anderes.resize(200, 100);
  anderes.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&anderes));
  Szenario::Aktiviere(&anderes);
  Szenario::Aktiviere(f);
  Szenario::Warte();
  EXPECT_TRUE(s.dialoge.gezeigt.empty());
  EXPECT_TRUE(feld->hasFocus());
  EXPECT_EQ(feld->text(), QStringLiteral("3,1"));
  EXPECT_EQ(s.Gebaeude()->Zonen[0]->Vollgeschosshoehe, 2.5);

  // Strg+S in the field: the file has the height, the document is clean, and the Tab that
  // then leaves the field changes nothing more.
  const std::size_t dateien = s.dialoge.dateiAnfragen.size();
  QTest::keyClick(feld, Qt::Key_S, Qt::ControlModifier);
  Szenario::Warte();
  EXPECT_EQ(s.dialoge.dateiAnfragen.size(), dateien) << "a file dialog for a document with a name";
  EXPECT_EQ(ImDokument(pfad), std::make_pair(3.1, 3.1));
  EXPECT_EQ(s.Gebaeude()->Zonen[0]->Vollgeschosshoehe, 3.1);
  EXPECT_FALSE(s.p.Doc()->IsModified());
  EXPECT_FALSE(f->windowTitle().contains(u'*')) << f->windowTitle().toStdString();
  QTest::keyClick(feld, Qt::Key_Tab);
  Szenario::Warte();
  EXPECT_FALSE(s.p.Doc()->IsModified());

  // A storey of -2 m typed and Strg+S: the field's message, the focus back in it, the file
  // as it was.
  Szenario::Tippe(feld, QStringLiteral("-2"), false);
  s.dialoge.Erwarte(kMeldung);
  QTest::keyClick(feld, Qt::Key_S, Qt::ControlModifier);
  Szenario::Warte();
  EXPECT_EQ(s.dialoge.gezeigt.size(), 1u);
  EXPECT_TRUE(feld->hasFocus());
  EXPECT_EQ(ImDokument(pfad), std::make_pair(3.1, 3.1));
  EXPECT_EQ(s.Gebaeude()->Zonen[0]->Vollgeschosshoehe, 3.1);
}

void SzenarioHoehenSchliessen(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  ASSERT_EQ(s.Phase(), Eingabephase::kHoehen);
  QLineEdit* feld = Geschosshoehe(s);
  const QString pfad = s.p.Doc()->GetPathName();
  const QString frage = CZAVIDoc::TextFrageSpeichern(pfad);
  const auto schliesse = [f] {
    // As the window's frame sends it.
    QCloseEvent ereignis;
    QApplication::sendEvent(f->windowHandle(), &ereignis);
    Szenario::Warte();
    return ereignis.isAccepted();
  };

  // Still -2 in the field from the stage before: the close asks, "Speichern" is refused with
  // the field's message, the program stays.
  ASSERT_EQ(feld->text(), QStringLiteral("-2"));
  s.dialoge.Erwarte(frage, Antwort::Speichern);
  s.dialoge.Erwarte(kMeldung);
  EXPECT_FALSE(schliesse());
  ASSERT_TRUE(f->isVisible());
  EXPECT_TRUE(s.dialoge.beendet.empty());
  EXPECT_TRUE(feld->hasFocus());
  EXPECT_EQ(ImDokument(pfad), std::make_pair(3.1, 3.1));

  // 2,9 typed and not left: the close asks although the building does not have it yet, and
  // "Speichern" writes it.
  Szenario::Tippe(feld, QStringLiteral("2,9"), false);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(s.Gebaeude()->Zonen[0]->Vollgeschosshoehe, 3.1);
  s.dialoge.Erwarte(frage, Antwort::Speichern);
  EXPECT_TRUE(schliesse());
  EXPECT_EQ(s.dialoge.beendet.size(), 1u);
  EXPECT_EQ(ImDokument(pfad), std::make_pair(2.9, 2.9));
}
