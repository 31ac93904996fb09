// Input typed on a page of the input phases but not yet written into the building by the
// page's forward button: every save question knows of it.
#include <QLineEdit>
#include <QTest>

#include "AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CObjektDlg.h"
#include "app/CProjektDlg.h"
#include "app/Kennzahlseiten.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Verlassen.h"
#include "widgets/CValueLabel.h"

namespace {

// A started program with the new building's page of that phase on the screen.
struct Seitenphase {
  explicit Seitenphase(int phase) {
    EXPECT_TRUE(p.Start());
    p.Gebaeude()->Dachform = Haus::kSteildachform;
    p.Gebaeude()->Phase = phase;
    p.Rahmen()->SetupPhase();
    Programm::Warte();
  }
  QWidget* Seite() const {
    const int phase = p.Gebaeude()->Phase;
    if (phase == 1 || phase == 18) return CMainFrameTestzugang(p.Rahmen()).ProjektSeite();
    return CMainFrameTestzugang(p.Rahmen()).EinzelSeite(phase);
  }
  void Tippe(int id, const QString& text) const {
    auto* feld = qobject_cast<QLineEdit*>(FindControl(Seite(), id));
    ASSERT_TRUE(feld);
    TippeOhneVerlassen(feld, text);
  }
  Programm p;
};

const QString kFrage = QStringLiteral("Änderungen in Unbenannt speichern?");

}  // namespace

TEST(OffeneEingabe, FileNewAsksForTextTypedOnThePageAndCancelKeepsIt) {
  SkriptDialoge dialoge;
  Seitenphase s(1);
  ASSERT_TRUE(s.Seite() && s.Seite()->isVisible());
  // Showing the building is no input of the user's.
  EXPECT_FALSE(CMainFrameTestzugang(s.p.Rahmen()).SeiteMitOffenerEingabe());
  s.Tippe(CProjektDlg::kBeschreibung, QStringLiteral("Altbau Nord"));
  ASSERT_FALSE(s.p.Doc()->IsModified());

  dialoge.Erwarte(kFrage, Antwort::Abbrechen);
  s.p.app->Router().Ausfuehren(Befehl::DateiNeu);
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kProjekt);
  EXPECT_TRUE(s.Seite()->isVisible());
  EXPECT_EQ(GetFensterText(FindControl(s.Seite(), CProjektDlg::kBeschreibung)), QStringLiteral("Altbau Nord"));

  // Speichern writes the page into the building first, then the document.
  const QString pfad = s.p.Pfad("Nord.zvi");
  dialoge.Erwarte(kFrage, Antwort::Speichern);
  dialoge.ErwarteDatei(pfad);
  s.p.app->Router().Ausfuehren(Befehl::DateiNeu);
  auto gelesen = Programm::Gelesen(pfad);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->Beschreibung, "Altbau Nord");
  EXPECT_EQ(gelesen->Phase, Eingabephase::kProjekt);
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kIntro);
  EXPECT_TRUE(s.p.Gebaeude()->Beschreibung.empty());
}

TEST(OffeneEingabe, EveryWayOfGivingTheDocumentUpAsksOnTheGuidedPages) {
  SkriptDialoge dialoge;
  Seitenphase s(2);
  ASSERT_TRUE(s.Seite());
  const int name = qobject_cast<CEinzelSeite*>(s.Seite())->GetArt().IdName;
  const QString anderes = s.p.Dokument("Anderes.zvi", Eingabephase::kFenster);
  s.Tippe(name, QStringLiteral("Eigene Wand"));

  // Opening another document, a recent one and closing the program all ask; "Nicht
  // speichern" lets the last one go.
  dialoge.Erwarte(kFrage, Antwort::Abbrechen);
  EXPECT_EQ(s.p.app->OpenDocumentFile(anderes), nullptr);
  s.p.app->AddToRecentFileList(anderes);
  dialoge.Erwarte(kFrage, Antwort::Abbrechen);
  s.p.app->Router().Ausfuehren(Befehl::LetzteDatei);
  dialoge.Erwarte(kFrage, Antwort::Abbrechen);
  EXPECT_FALSE(s.p.Rahmen()->close());
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kWand);
  dialoge.Erwarte(kFrage, Antwort::NichtSpeichern);
  EXPECT_NE(s.p.app->OpenDocumentFile(anderes), nullptr);
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kFenster);
}

TEST(OffeneEingabe, InputTakenByWeiterOrUntouchedAsksNothing) {
  SkriptDialoge dialoge;
  Seitenphase s(1);
  s.Tippe(CProjektDlg::kBeschreibung, QStringLiteral("Altbau"));
  qobject_cast<CProjektDlg*>(s.Seite())->OnWeiter();
  Programm::Warte();
  ASSERT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kWand);
  EXPECT_EQ(s.p.Gebaeude()->Beschreibung, "Altbau");
  // The building has the text: the document's own mark asks, the page adds nothing.
  EXPECT_FALSE(CMainFrameTestzugang(s.p.Rahmen()).SeiteMitOffenerEingabe());
  s.p.Doc()->SetModifiedFlag(false);
  s.p.app->Router().Ausfuehren(Befehl::DateiNeu);
  EXPECT_TRUE(dialoge.gezeigt.empty());
  EXPECT_EQ(s.p.Gebaeude()->Phase, Eingabephase::kIntro);
}

TEST(OffeneEingabe, TheHeatingPageCountsToo) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Doc()->Gebaeude = std::make_unique<Haus>();
  p.Gebaeude()->Phase = Eingabephase::kHeizung;
  p.Rahmen()->SetupPhase();
  Programm::Warte();
  CHeizungEingabeDlg* seite = CMainFrameTestzugang(p.Rahmen()).HeizungSeite();
  ASSERT_TRUE(seite && seite->isVisible());
  EXPECT_FALSE(CMainFrameTestzugang(p.Rahmen()).SeiteMitOffenerEingabe());
  auto* name = qobject_cast<QLineEdit*>(seite->GetDlgItem(CHeizungEingabeDlg::IdName));
  ASSERT_TRUE(name && name->isVisible());
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral(" neu"));
  EXPECT_EQ(CMainFrameTestzugang(p.Rahmen()).SeiteMitOffenerEingabe(), seite);
  dialoge.Erwarte(kFrage, Antwort::Abbrechen);
  EXPECT_FALSE(p.Rahmen()->close());
  EXPECT_TRUE(seite->isVisible());
}

// "Speichern" and "Speichern unter..." take the page's typed input as the close question's
// "Speichern" does; a field the page refuses stops the save with its message, nothing written.
TEST(OffeneEingabe, SaveAndSaveAsWriteTheTextTypedOnThePage) {
  for (const int befehl : {Befehl::DateiSpeichern, Befehl::DateiSpeichernUnter}) {
    SCOPED_TRACE(befehl);
    SkriptDialoge dialoge;
    Seitenphase s(1);
    const QString pfad = s.p.Pfad("Seite.zvi");
    ASSERT_TRUE(s.Seite() && s.Seite()->isVisible());
    s.Tippe(CProjektDlg::kBaujahr, QStringLiteral("neunzehnhundert"));
    s.Tippe(CProjektDlg::kBeschreibung, QStringLiteral("Altbau West"));
    dialoge.Erwarte(QStringLiteral("Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100 sein."));
    s.p.app->Router().Ausfuehren(befehl);
    EXPECT_TRUE(dialoge.dateiAnfragen.empty()) << "asked for a file after the refusal";
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_EQ(QApplication::focusWidget(), FindControl(s.Seite(), CProjektDlg::kBaujahr));
    EXPECT_EQ(CMainFrameTestzugang(s.p.Rahmen()).SeiteMitOffenerEingabe(), qobject_cast<CProjektDlg*>(s.Seite()));

    s.Tippe(CProjektDlg::kBaujahr, QStringLiteral("1931"));
    dialoge.ErwarteDatei(pfad);
    s.p.app->Router().Ausfuehren(befehl);
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    auto gelesen = Programm::Gelesen(pfad);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Beschreibung, "Altbau West");
    EXPECT_EQ(gelesen->Baujahr, 1931);
    // The side bar shows what the file now holds.
    EXPECT_EQ(Kennzahlseiten::Von(*s.p.Rahmen())->Objekt()->Projektname->ValueText(),
              QStringLiteral("Altbau West"));
    EXPECT_FALSE(s.p.Doc()->IsModified());
    EXPECT_FALSE(CMainFrameTestzugang(s.p.Rahmen()).SeiteMitOffenerEingabe());
    EXPECT_TRUE(s.Seite()->isVisible());
  }
}
