/*
 * Checks the help window and the user guide against the program: which section opens from which
 * place, where the window appears, and whether the guide's wording agrees with the value ranges
 * and the behaviour of the pages. The tests usually set the building's Phase, trigger help by
 * command, button or link, and compare the window's Thema with an anchor name. The guide is read
 * from its file and searched for literal HTML, so a change to its markup or wording can fail a
 * test just as a change to the code can.
 */
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTextBrowser>

#include "AppFixture.h"
#include "app/CHilfeFenster.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CObjektDlg.h"
#include "app/CProjektDlg.h"
#include "app/Kennzahlseiten.h"
#include "app/ModalSchritt.h"
#include "app/core/Eingabephasen.h"
#include "catalogdialogs/CBestandBauteilDlg.h"
#include "elements/CEinzelSeite.h"
#include "elements/CFensterDetailsDlg.h"
#include "elements/CWandDetailsDlg.h"
#include "elements/Wand.h"
#include "graphics/CDacheingabeDlg.h"
#include "model/Wertepruefung.h"
#include "platform/Zahlenstil.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Felder.h"
#include "platform/gui/Fenster.h"
#include "widgets/CValueLabel.h"

namespace {

// The guide's text; empty, with a failure, when it cannot be read.
QString Handbuchtext() {
  // A failed open is only recorded and does not stop the function; readAll then yields nothing,
  // and callers see an empty text.
  QFile f(CHilfeFenster::Handbuch());
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << CHilfeFenster::Handbuch().toStdString();
  return QString::fromUtf8(f.readAll());
}

// The guide's section from the anchor to the next heading, its white space simplified (a
// sentence may break anywhere in the file); empty when the guide has no such anchor.
QString Abschnitt(const QString& anker) {
  // simplified turns each run of white space into one blank, so a phrase is found even where the
  // file breaks the line. The positions below are valid in this shortened text only.
  const QString inhalt = Handbuchtext().simplified();
  const qsizetype anfang = inhalt.indexOf(QStringLiteral("<a name=\"%1\">").arg(anker));
  // The search for the next heading starts at the anchor. Where the anchor sits inside its own
  // heading, that heading's opening tag lies before it and does not end the section at once.
  return anfang < 0 ? QString() : inhalt.mid(anfang, inhalt.indexOf(QStringLiteral("<h3>"), anfang) - anfang);
}

}  // namespace

TEST(Hilfe, TheGuideHasASectionForEveryPhase) {
  const QString inhalt = Handbuchtext();
  ASSERT_FALSE(inhalt.isEmpty());
  for (int phase : {Eingabephase::kIntro, Eingabephase::kProjekt, Eingabephase::kWand, Eingabephase::kFenster,
                    Eingabephase::kSteildach, Eingabephase::kFlachdach, Eingabephase::kDecke, Eingabephase::kBoden,
                    Eingabephase::kGrundriss, Eingabephase::kNordrichtung, Eingabephase::kHoehen,
                    Eingabephase::kDachumrisse, Eingabephase::k3D, Eingabephase::kGaube, Eingabephase::kHeizung,
                    Eingabephase::kProjekt2, Eingabephase::kErgebnis}) {
    // The phase's topic name doubles as the anchor name in the guide, so renaming either side
    // alone breaks the link between them.
    const QString thema = QString::fromStdString(Eingabephasen::Hilfethema(phase));
    ASSERT_FALSE(thema.isEmpty()) << phase;
    EXPECT_TRUE(inhalt.contains(QStringLiteral("name=\"%1\"").arg(thema))) << thema.toStdString();
  }
  // North, roof editing and dormers each have a section of their own, and the dormer's tells
  // how to place, drag and accept.
  for (int phase : {Eingabephase::kNordrichtung, Eingabephase::kDachumrisse, Eingabephase::kGaube}) {
    const QString thema = QString::fromStdString(Eingabephasen::Hilfethema(phase));
    // Stricter than the check above: the anchor must open a heading of its own, which an anchor
    // somewhere inside a shared section would not satisfy.
    EXPECT_TRUE(inhalt.contains(QStringLiteral("<h3><a name=\"%1\"></a>").arg(thema))) << thema.toStdString();
  }
  const QString abschnitt = Abschnitt(QStringLiteral("gaube"));
  for (const char* wort : {"Plazieren:", "Ziehen:", "Übernehmen:", "Gaubendaten übernehmen?"}) {
    EXPECT_TRUE(abschnitt.contains(QString::fromUtf8(wort))) << wort;
  }
}

TEST(Hilfe, F1OpensTheSectionOfThePhaseAndThePagesButtonThatOfItsPage) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  struct Fall {
    int phase;
    const char* thema;
  };
  // The topics are written out here instead of being taken from Hilfethema, so a wrong mapping
  // from phase to topic shows up. Phase 16, for example, must give "gaube".
  for (const Fall& fall : {Fall{0, "intro"}, Fall{8, "grundriss"}, Fall{16, "gaube"}, Fall{19, "ergebnis"}}) {
    // Only the number is changed, without SetupPhase: the command has to take its topic from the
    // building's phase at the moment it runs.
    p.Gebaeude()->Phase = fall.phase;
    ASSERT_TRUE(p.app->Router().Ausfuehren(Befehl::Hilfe));
    CHilfeFenster* hilfe = CMainFrameTestzugang(p.Rahmen()).Hilfefenster();
    ASSERT_TRUE(hilfe);
    EXPECT_TRUE(hilfe->isVisible());
    EXPECT_EQ(hilfe->Thema(), QString::fromLatin1(fall.thema));
    // Checks that the browser really went to the anchor and not just that the window remembers the
    // topic.
    EXPECT_EQ(hilfe->Browser()->source().fragment(), QString::fromLatin1(fall.thema));
    EXPECT_FALSE(hilfe->Browser()->toPlainText().isEmpty());
  }
  // The window page's own button.
  p.Gebaeude()->Phase = Eingabephase::kFenster;
  // Here the page itself is needed because the button sits on it, so the phase has to be set up
  // and not merely written.
  p.Rahmen()->SetupPhase();
  CEinzelSeite* seite = CMainFrameTestzugang(p.Rahmen()).EinzelSeite(3);
  ASSERT_TRUE(seite);
  qobject_cast<QAbstractButton*>(seite->GetDlgItem(CEinzelSeite::IdHilfe))->click();
  EXPECT_EQ(CMainFrameTestzugang(p.Rahmen()).Hilfefenster()->Thema(), QStringLiteral("fenster"));
  // The contents start at the beginning.
  ASSERT_TRUE(p.app->Router().Ausfuehren(Befehl::HilfeThemen));
  EXPECT_EQ(CMainFrameTestzugang(p.Rahmen()).Hilfefenster()->Thema(), QString());
}

TEST(Hilfe, ACataloguesHelpOpensOverItAtTheSectionOfItsPage) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Gebaeude()->Phase = Eingabephase::kWand;
  p.Rahmen()->SetupPhase();
  CEinzelSeite* seite = CMainFrameTestzugang(p.Rahmen()).EinzelSeite(2);
  ASSERT_TRUE(seite);
  bool gelaufen = false;
  QString thema;
  bool ueberDemDialog = false;
  // The catalogue opens as a modal dialog inside the click further down and returns only when
  // closed, so everything done in it has to be registered first. The findings go into local
  // variables and are checked afterwards.
  BeiDialog<CBestandBauteilDlg>(&gelaufen, [&](CBestandBauteilDlg& d) {
    qobject_cast<QAbstractButton*>(d.GetDlgItem(Befehl::Hilfe))->click();
    // The help is looked for among the dialog's children, not at the main window. A modal dialog
    // blocks input to other windows but not to its own children, so only there can the user read
    // the help while the catalogue is open.
    auto* hilfe = d.findChild<CHilfeFenster*>();
    ueberDemDialog = hilfe && hilfe->isVisible();
    // The topic is copied while the dialog is still open, because a child window does not outlive
    // its parent.
    if (hilfe) thema = hilfe->Thema();
    // Closing the dialog lets the click that opened it return; without this the test would hang.
    d.reject();
  });
  qobject_cast<QAbstractButton*>(seite->GetDlgItem(CEinzelSeite::IdAusDB))->click();
  EXPECT_TRUE(gelaufen);
  EXPECT_TRUE(ueberDemDialog);
  EXPECT_EQ(thema, QStringLiteral("wand"));
}

TEST(Hilfe, TheElementDialogsOpenTheirOwnSections) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // The phase stays the same for all three dialogs while the expected sections differ, so the
  // topic has to come from the dialog whose button was clicked.
  p.Gebaeude()->Phase = Eingabephase::k3D;
  struct Fall {
    QAbstractButton* knopf;
    const char* thema;
  };
  // The dialogs are built directly and never shown; click works on a hidden button as long as it
  // is enabled.
  Wand liste(p.Rahmen(), p.Rahmen());
  CWandDetailsDlg schichten(p.Rahmen(), nullptr, nullptr, p.Rahmen());
  CFensterDetailsDlg fenster(p.Rahmen(), p.Rahmen());
  // An id that is not found, or one that is no push button, gives a null pointer, which the
  // assertion at the start of the loop reports together with the topic.
  const auto knopf = [](QWidget& w, int id) { return qobject_cast<QAbstractButton*>(FindControl(&w, id)); };
  for (const Fall& fall : {Fall{knopf(liste, Wand::IdHilfe), "bauteile"},
                           Fall{knopf(schichten, CWandDetailsDlg::IdHilfe), "schichtaufbau"},
                           Fall{knopf(fenster, CFensterDetailsDlg::IdHilfe), "bauteile"}}) {
    ASSERT_TRUE(fall.knopf) << fall.thema;
    fall.knopf->click();
    ASSERT_TRUE(CMainFrameTestzugang(p.Rahmen()).Hilfefenster()) << fall.thema;
    EXPECT_EQ(CMainFrameTestzugang(p.Rahmen()).Hilfefenster()->Thema(), QString::fromLatin1(fall.thema));
  }
}

TEST(Hilfe, TheElementSectionExplainsThePositionCode) {
  const QString inhalt = Handbuchtext();
  const qsizetype stelle = inhalt.indexOf(QStringLiteral("<a name=\"positionscode\"></a>"));
  ASSERT_GE(stelle, 0);
  ASSERT_GT(stelle, inhalt.indexOf(QStringLiteral("<a name=\"bauteile\"></a>")));
  // The excerpt ends with the first list after the anchor, so every code has to be explained in
  // that one list.
  const QString abschnitt = inhalt.mid(stelle, inhalt.indexOf(QStringLiteral("</ul>"), stelle) - stelle);
  // Every part a position code is made of, with what it stands for.
  const struct {
    const char* teil;
    const char* bedeutung;
  } teile[] = {{"Wa", "Wand"},           {"Bo", "Boden"},       {"De", "Decke"},        {"Sd", "Steildach"},
               {"Fd", "Flachdach"},      {"FW", "Wand"},        {"FS", "Steildach"},    {"FG", "Gaube"},
               {"KE", "Kellergeschoss"}, {"EG", "Erdgeschoss"}, {"01", "Obergeschoss"}, {"DR", "Drempel"},
               {"DG", "Dachgeschoss"},   {"GB", "Gaube"},       {"OG", "oberstes"},     {"00", "Fläche"}};
  for (const auto& t : teile) {
    const QString teil = QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(t.teil));
    const qsizetype i = abschnitt.indexOf(teil);
    ASSERT_GE(i, 0) << t.teil;
    // The meaning must begin and end within the 30 characters after the code. This ties it to its
    // own code: "Wand" explains both "Wa" and "FW", so finding it anywhere in the list would prove
    // little.
    EXPECT_TRUE(abschnitt.mid(i + teil.size(), 30).contains(QString::fromUtf8(t.bedeutung))) << t.teil;
  }
  for (const char* wort : {"Zone", "Himmelsrichtung", "Erdgeschoss, Ost"}) {
    EXPECT_TRUE(abschnitt.contains(QString::fromUtf8(wort))) << wort;
  }
}

TEST(Hilfe, TheWindowOpensCentredOnTheProgramAndWhollyOnTheScreen) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  // The area left free by task bars and the like, which is smaller than the whole screen on many
  // desktops.
  const QRect frei = f->screen()->availableGeometry();
  // Only the first case leaves room on all sides: the centre less (350, 300) with a size of 700 by
  // 600 puts the window in the middle. In the others centring gives way to staying on the screen.
  struct Fall {
    const char* was;
    QRect rahmen;
    bool mittig;  // room enough around the main window for the help centred on it
  } faelle[] = {
      {"main window in the middle", QRect(frei.center() - QPoint(350, 300), QSize(700, 600)), true},
      {"main window in the top left corner", QRect(frei.topLeft(), QSize(300, 200)), false},
      {"main window off the bottom right", QRect(frei.bottomRight() - QPoint(100, 80), QSize(600, 500)), false},
      {"main window larger than the screen", QRect(frei.topLeft(), frei.size() + QSize(400, 300)), false},
  };
  for (const Fall& fall : faelle) {
    f->setGeometry(fall.rahmen);
    // The new geometry has to be in effect before the help is opened, since the help takes its
    // position from the main window.
    Programm::Warte();
    ASSERT_TRUE(p.app->Router().Ausfuehren(Befehl::Hilfe)) << fall.was;
    CHilfeFenster* hilfe = CMainFrameTestzugang(f).Hilfefenster();
    ASSERT_TRUE(hilfe && hilfe->isVisible()) << fall.was;
    const QRect h = hilfe->frameGeometry();
    EXPECT_TRUE(frei.contains(h)) << fall.was;
    if (fall.mittig) {
      const QPoint abstand = h.center() - f->frameGeometry().center();
      // The two offsets added together may reach 2 pixels, because the centre of a rectangle is
      // rounded to whole pixels and the two windows may differ in even and odd sizes.
      EXPECT_LE(abstand.manhattanLength(), 2) << fall.was << " " << abstand.x() << "," << abstand.y();
    }
    // Asked again while it is open, it stays where it is.
    hilfe->move(h.topLeft() + QPoint(3, 4));
    // A different help command is used on purpose: it changes the topic but must not place the
    // open window anew. move counts from the outer frame, so the frame's corner is what gets
    // compared.
    ASSERT_TRUE(p.app->Router().Ausfuehren(Befehl::HilfeThemen));
    EXPECT_EQ(hilfe->frameGeometry().topLeft(), h.topLeft() + QPoint(3, 4)) << fall.was;
    // Closed so that the next case opens the window afresh and has its position worked out again.
    hilfe->close();
  }
}

TEST(Hilfe, TheHeightsSectionNamesTheRangeOfEveryField) {
  const QString abschnitt = Abschnitt(QStringLiteral("hoehen"));
  ASSERT_FALSE(abschnitt.isEmpty());
  using namespace Wertebereiche;
  // The ranges come from the program's own field definitions, so changing a limit there fails this
  // test until the guide names the new one.
  for (const Feld* feld : {&kFeldVollgeschosshoehe, &kFeldVollgeschosse, &kFeldKellerhoehe, &kFeldDrempelhoehe,
                           &kFeldDachhoehe, &kFeldDachgeschosshoehe, &kFeldHoeheUeberGrund, &kFeldMansardhoehe}) {
    // The field as the help names it: without the article of the message.
    const std::string name(feld->name);
    // Cuts the name after its first blank, which drops the article. A name without a blank stays
    // whole, because npos plus 1 wraps round to 0. The German number style gives the figures the
    // form used in the guide.
    const std::string text = name.substr(name.find(' ') + 1) + " " + Bereichstext(*feld, Zahlenstil::Deutsch());
    EXPECT_TRUE(abschnitt.contains(QString::fromStdString(text))) << text;
  }
}

// The roof list has no mono-pitch roof: the roof panel's link opens the guide where it says
// how to draw one from a gable roof.
TEST(Hilfe, TheRoofPanelLeadsToHowAMonoPitchRoofIsDrawn) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Gebaeude()->Dachform = Haus::kSteildachform;
  p.Gebaeude()->Phase = Eingabephase::kDachumrisse;
  p.Rahmen()->SetupPhase();
  CDacheingabeDlg* panel = CMainFrameTestzugang(p.Rahmen()).Dacheingabe();
  ASSERT_TRUE(panel);
  auto* link = qobject_cast<QLabel*>(panel->GetDlgItem(CDacheingabeDlg::IdPultdachHilfe));
  // isVisibleTo asks whether the link would show together with its panel, so the answer does not
  // depend on the windows above the panel.
  ASSERT_TRUE(link && link->isVisibleTo(panel));
  // Stands for a click on the link text; the signal carries the target that the link names.
  emit link->linkActivated(QStringLiteral("#pultdach"));
  CHilfeFenster* hilfe = CMainFrameTestzugang(p.Rahmen()).Hilfefenster();
  ASSERT_TRUE(hilfe);
  EXPECT_EQ(hilfe->Thema(), QStringLiteral("pultdach"));
  const QString inhalt = Handbuchtext();
  const qsizetype stelle = inhalt.indexOf(QStringLiteral("<a name=\"pultdach\"></a>"));
  ASSERT_GE(stelle, 0);
  const QString absatz = inhalt.mid(stelle, inhalt.indexOf(QStringLiteral("</p>"), stelle) - stelle);
  // The guide and the type list's tip: the ridge goes onto the edge that is to lie high. The
  // eave is a mono-pitch roof's low edge; a ridge dragged onto it turns the roof the wrong way.
  const QString tipp = panel->GetDlgItem(CDacheingabeDlg::IdDachtyp)->toolTip();
  // Both places explain the same steps and have to agree, so the guide's paragraph and the tool
  // tip go through the same checks. The trace prints the text that failed.
  for (const QString& text : {absatz, tipp}) {
    SCOPED_TRACE(text.toStdString());
    for (const char* wort : {"Satteldach", "First drehen", "hoch liegen soll"}) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort;
    }
    for (const char* falsch : {"auf die Traufe", "(die Traufe)", "Kante (die Traufe"}) {
      EXPECT_FALSE(text.contains(QString::fromUtf8(falsch))) << falsch;
    }
    // Where the eave is named, it is the low edge.
    EXPECT_TRUE(text.contains(QStringLiteral("tiefe Kante")));
  }
  // Its own help button opens the roof section.
  qobject_cast<QAbstractButton*>(panel->GetDlgItem(CDacheingabeDlg::IdHilfe))->click();
  // The pointer fetched earlier is still good: the open help window is reused and only changes its
  // section.
  EXPECT_EQ(hilfe->Thema(), QStringLiteral("dach"));
}

// The project page writes its values into the building with "Weiter >>", not as they are
// typed: the side bar's "Objekt" shows them from then on, and the guide says so.
TEST(Hilfe, TheProjectSectionSaysWhenTheSideBarTakesTheValues) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // Set before the page is set up, so the side bar starts from a known name and a value taken over
  // too early can be told from the old one.
  p.Gebaeude()->Beschreibung = "Altbau";
  p.Gebaeude()->Phase = Eingabephase::kProjekt;
  p.Rahmen()->SetupPhase();
  CProjektDlg* seite = CMainFrameTestzugang(p.Rahmen()).ProjektSeite();
  ASSERT_TRUE(seite);
  const CObjektDlg* objekt = Kennzahlseiten::Von(*p.Rahmen())->Objekt();
  EXPECT_EQ(objekt->Projektname->ValueText(), QStringLiteral("Altbau"));
  Setze(*seite, CProjektDlg::kBeschreibung, QStringLiteral("Mehrfamilienhaus Lindenweg"));
  Setze(*seite, CProjektDlg::kBaujahr, QStringLiteral("1962"));
  // Gives a premature update the chance to arrive; without the wait, the next two checks could
  // pass merely because the side bar had not been refreshed yet.
  Programm::Warte();
  EXPECT_EQ(objekt->Projektname->ValueText(), QStringLiteral("Altbau"));
  EXPECT_NE(objekt->Baujahr->ValueText(), QStringLiteral("1962"));
  // The click that writes both entries into the building; after the wait the side bar must show
  // the new name and year.
  Klick(*seite, CProjektDlg::kWeiter);
  Programm::Warte();
  EXPECT_EQ(objekt->Projektname->ValueText(), QStringLiteral("Mehrfamilienhaus Lindenweg"));
  EXPECT_EQ(objekt->Baujahr->ValueText(), QStringLiteral("1962"));

  const QString abschnitt = Abschnitt(QStringLiteral("projekt"));
  ASSERT_FALSE(abschnitt.isEmpty());
  const qsizetype objektStelle = abschnitt.indexOf(QStringLiteral("„Objekt“"));
  ASSERT_GE(objektStelle, 0);
  // Finds the sentence around the word: back to the last full stop followed by a blank, plus 2 to
  // step over both, then on to the next full stop. This relies on the simplified white space of
  // the section.
  const qsizetype satzAnfang = abschnitt.lastIndexOf(QStringLiteral(". "), objektStelle) + 2;
  const QString satz = abschnitt.mid(satzAnfang, abschnitt.indexOf(QLatin1Char('.'), objektStelle) - satzAnfang);
  EXPECT_FALSE(satz.contains(QStringLiteral("sofort"))) << satz.toStdString();
  // The guide is HTML, so the two angle brackets of the button's caption appear in it as entities.
  EXPECT_TRUE(satz.contains(QStringLiteral("<b>Weiter &gt;&gt;</b>"))) << satz.toStdString();
}
