#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/FensterUmgebung.h"
#include "catalogdialogs/CBestandFensterDlg.h"
#include "elements/CFensterDetailsDlg.h"
#include "elements/ElementRahmen.h"
#include "elements/Fenster.h"
#include "elements/NaechsterDialog.h"
#include "elements/TestRahmen.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Felder.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Verlassen.h"

namespace {

using F = Fenster;
using D = CFensterDetailsDlg;

// A vertical wall of 4 m x 2.5 m with code 4000103 (storey wall, storey 1, number 3).
Plane Wandflaeche(double flaeche = 10.0) {
  Plane p;
  const double b = flaeche / 2.5;
  p.Ecken = {Punkt3D(0, 2.5, 0), Punkt3D(b, 2.5, 0), Punkt3D(b, 0, 0), Punkt3D(0, 0, 0)};
  p.Code = p.Traegercode = p.Ursprungscode = 4000103;
  p.Gaubencode = -1;
  p.Verknuepfungscode = 4000003;
  return p;
}

DFenster Fen(int traeger, double flaeche, double uGlas, const char* name = "F") {
  DFenster f;
  f.Verglasung = name;
  f.Flaeche = flaeche;
  f.kWertGlas = uGlas;
  f.gWert = 0.6;
  f.Ebene.Traegercode = 4000103;
  f.Ebene.Ursprungscode = traeger;
  f.Ebene.Code = 99;
  return f;
}

int Orientierung(const QWidget& d, int k) {
  return qobject_cast<QComboBox*>(FindControl(&d, F::IdOrientierung[k]))->currentIndex();
}

// Runs f on the next modal dialog as soon as it shows.
void BeimNaechstenDialog(std::function<void(QWidget*)> f) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, f] {
    if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible() && qobject_cast<D*>(w)) {
      timer->stop();
      timer->deleteLater();
      f(w);
    }
  });
  timer->start();
}

class FensterListe : public ::testing::Test {
 protected:
  // Opens the window list over the bearing surface with the opener's list.
  QPointer<F> Oeffne(const Plane& traeger, int orientierung = -1, int neigung = -1) {
    auto* d = new F(&rahmen);
    d->Traeger = traeger;
    d->Liste = &liste;
    d->Orientierung = orientierung;
    d->Neigungsklasse = neigung;
    d->Initialisiere();
    return d;
  }
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  TestRahmen rahmen;
  DFensterArray liste;
};

}  // namespace

TEST_F(FensterListe, OpeningTakesTheRowsWindowsAndOrientsAllOfThem) {
  rahmen.haus.VorlageFenster->Verglasung = "Vorlage";
  rahmen.haus.VorlageFenster->Rahmenanteil = 0.25;
  liste.InsertAt(0, Fen(4000103, 1.5, 2.8, "A"));
  liste.InsertAt(1, Fen(4010103, 1.0, 2.8, "anderer"));
  liste.InsertAt(2, Fen(4000103, 2.0, 1.1, "B"));
  const Plane wand = Wandflaeche();
  const int sektor = wand.GetOrientierung(rahmen.haus.Nordwinkel);
  ASSERT_NE(sektor, 0);

  QPointer<F> d = Oeffne(wand);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Eingabe Fenster"));
  ASSERT_EQ(d->Zeilenzahl, 5);
  EXPECT_EQ(Text(*d, F::IdName[0]), QStringLiteral("A"));
  EXPECT_EQ(Text(*d, F::IdName[1]), QStringLiteral("B"));
  EXPECT_EQ(Text(*d, F::IdFlaeche[1]), QStringLiteral("2"));
  // Three copies of the template fill the rows.
  EXPECT_EQ(Text(*d, F::IdName[2]), QStringLiteral("Vorlage"));
  EXPECT_EQ(Text(*d, F::IdRahmenanteil[4]), QStringLiteral("25"));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Orientierung(*d, k), sektor) << k;
    EXPECT_EQ(d->Zeilen[k]->Neigung, DFenster::kSenkrecht) << k;
    EXPECT_FALSE(Aktiv(*d, F::IdOrientierung[k]));
  }
  EXPECT_TRUE(Aktiv(*d, F::IdLoeschen));
  EXPECT_FALSE(Aktiv(*d, F::IdNachDB));
  EXPECT_FALSE(Aktiv(*d, F::IdZeileAuf));
  EXPECT_FALSE(Aktiv(*d, F::IdAnfang));
  EXPECT_FALSE(Aktiv(*d, F::IdEnde));
  EXPECT_TRUE(Aktiv(*d, F::IdZeileAb));
  Klick(*d, F::IdAbbrechen);
  ASSERT_EQ(liste.GetSize(), 3);

  // The opener's orientation wins; a horizontal bearing surface gives "N" and class 2.
  d = Oeffne(wand, 6, 1);
  EXPECT_EQ(Text(*d, F::IdOrientierung[0]), QStringLiteral("W"));
  EXPECT_EQ(d->Zeilen[0]->Neigung, DFenster::kGeneigt);
  Klick(*d, F::IdAbbrechen);
  Plane boden;
  boden.SetFlaeche(50);
  boden.Code = boden.Traegercode = boden.Ursprungscode = 4000103;
  d = Oeffne(boden);
  EXPECT_EQ(Text(*d, F::IdOrientierung[0]), QStringLiteral("N"));
  EXPECT_EQ(d->Zeilen[0]->Neigung, DFenster::kWaagerecht);
  Klick(*d, F::IdAbbrechen);
}

TEST_F(FensterListe, OkChecksTheAreaDropsIncompleteWindowsAndNumbersTheRest) {
  SkriptDialoge skript;
  liste.InsertAt(0, Fen(3999999, 4.0, 1.0, "fremd"));
  liste.InsertAt(1, Fen(4000103, 1.0, 1.0, "alt"));
  liste.InsertAt(2, Fen(3999999, 4.0, 1.0, "fremd2"));
  QPointer<F> d = Oeffne(Wandflaeche(10.0));
  // Five windows of 2 m² on 10 m²: equal is refused.
  for (int k = 0; k < 5; ++k) Setze(*d, F::IdFlaeche[k], QStringLiteral("2"));
  skript.Erwarte(F::TextFensterflaeche());
  Klick(*d, F::IdOk);
  ASSERT_FALSE(d.isNull());
  EXPECT_EQ(d->result(), 0);
  EXPECT_EQ(liste.GetSize(), 3);
  EXPECT_EQ(rahmen.geaendert, 0);

  // A blank row with an area but no glazing U-value counts in the check, and goes at OK.
  Setze(*d, F::IdFlaeche[1], QStringLiteral("1,5"));
  Setze(*d, F::IdRahmenanteil[1], QStringLiteral("20"));
  Setze(*d, F::IdName[3], QStringLiteral("leer"));
  Setze(*d, F::IdFlaeche[3], QStringLiteral("1"));
  Setze(*d, F::IdFlaeche[4], QStringLiteral("0"));
  Setze(*d, F::IdFlaeche[2], QStringLiteral("5,6"));
  skript.Erwarte(F::TextFensterflaeche());
  Klick(*d, F::IdOk);
  Setze(*d, F::IdFlaeche[2], QStringLiteral("0"));
  d->Zeilen[1]->kWertGlas = 1.3;
  rahmen.haus.AnzahlVarianten = 0;
  Klick(*d, F::IdOk);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.isNull());
  EXPECT_EQ(rahmen.geaendert, 1);

  // The row's windows replace the old one at its place, the others stay.
  ASSERT_EQ(liste.GetSize(), 4);
  EXPECT_EQ(liste[0]->Verglasung, "fremd");
  EXPECT_EQ(liste[1]->Verglasung, "alt");
  EXPECT_EQ(liste[2]->Verglasung, "");
  EXPECT_EQ(liste[3]->Verglasung, "fremd2");
  const DFenster& a = *liste[1];
  const DFenster& b = *liste[2];
  EXPECT_EQ(a.Ebene.Code, 54000103);
  EXPECT_EQ(b.Ebene.Code, 54100103);
  EXPECT_DOUBLE_EQ(a.Flaeche, 2.0);
  EXPECT_DOUBLE_EQ(a.Ebene.GetFlaeche(), 2.0);
  EXPECT_DOUBLE_EQ(b.Flaeche, 1.5);
  EXPECT_DOUBLE_EQ(b.Rahmenanteil, 0.2);
  EXPECT_EQ(b.Nummer, 2);
  EXPECT_EQ(b.Ebene.Ursprungscode, 4000103);
  EXPECT_EQ(b.Ebene.Verknuepfungscode, 4000003);
  EXPECT_EQ(b.Massnahmen.GetSize(), 1);
}

TEST_F(FensterListe, ChangeGuardAndCancelLeaveTheOpenersList) {
  SkriptDialoge skript;
  DOptionen optionen;
  rahmen.haus.AddVariante(true, optionen);
  rahmen.haus.AddVariante(true, optionen);
  liste.InsertAt(0, Fen(4000103, 1.0, 1.0, "alt"));
  QPointer<F> d = Oeffne(Wandflaeche());
  Setze(*d, F::IdName[0], QStringLiteral("neu"));
  skript.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Nein);
  Klick(*d, F::IdOk);
  EXPECT_EQ(liste[0]->Verglasung, "alt");
  EXPECT_EQ(rahmen.haus.AnzahlVarianten, 2);
  Klick(*d, F::IdAbbrechen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.isNull());
  ASSERT_EQ(liste.GetSize(), 1);
  EXPECT_EQ(liste[0]->Verglasung, "alt");
  EXPECT_EQ(liste[0]->Ebene.Code, 99);

  // Yes deletes the variants; the windows then get one measure slot.
  d = Oeffne(Wandflaeche());
  skript.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Ja);
  Klick(*d, F::IdOk);
  EXPECT_EQ(rahmen.haus.AnzahlVarianten, 0);
  ASSERT_EQ(liste.GetSize(), 1);
  EXPECT_EQ(liste[0]->Ebene.Code, 54000103);
  EXPECT_EQ(liste[0]->Massnahmen.GetSize(), 1);
}

TEST_F(FensterListe, ElevenWindowsAndTheRowLimit) {
  QPointer<F> d = Oeffne(Wandflaeche(100.0));
  for (int i = 0; i < 11; ++i) {
    const int k = std::min(i, 4);
    Setze(*d, F::IdFlaeche[k], QStringLiteral("1"));
    d->Zeilen[i]->kWertGlas = 1.1;
    if (i >= 4 && i < 10) Klick(*d, F::IdZeileAb);
  }
  // Scrolling down at the end appends rows up to 100; from offset 95 nothing more.
  for (int i = 0; i < 120; ++i) Klick(*d, F::IdZeileAb);
  EXPECT_EQ(d->Offset, 95);
  EXPECT_EQ(d->Zeilenzahl, 100);
  EXPECT_EQ(Text(*d, F::IdRadio[4]), QStringLiteral("100"));
  EXPECT_FALSE(Aktiv(*d, F::IdEnde));
  EXPECT_TRUE(Aktiv(*d, F::IdAnfang));
  // The current row 1 is scrolled out of sight.
  EXPECT_FALSE(Aktiv(*d, F::IdLoeschen));
  Klick(*d, F::IdAnfang);
  EXPECT_EQ(d->Offset, 0);
  Klick(*d, F::IdOk);
  ASSERT_EQ(liste.GetSize(), 11);
  EXPECT_EQ(liste[9]->Ebene.Code, 54900103);
  // The eleventh window is told apart from the second (54100103) by its zone digits.
  EXPECT_EQ(liste[1]->Ebene.Code, 54100103);
  EXPECT_EQ(liste[10]->Ebene.Code, 154000103);
}

TEST_F(FensterListe, DeletingAndTextThatIsNoNumber) {
  SkriptDialoge skript;
  rahmen.haus.VorlageFenster->Verglasung = "Vorlage";
  for (int i = 0; i < 5; ++i)
    liste.InsertAt(i, Fen(4000103, 1.0, 1.0, QString::number(i + 1).toUtf8().constData()));
  QPointer<F> d = Oeffne(Wandflaeche(), 2, 0);
  // With five windows a template window takes the place at the end, oriented like the rest.
  d->OnZeile(1);
  skript.Erwarte(F::LoeschFrage(1), Antwort::Nein);
  Klick(*d, F::IdLoeschen);
  EXPECT_EQ(skript.gezeigt.back().vorgabe, Antwort::Nein);  // Enter keeps the window
  EXPECT_EQ(Text(*d, F::IdName[0]), QStringLiteral("1"));
  skript.Erwarte(F::LoeschFrage(1), Antwort::Ja);
  Klick(*d, F::IdLoeschen);
  EXPECT_EQ(d->Zeilenzahl, 5);
  EXPECT_EQ(Text(*d, F::IdName[0]), QStringLiteral("2"));
  EXPECT_EQ(Text(*d, F::IdName[4]), QStringLiteral("Vorlage"));
  EXPECT_EQ(Text(*d, F::IdOrientierung[4]), QStringLiteral("O"));

  // Six rows, scrolled to the end: deleting drops a row and scrolls back up.
  Klick(*d, F::IdZeileAb);
  ASSERT_EQ(d->Zeilenzahl, 6);
  d->OnZeile(5);
  skript.Erwarte(F::LoeschFrage(6), Antwort::Ja);
  Klick(*d, F::IdLoeschen);
  EXPECT_EQ(d->Zeilenzahl, 5);
  EXPECT_EQ(d->Offset, 0);

  // A field that holds no number stops scrolling, deleting and OK.
  const QString anteil = QStringLiteral("Der Rahmenanteil muss zwischen 0 % und 100 % liegen.");
  Setze(*d, F::IdRahmenanteil[2], QStringLiteral("zwanzig"));
  skript.Erwarte(anteil);
  Klick(*d, F::IdZeileAb);
  EXPECT_EQ(d->Offset, 0);
  skript.Erwarte(anteil);
  Klick(*d, F::IdOk);
  EXPECT_FALSE(d.isNull());
  Klick(*d, F::IdAbbrechen);
  EXPECT_EQ(liste.GetSize(), 5);
}

TEST_F(FensterListe, DetailsTakeOverOnOkOnly) {
  SkriptDialoge skript;
  liste.InsertAt(0, Fen(4000103, 1.0, 2.8, "A"));
  QPointer<F> d = Oeffne(Wandflaeche());
  BeimNaechstenDialog([](QWidget* w) {
    EXPECT_FALSE(w->parentWidget());
    EXPECT_EQ(Text(*w, D::IdNummer), QStringLiteral("2"));
    Setze(*w, D::IdKWertGlas, QStringLiteral("1,1"));
    Klick(*w, IDCANCEL);
  });
  d->OnDetails(2);
  EXPECT_TRUE(d->isEnabled());
  EXPECT_EQ(d->AktuelleZeile, 2);
  EXPECT_DOUBLE_EQ(d->Zeilen[1]->kWertGlas, 0.0);

  BeimNaechstenDialog([](QWidget* w) {
    Setze(*w, D::IdKWertGlas, QStringLiteral("1,1"));
    Setze(*w, D::IdKWertRahmen, QStringLiteral("1,6"));
    Klick(*w, D::IdNeigungDecke);
    Klick(*w, IDOK);
  });
  d->OnDetails(1);
  EXPECT_TRUE(d->isEnabled());
  EXPECT_DOUBLE_EQ(d->Zeilen[0]->kWertGlas, 1.1);
  EXPECT_EQ(d->Zeilen[0]->Neigung, DFenster::kWaagerecht);
  EXPECT_EQ(d->Details, nullptr);
  Klick(*d, F::IdAbbrechen);
  // The inclination from the details goes again at the next opening.
  d = Oeffne(Wandflaeche());
  EXPECT_EQ(d->Zeilen[0]->Neigung, DFenster::kSenkrecht);
  Klick(*d, F::IdAbbrechen);
}

TEST(FensterDetails, RangesAndTheRenovationFlags) {
  struct Fall {
    const char* g;
    bool ok;
    double gespeichert;
  } faelle[] = {{"1", false, 0}, {"101", false, 0}, {"2", true, 0.02}, {"100", true, 1.0}};
  for (const Fall& f : faelle) {
    SkriptDialoge skript;
    D d;
    d.Eingebettet = 1;
    d.Bauteil.gWert = 0.6;
    d.Bauteil.kWertGlas = 1.1;
    d.Bauteil.kWertRahmen = 1.6;
    d.Bauteil.Nummer = 4;
    d.Bauteil.Neigung = DFenster::kGeneigt;
    d.Initialisiere();
    EXPECT_EQ(Text(d, D::IdGWert), QStringLiteral("60"));
    EXPECT_EQ(Text(d, D::IdNummer), QStringLiteral("4"));
    Setze(d, D::IdGWert, QString::fromLatin1(f.g));
    if (!f.ok) skript.Erwarte(QStringLiteral("Der g-Wert muss zwischen 2 % und 100 % liegen."));
    Klick(d, IDOK);
    EXPECT_DOUBLE_EQ(d.Bauteil.gWert, f.ok ? f.gespeichert : 0.6) << f.g;
    EXPECT_EQ(d.result(), f.ok ? IDOK : 0) << f.g;
  }

  SkriptDialoge skript;
  D d;
  d.Eingebettet = 1;
  d.Bauteil.SanierungErforderlich = DFenster::kSanierungErforderlich;
  d.Bauteil.Reduktionsfaktor = 0.7;
  d.Bauteil.gWert = 0.6;
  d.Bauteil.kWertGlas = 1.1;
  d.Bauteil.kWertRahmen = 1.6;
  d.Initialisiere();
  EXPECT_TRUE(Aktiv(d, D::IdErforderlich));
  // A required renovation needs a possible one.
  Klick(d, D::IdMoeglich);
  EXPECT_FALSE(Aktiv(d, D::IdErforderlich));
  Setze(d, D::IdReduktion, QStringLiteral("1,2"));
  skript.Erwarte(QStringLiteral("Der Abminderungsfaktor muss zwischen 0 und 1 liegen."));
  Klick(d, IDOK);
  Setze(d, D::IdReduktion, QStringLiteral("0,5"));
  Klick(d, IDOK);
  EXPECT_EQ(d.Bauteil.SanierungMoeglich, DFenster::kSanierungNichtMoeglich);
  EXPECT_EQ(d.Bauteil.SanierungErforderlich, DFenster::kSanierungNichtErforderlich);
  EXPECT_DOUBLE_EQ(d.Bauteil.Reduktionsfaktor, 0.5);
}

TEST_F(FensterListe, ABearingRowWithoutAreaTakesNoWindowsAtAll) {
  SkriptDialoge skript;
  // A new partial row whose area the element list has not stored yet.
  Plane leer;
  leer.Code = leer.Traegercode = leer.Ursprungscode = 99000001;
  QPointer<F> d = Oeffne(leer);
  skript.Erwarte(F::TextFensterflaeche());
  Klick(*d, F::IdOk);
  EXPECT_FALSE(d.isNull());
  Klick(*d, F::IdAbbrechen);
  EXPECT_EQ(liste.GetSize(), 0);
}

// A window of -2 m² from the document: its area is checked when the user leaves the field
// edited, not when the list's window loses the activation.
TEST_F(FensterListe, AStoredImpossibleAreaIsCheckedOnlyWhenTheUserLeavesItsFieldEdited) {
  liste.InsertAt(0, Fen(4000103, -2, 2.8, "A"));
  QPointer<F> d = Oeffne(Wandflaeche());
  d->show();
  PruefeBeimVerlassen(qobject_cast<QLineEdit*>(FindControl(d, F::IdFlaeche[0])), QStringLiteral("-3"));
  d->hide();
  Klick(*d, F::IdAbbrechen);
}

// Leaving an area or frame share checks that field alone: a frame share of 150 % stored in
// another row is named by OK, not each time the user leaves a field.
TEST_F(FensterListe, LeavingAFieldChecksThatFieldAlone) {
  DFenster falsch = Fen(4000103, 2.0, 2.8, "B");
  falsch.Rahmenanteil = 1.5;
  liste.InsertAt(0, Fen(4000103, 1.0, 2.8, "A"));
  liste.InsertAt(1, falsch);
  QPointer<F> d = Oeffne(Wandflaeche());
  d->show();
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  const struct {
    int id;
    const char* text;
    std::function<double()> wert;
    double erwartet;
  } faelle[] = {{F::IdFlaeche[0], "1,5", [&] { return d->Zeilen[0]->Flaeche; }, 1.5},
                {F::IdRahmenanteil[0], "20", [&] { return d->Zeilen[0]->Rahmenanteil; }, 0.2}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    auto* e = qobject_cast<QLineEdit*>(FindControl(d, f.id));
    Zahlenfeldtabelle::Zaehler meldungen;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(f.text));
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
    EXPECT_DOUBLE_EQ(f.wert(), f.erwartet);
  }
  // The stored value is still refused where the rows are taken.
  {
    Zahlenfeldtabelle::Zaehler meldungen;
    Klick(*d, F::IdOk);
    EXPECT_EQ(meldungen.texte.size(), 1u);
  }
  EXPECT_FALSE(d.isNull());
  d->hide();
  Klick(*d, F::IdAbbrechen);
}

// "Aus &DB...": a row the check refuses opens no picker and is told without the wait cursor, which
// ends either way; the picker itself runs without it.
TEST_F(FensterListe, FromTheCatalogueEndsTheWaitCursorWhetherThePickerRunsOrNot) {
  liste.InsertAt(0, Fen(4000103, 1.5, 2.8, "A"));
  QPointer<F> d = Oeffne(Wandflaeche());
  d->OnZeile(1);
  SkriptDialoge dialoge;
  SetFensterText(FindControl(d, F::IdFlaeche[0]), QStringLiteral("abc"));
  dialoge.Erwarte(DatenAustausch::TextBereich(Wertebereiche::kFeldFlaeche, QStringLiteral("abc")));
  d->OnAusDB();
  EXPECT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(dialoge.zeiger, std::vector<bool>{false});  // the refusal is told without it
  EXPECT_FALSE(QGuiApplication::overrideCursor());

  SetFensterText(FindControl(d, F::IdFlaeche[0]), QStringLiteral("1,5"));
  NaechsterDialog picker(d);
  d->OnAusDB();
  EXPECT_EQ(picker.typ, std::type_index(typeid(CBestandFensterDlg)));
  EXPECT_FALSE(picker.zeiger);
  EXPECT_FALSE(QGuiApplication::overrideCursor());
  Klick(*d, F::IdAbbrechen);
}
