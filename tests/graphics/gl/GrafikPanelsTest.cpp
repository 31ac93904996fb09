// The panels of the graphical input over a building and a main window of the test's own:
// their questions, the steps they take, and the roof panel's roofs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "graphics/Eingabeansicht.h"
#include "graphics/GrafikRahmen.h"
#include "graphics/core/CDachEingabe.h"
#include "graphics/gl/Ansichtsrahmen.h"
#include "model/DOptionen.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Wertepruefung.h"
#include "model/Zone.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Verlassen.h"
#include "platform/gui/Zahlenfeldtabelle.h"
#include "widgets/CBitmapCombo.h"

namespace {

// The main window as the panels see it: one building, the steps counted, and the 3D view
// through which the panels build the model, as the main window has it before any panel.
struct Rahmen : GrafikRahmen {
  Haus haus;
  int weiter = 0;
  int zurueck = 0;
  int geaendert = 0;
  Ansichtsrahmen ansicht;
  std::unique_ptr<C3DView> ansicht3D;
  Rahmen() {
    ansicht.haus = &haus;
    ansicht3D = std::make_unique<C3DView>(nullptr, C3DView::Ansichtsart::Eingabe, &ansicht);
  }
  Haus* GetHaus() override { return &haus; }
  void SetModifiedFlag() override { ++geaendert; }
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  void NextPhase() override { ++weiter; }
  void PreviousPhase() override { ++zurueck; }
  C2DView* ansicht2D = nullptr;
  C2DView* Ansicht2D() const override { return ansicht2D; }
  C3DView* Ansicht3D() const override { return ansicht3D.get(); }
  void DeleteAllVarianten() override { haus.DeleteAlleVarianten(); }
  bool BestaetigeAenderung(QWidget*) override { return true; }
};

void Quadrat(Haus& haus) {
  for (const Punkt2D& p : {Punkt2D{2, 2}, Punkt2D{2, 12}, Punkt2D{12, 12}, Punkt2D{12, 2}})
    haus.Zonen[0]->Umriss.Add(p);
}

template <class Panel>
struct Mit {
  Rahmen r;
  QWidget leiste;
  std::unique_ptr<Panel> panel;
  template <class... A>
  explicit Mit(A... a) {
    leiste.resize(260, 700);
    panel = std::make_unique<Panel>(a..., &r, &leiste);
    panel->CreatePanel();
    leiste.show();
    panel->show();
    QApplication::setActiveWindow(&leiste);
  }
  void Klicke(int id) { QTest::mouseClick(panel->GetDlgItem(id), Qt::LeftButton); }
  void Tippe(int id, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(panel->GetDlgItem(id));
    ASSERT_TRUE(e);
    // Typed where the focus is.
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    emit e->editingFinished();
  }
};

}  // namespace

TEST(Eingabeassistent, WeiterAndZurueckInTheirPhases) {
  SkriptDialoge dialoge;
  Mit<CEingabeassistentDlg> m;
  Haus& haus = m.r.haus;
  // The floor plan without a corner, or with an open outline: the user is told what is
  // missing and stays.
  haus.Phase = Eingabephase::kGrundriss;
  dialoge.Erwarte(QString::fromStdString(C2DEingabe().GrundrissFehlt(haus)));
  m.Klicke(CEingabeassistentDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 0);
  Quadrat(haus);
  const QString offen = QString::fromStdString(C2DEingabe().GrundrissFehlt(haus));
  EXPECT_TRUE(offen.contains(QStringLiteral("nicht geschlossen")));
  dialoge.Erwarte(offen);
  m.Klicke(CEingabeassistentDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 0);
  ASSERT_EQ(dialoge.gezeigt.size(), 2u);
  EXPECT_TRUE(dialoge.gezeigt[0].text.contains(QStringLiteral("kein Grundriss")));
  // Closed (the counter stands one above the outline's zone): on to the north.
  haus.ZonenZaehler = 2;
  m.Klicke(CEingabeassistentDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 1);
  m.Klicke(CEingabeassistentDlg::IdZurueck);
  EXPECT_EQ(m.r.zurueck, 1);

  // Back out of the 3D phase: asked first; No keeps the phase and the variants.
  haus.Phase = Eingabephase::k3D;
  DOptionen optionen;
  haus.AddVariante(true, optionen);
  haus.AddVariante(true, optionen);
  ASSERT_EQ(haus.AnzahlVarianten, 2);
  dialoge.Erwarte(CEingabeassistentDlg::TextZurueck3D(), Antwort::Nein);
  m.Klicke(CEingabeassistentDlg::IdZurueck);
  EXPECT_EQ(m.r.zurueck, 1);
  EXPECT_EQ(haus.AnzahlVarianten, 2);
  ASSERT_EQ(dialoge.gezeigt.size(), 3u);
  EXPECT_EQ(dialoge.gezeigt[2].vorgabe, Antwort::Nein);
  // Yes: no variant is left to refer to elements that the next generation replaces.
  dialoge.Erwarte(CEingabeassistentDlg::TextZurueck3D(), Antwort::Ja);
  m.Klicke(CEingabeassistentDlg::IdZurueck);
  EXPECT_EQ(m.r.zurueck, 2);
  EXPECT_EQ(haus.AnzahlVarianten, 0);
}

TEST(Eingabeassistent, ReadOutsShowWhatTheViewWrites) {
  Mit<CEingabeassistentDlg> m;
  m.panel->SetAnzeige(CEingabeassistentDlg::IdWertA, "12,5");
  m.panel->LeseAnzeige();
  EXPECT_EQ(GetFensterText(m.panel->GetDlgItem(CEingabeassistentDlg::IdWertA)), QStringLiteral("12,5"));
  EXPECT_EQ(m.panel->windowTitle(), QStringLiteral("3D - Eingabeassistent"));
}

TEST(Dacheingabe, NewRoofsAndTypeChanges) {
  Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
  Haus& haus = m.r.haus;
  haus.Phase = Eingabephase::kDachumrisse;
  auto* typ = qobject_cast<QComboBox*>(m.panel->GetDlgItem(CDacheingabeDlg::IdDachtyp));
  ASSERT_TRUE(typ);
  // The six types with their pictures; the mono-pitch roof is not offered.
  ASSERT_EQ(typ->count(), 6);
  EXPECT_EQ(typ->itemText(0), QStringLiteral("Flachdach"));
  EXPECT_EQ(typ->itemText(1), QStringLiteral("Satteldach"));
  EXPECT_EQ(typ->itemText(5), QStringLiteral("Zeltdach"));
  EXPECT_EQ(typ->currentIndex(), 1);
  // A picture drawn from the roof: not blank.
  const QImage bild = CDacheingabeDlg::Dachbild(CDach::Walmdach, nullptr).toImage();
  int farbig = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) farbig += bild.pixelColor(x, y) != QColor(Qt::white);
  }
  EXPECT_GT(farbig, 200);

  // Twice "Neues Dach hinzufügen" without drawing: one new, empty roof.
  m.Klicke(CDacheingabeDlg::IdNeuesDach);
  m.Klicke(CDacheingabeDlg::IdNeuesDach);
  ASSERT_EQ(haus.Daecher.GetSize(), 1);
  EXPECT_FALSE(haus.Daecher[0]->HasPunkte());
  EXPECT_EQ(haus.Daecher[0]->GetTyp(), CDach::Satteldach);
  // A roof being drawn gives way to a new one of the type chosen.
  CDachEingabe(*haus.Daecher[0]).StartEingabe();
  CDachEingabe(*haus.Daecher[0]).OnLButtonDown(CDachEingabe::kMausLinks, {1, 1});
  typ->setCurrentIndex(5);
  emit typ->activated(5);
  ASSERT_EQ(haus.Daecher.GetSize(), 1);
  EXPECT_EQ(haus.Daecher[0]->GetTyp(), CDach::Zeltdach);
  EXPECT_FALSE(haus.Daecher[0]->HasPunkte());
  EXPECT_EQ(m.panel->GetAktDach(), haus.Daecher[0]);
  // With no current roof and no roof at all, a press in the view makes one.
  m.panel->DeleteDach(haus.Daecher[0]);
  EXPECT_EQ(haus.Daecher.GetSize(), 0);
  EXPECT_EQ(m.panel->GetAktDach(), nullptr);
  CDach* neu = m.panel->NewDach(true);
  ASSERT_TRUE(neu);
  EXPECT_EQ(haus.Daecher.GetSize(), 1);
  // Not a second time while it is current.
  EXPECT_EQ(m.panel->NewDach(true), neu);
  EXPECT_EQ(haus.Daecher.GetSize(), 1);
}

TEST(Dacheingabe, EveryTypeShowsItsOwnPictureAndTheListTheCurrentRoofsType) {
  Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
  m.r.haus.Phase = Eingabephase::kDachumrisse;
  auto* typ = qobject_cast<CBitmapCombo*>(m.panel->GetDlgItem(CDacheingabeDlg::IdDachtyp));
  ASSERT_TRUE(typ);
  ASSERT_EQ(typ->count(), 6);
  // Item k is roof type k + 1 and shows that type's picture, the tent roof's too.
  for (int k = 0; k < typ->count(); ++k) {
    const QPixmap* bild = typ->Bitmap(k);
    ASSERT_TRUE(bild && !bild->isNull()) << k;
    const QImage b = bild->toImage();
    EXPECT_EQ(b, CDacheingabeDlg::Dachbild(k + 1, &m.r.haus).toImage()) << typ->itemText(k).toStdString();
    int farbig = 0;
    for (int y = 0; y < b.height(); ++y) {
      for (int x = 0; x < b.width(); ++x) farbig += b.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_GT(farbig, 200) << typ->itemText(k).toStdString();
  }
  EXPECT_NE(CDacheingabeDlg::Dachbild(CDach::Satteldach, nullptr).toImage(),
            CDacheingabeDlg::Dachbild(CDach::Walmdach, nullptr).toImage());

  // The list follows the roof drawn and the roof selected, not the first choice.
  auto zeichne = [&](int index, Punkt2D von, Punkt2D nach) {
    typ->setCurrentIndex(index);
    emit typ->activated(index);
    m.Klicke(CDacheingabeDlg::IdNeuesDach);
    CDach* d = m.panel->GetAktDach();
    CDachEingabe(*d).StartEingabe();
    CDachEingabe(*d).OnLButtonDown(CDachEingabe::kMausLinks, von);
    CDachEingabe(*d).OnMouseMove(CDachEingabe::kMausLinks, nach);
    CDachEingabe(*d).OnLButtonUp(0, nach);
    m.panel->SetAktDach(d);
    return d;
  };
  zeichne(2, {0, 0}, {8, 6});
  EXPECT_EQ(typ->currentIndex(), 2);
  zeichne(0, {10, 0}, {16, 6});
  EXPECT_EQ(typ->currentIndex(), 0);
  ASSERT_TRUE(m.panel->FindDach({4, 3}));
  EXPECT_EQ(m.panel->GetAktDach()->GetTyp(), CDach::Walmdach);
  EXPECT_EQ(typ->currentIndex(), 2);
  // Another type chosen while a roof is selected is the next roof's: it stays in the list.
  typ->setCurrentIndex(5);
  emit typ->activated(5);
  m.panel->UpdateData(true);
  EXPECT_EQ(typ->currentIndex(), 5);
  EXPECT_EQ(m.panel->GetAktDach()->GetTyp(), CDach::Walmdach);
  m.panel->SetAktDach(nullptr);
  EXPECT_EQ(typ->currentIndex(), 5);
}

namespace {

// A hip roof of 8 m x 6 m drawn on the roof panel's building and current on the panel.
CDach* GezeichnetesDach(Mit<CDacheingabeDlg>& m) {
  m.r.haus.Phase = Eingabephase::kDachumrisse;
  qobject_cast<QComboBox*>(m.panel->GetDlgItem(CDacheingabeDlg::IdDachtyp))->setCurrentIndex(4);
  m.Klicke(CDacheingabeDlg::IdNeuesDach);
  CDach* d = m.panel->GetAktDach();
  CDachEingabe(*d).StartEingabe();
  CDachEingabe(*d).OnLButtonDown(CDachEingabe::kMausLinks, {0, 0});
  CDachEingabe(*d).OnMouseMove(CDachEingabe::kMausLinks, {8, 6});
  CDachEingabe(*d).OnLButtonUp(0, {8, 6});
  m.panel->SetAktDach(d);
  m.panel->UpdateControls();
  return d;
}

}  // namespace

TEST(Dacheingabe, HeightsShowToTheCentimetreAndAnUntouchedMansardHeightStaysTwoThirds) {
  Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
  Haus& haus = m.r.haus;
  haus.Dachhoehe = 2.5;
  auto* mansard = qobject_cast<QLineEdit*>(m.panel->GetDlgItem(CDacheingabeDlg::IdMansardhoehe));
  ASSERT_TRUE(mansard);
  CDach* d = GezeichnetesDach(m);
  const double zweiDrittel = 2.5 * 0.6666666666666666;
  EXPECT_EQ(mansard->text(), QStringLiteral("1,67"));
  EXPECT_EQ(mansard->cursorPosition(), 0);
  EXPECT_EQ(d->GetMansardhoehe(), zweiDrittel);
  // Read back untouched, through "beheizt" and another current roof, it stays two thirds.
  m.Klicke(CDacheingabeDlg::IdBeheizt);
  m.panel->SetAktDach(nullptr);
  EXPECT_EQ(d->GetMansardhoehe(), zweiDrittel);
  // Typed, it is what was typed.
  m.panel->SetAktDach(d);
  m.Tippe(CDacheingabeDlg::IdMansardhoehe, QStringLiteral("1,5"));
  m.panel->SetAktDach(nullptr);
  EXPECT_EQ(d->GetMansardhoehe(), 1.5);
}

// A gable roof drawn over the bounding box of a staircase outline: on into 3D the roof
// generator's warning comes; No stays with the roofs, Yes goes on.
TEST(Dacheingabe, ARoofOverEmptyGroundBringsTheGeneratorsWarning) {
  SkriptDialoge dialoge;
  Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
  Haus& haus = m.r.haus;
  haus.Phase = Eingabephase::kDachumrisse;
  Zone& z = *haus.Zonen[0];
  z.Umriss.RemoveAll();
  for (const Punkt2D& p : {Punkt2D{2, 2}, Punkt2D{2, 14}, Punkt2D{6, 14}, Punkt2D{6, 10}, Punkt2D{10, 10},
                           Punkt2D{10, 6}, Punkt2D{14, 6}, Punkt2D{14, 2}})
    z.Umriss.Add(p);
  CDach* dach = m.panel->NewDach(true);
  ASSERT_TRUE(dach);
  CDachEingabe eingabe(*dach);
  eingabe.StartEingabe();
  eingabe.OnLButtonDown(CDachEingabe::kMausLinks, {2, 2});
  eingabe.OnMouseMove(CDachEingabe::kMausLinks, {8, 8});
  eingabe.OnMouseMove(CDachEingabe::kMausLinks, {14, 14});
  eingabe.OnLButtonUp(CDachEingabe::kMausLinks, {14, 14});
  ASSERT_TRUE(dach->IsFertig());
  for (const Antwort a : {Antwort::Nein, Antwort::Ja}) {
    dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
    dialoge.Erwarte(CEingabeassistentDlg::TextDachGenerator(), a);
    m.Klicke(CDacheingabeDlg::IdWeiter);
    EXPECT_EQ(dialoge.gezeigt.back().titel, QStringLiteral("Dach Generator Warnung"));
  }
  EXPECT_EQ(m.r.weiter, 1);
  // The roof drawn over the outline alone goes on without it.
  m.panel->DeleteDach(dach);
  dach = m.panel->NewDach(true);
  ASSERT_TRUE(dach);
  CDachEingabe neu(*dach);
  neu.StartEingabe();
  neu.OnLButtonDown(CDachEingabe::kMausLinks, {2, 2});
  neu.OnMouseMove(CDachEingabe::kMausLinks, {6, 8});
  neu.OnMouseMove(CDachEingabe::kMausLinks, {14, 6});
  neu.OnLButtonUp(CDachEingabe::kMausLinks, {14, 6});
  ASSERT_TRUE(dach->IsFertig());
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  m.Klicke(CDacheingabeDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 2);
}

TEST(Dacheingabe, HeightsFirstDrehenAndMansardFollowTheCurrentRoof) {
  SkriptDialoge dialoge;
  Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
  Haus& haus = m.r.haus;
  haus.Phase = Eingabephase::kDachumrisse;
  auto* typ = qobject_cast<QComboBox*>(m.panel->GetDlgItem(CDacheingabeDlg::IdDachtyp));
  QWidget* drehen = m.panel->GetDlgItem(CDacheingabeDlg::IdFirstDrehen);
  QWidget* mansard = m.panel->GetDlgItem(CDacheingabeDlg::IdMansardhoehe);
  auto zeichne = [&](int index, Punkt2D von, Punkt2D nach) {
    typ->setCurrentIndex(index);
    m.Klicke(CDacheingabeDlg::IdNeuesDach);
    CDach* d = m.panel->GetAktDach();
    CDachEingabe(*d).StartEingabe();
    CDachEingabe(*d).OnLButtonDown(CDachEingabe::kMausLinks, von);
    CDachEingabe(*d).OnMouseMove(CDachEingabe::kMausLinks, nach);
    CDachEingabe(*d).OnLButtonUp(0, nach);
    m.panel->SetAktDach(d);
    m.panel->UpdateControls();
    return d;
  };
  CDach* flach = zeichne(0, {0, 0}, {6, 4});
  EXPECT_FALSE(drehen->isEnabled());
  EXPECT_FALSE(mansard->isEnabled());
  // A flat roof has no roof height; its roof-storey height it has.
  EXPECT_FALSE(m.panel->GetDlgItem(CDacheingabeDlg::IdDachhoehe)->isEnabled());
  m.Tippe(CDacheingabeDlg::IdDachgeschosshoehe, DatenAustausch::FormatDouble(4.5));
  CDach* mans = zeichne(4, {10, 0}, {18, 6});
  // Taking the next roof wrote the typed height into the one before.
  EXPECT_DOUBLE_EQ(flach->GetDachgeschosshoehe(), 4.5);
  EXPECT_TRUE(mansard->isEnabled());
  EXPECT_TRUE(drehen->isEnabled());
  const Punkt2D ridge = mans->Punkte[4];
  m.Klicke(CDacheingabeDlg::IdFirstDrehen);
  EXPECT_NE(mans->Punkte[4], ridge);
  // Dragged once, the ridge stays where it is.
  CDachEingabe(*mans).HitTest(mans->Punkte[4], true);
  CDachEingabe(*mans).DragTo(mans->Punkte[4] + Punkt2D(0.2, 0));
  m.panel->UpdateControls();
  EXPECT_FALSE(drehen->isEnabled());
  // Finding the flat roof shows its own heights; an empty spot keeps the current roof.
  EXPECT_EQ(m.panel->FindDach({3, 2}), flach);
  EXPECT_EQ(GetFensterText(m.panel->GetDlgItem(CDacheingabeDlg::IdDachgeschosshoehe)),
            DatenAustausch::FormatDouble(4.5));
  EXPECT_EQ(m.panel->FindDach({30, 30}), nullptr);
  EXPECT_EQ(m.panel->GetAktDach(), flach);

  // "Weiter >>" asks before the building is put together; No stays.
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Nein);
  m.Klicke(CEingabeassistentDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 0);
  Quadrat(haus);
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  // Both roofs reach beyond the square: the generator warns, and Yes goes on.
  dialoge.Erwarte(CEingabeassistentDlg::TextDachGenerator(), Antwort::Ja);
  m.Klicke(CEingabeassistentDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 1);
  EXPECT_GT(haus.Flaechen.GetSize(), 0);
  EXPECT_GT(haus.Energiebezugsflaeche, 0);
}

TEST(Hoehenangaben, ValuesGoToTheFirstZoneAndWeiterFollowsTheRoofForm) {
  SkriptDialoge dialoge;
  Mit<CHoehenangabenDlg> m;
  Haus& haus = m.r.haus;
  haus.Phase = Eingabephase::kHoehen;
  haus.Drempelhoehe = 0;
  haus.Dachhoehe = 3;
  m.panel->Reinitialize();
  // An attic storey above knee wall and roof is stored limited; the edit keeps what was typed.
  m.Tippe(CHoehenangabenDlg::IdDachgeschosshoehe, QStringLiteral("10"));
  EXPECT_DOUBLE_EQ(haus.Zonen[0]->Dachgeschosshoehe, 3);
  EXPECT_DOUBLE_EQ(haus.Dachgeschosshoehe, 3);
  EXPECT_EQ(GetFensterText(m.panel->GetDlgItem(CHoehenangabenDlg::IdDachgeschosshoehe)), QStringLiteral("10"));
  m.Tippe(CHoehenangabenDlg::IdVollgeschosse, QStringLiteral("3"));
  EXPECT_EQ(haus.Zonen[0]->Vollgeschosse, 3);
  EXPECT_EQ(haus.Vollgeschosse, 3);
  EXPECT_GT(m.r.geaendert, 0);
  // The focused field picks its picture.
  m.panel->GetDlgItem(CHoehenangabenDlg::IdKellerhoehe)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(m.panel->GetBild(), 4);
  // A pitched roof: on to the roofs without a question.
  m.Klicke(CHoehenangabenDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 1);
  EXPECT_EQ(haus.Flaechen.GetSize(), 0);

  // A flat roof: the roof heights are greyed, and going on asks and builds the model.
  haus.Dachform = Haus::kFlachdachform;
  Quadrat(haus);
  m.panel->Reinitialize();
  for (int id : {CHoehenangabenDlg::IdDachhoehe, CHoehenangabenDlg::IdDrempelhoehe,
                 CHoehenangabenDlg::IdDachgeschosshoehe}) {
    EXPECT_FALSE(m.panel->GetDlgItem(id)->isEnabled());
  }
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Nein);
  m.Klicke(CHoehenangabenDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 1);
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  m.Klicke(CHoehenangabenDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 2);
  EXPECT_GT(haus.Flaechen.GetSize(), 0);
  // 10 m x 10 m on three storeys.
  EXPECT_NEAR(haus.Energiebezugsflaeche, 300, 1e-6);
  // "<< Zurück" keeps what was typed.
  m.Tippe(CHoehenangabenDlg::IdVollgeschosse, QStringLiteral("2"));
  m.Klicke(CHoehenangabenDlg::IdZurueck);
  EXPECT_EQ(m.r.zurueck, 1);
  EXPECT_EQ(haus.Vollgeschosse, 2);
}

namespace {

// Answers like SkriptDialoge, but takes the focus while it asks, as a real message box does.
struct FokusnehmendeDialoge : SkriptDialoge {
  QWidget box;
  int tiefe = 0;
  Antwort Frage(QWidget* parent, const Meldung& m) override {
    if (++tiefe == 1) {
      QWidget* vorher = QApplication::activeWindow();
      box.show();
      QApplication::setActiveWindow(&box);
      box.setFocus();
      QApplication::processEvents();
      box.hide();
      if (vorher) QApplication::setActiveWindow(vorher);
    }
    const Antwort a = SkriptDialoge::Frage(parent, m);
    --tiefe;
    return a;
  }
};

}  // namespace

TEST(Hoehenangaben, OneWrongValueGivesOneMessage) {
  Mit<CHoehenangabenDlg> m;
  auto* e = qobject_cast<QLineEdit*>(m.panel->GetDlgItem(CHoehenangabenDlg::IdVollgeschosshoehe));
  ASSERT_TRUE(e);
  const struct {
    const char* name;
    std::function<void()> schritt;
  } wege[] = {{"Return", [&] { QTest::keyClick(e, Qt::Key_Return); }},
              {"Tab", [&] { QTest::keyClick(e, Qt::Key_Tab); }},
              {"Weiter", [&] { m.Klicke(CHoehenangabenDlg::IdWeiter); }}};
  // Letters and a storey of -2 m: one message that names the range, whichever way.
  for (const char* text : {"2,7x", "-2"}) {
    for (const auto& w : wege) {
      SCOPED_TRACE(std::string(w.name) + " " + text);
      FokusnehmendeDialoge dialoge;
      dialoge.Erwarte(QStringLiteral("Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen."));
      e->setFocus();
      e->selectAll();
      QTest::keyClicks(e, QString::fromLatin1(text));
      w.schritt();
      QApplication::processEvents();
      EXPECT_EQ(dialoge.gezeigt.size(), 1u);
      EXPECT_EQ(m.r.weiter, 0);
      EXPECT_DOUBLE_EQ(m.r.haus.Zonen[0]->Vollgeschosshoehe, 2.5);
      // The field has the focus again, the wrong text selected for typing over.
      EXPECT_TRUE(e->hasFocus());
      e->setText(QStringLiteral("2,7"));
    }
  }
}

TEST(Hoehenangaben, EveryFieldTakesOnlyItsRange) {
  Mit<CHoehenangabenDlg> m;
  Haus& haus = m.r.haus;
  haus.Phase = Eingabephase::kHoehen;
  m.panel->Reinitialize();
  Zone& z = *haus.Zonen[0];
  auto feld = [&](const char* name, int id, double Zone::*wert, const Wertebereiche::Feld& bereich,
                  const char* meldung) {
    return Zahlenfeldtabelle::Benannt(name, id, bereich, meldung, [&z, wert] { return z.*wert; });
  };
  using namespace Wertebereiche;
  using C = CHoehenangabenDlg;
  Zahlenfeldtabelle::Pruefe(
      m.panel.get(),
      {feld("Dachhöhe", C::IdDachhoehe, &Zone::Dachhoehe, kFeldDachhoehe,
            "Die Dachhöhe muss zwischen 0 m und 30 m liegen."),
       feld("Drempelhöhe", C::IdDrempelhoehe, &Zone::Drempelhoehe, kFeldDrempelhoehe,
            "Die Drempelhöhe muss zwischen 0 m und 3 m liegen."),
       feld("Dachgeschoßhöhe", C::IdDachgeschosshoehe, &Zone::Dachgeschosshoehe, kFeldDachgeschosshoehe,
            "Die Dachgeschoßhöhe muss zwischen 0 m und 30 m liegen."),
       feld("Vollgeschoßhöhe", C::IdVollgeschosshoehe, &Zone::Vollgeschosshoehe, kFeldVollgeschosshoehe,
            "Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen."),
       feld("Kellerhöhe", C::IdKellerhoehe, &Zone::Kellerhoehe, kFeldKellerhoehe,
            "Die Kellerhöhe muss 0 (kein Keller) oder zwischen 1 m und 10 m liegen."),
       feld("Höhe über Grund", C::IdHoeheUeberGrund, &Zone::HoeheUeberGrund, kFeldHoeheUeberGrund,
            "Die Höhe über Grund muss zwischen 0 m und 10 m liegen."),
       Zahlenfeldtabelle::Benannt(
           "Vollgeschosse", C::IdVollgeschosse, kFeldVollgeschosse,
           "Die Zahl der Vollgeschosse muss eine ganze Zahl zwischen 1 und 30 sein.",
           [&z] { return static_cast<double>(z.Vollgeschosse); }, true)},
      [](QLineEdit& e) { emit e.editingFinished(); },
      [&z] {
        return Zahlenfeldtabelle::Zahlen(z.Dachhoehe, z.Drempelhoehe, z.Dachgeschosshoehe, z.Vollgeschosshoehe,
                                         z.Kellerhoehe, z.HoeheUeberGrund, z.Vollgeschosse);
      });
}

TEST(Hoehenangaben, ADocumentsImpossibleHeightIsNamedAndHoldsUpWeiter) {
  SkriptDialoge dialoge;
  Mit<CHoehenangabenDlg> m;
  Haus& haus = m.r.haus;
  haus.Phase = Eingabephase::kHoehen;
  haus.Zonen[0]->Vollgeschosshoehe = haus.Vollgeschosshoehe = -2;
  haus.Zonen[0]->Kellerhoehe = 0;  // no basement: nothing to say
  m.panel->Reinitialize();
  QWidget* hinweis = m.panel->GetDlgItem(CHoehenangabenDlg::IdHinweis);
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_EQ(GetFensterText(hinweis),
            QStringLiteral("Die Vollgeschoßhöhe ist -2 m und muss zwischen 1,50 m und 10 m liegen."));
  // Left as it stands, the value is no more taken than typed.
  dialoge.Erwarte(QStringLiteral("Die Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen."));
  m.Klicke(CHoehenangabenDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 0);
  EXPECT_TRUE(m.panel->GetDlgItem(CHoehenangabenDlg::IdVollgeschosshoehe)->hasFocus());
  m.Tippe(CHoehenangabenDlg::IdVollgeschosshoehe, QStringLiteral("2,6"));
  EXPECT_FALSE(hinweis->isVisible());
  EXPECT_DOUBLE_EQ(haus.Vollgeschosshoehe, 2.6);
  EXPECT_DOUBLE_EQ(haus.Kellerhoehe, 0);
  m.Klicke(CHoehenangabenDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 1);
}

TEST(Dacheingabe, EveryHeightTakesOnlyItsRangeAndWeiterStops) {
  SkriptDialoge dialoge;
  Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
  CDach* d = GezeichnetesDach(m);
  // "beheizt" reads the heights back into the current roof.
  auto beheizt = [&m] { m.Klicke(CDacheingabeDlg::IdBeheizt); };
  auto feld = [&](const char* name, int id, std::function<double()> wert, const Wertebereiche::Feld& bereich,
                  const char* meldung) {
    return Zahlenfeldtabelle::Benannt(name, id, bereich, meldung, std::move(wert));
  };
  {
    SCOPED_TRACE("table");
    Zahlenfeldtabelle::Pruefe(
        m.panel.get(),
        {feld(
             "Dachhöhe", CDacheingabeDlg::IdDachhoehe, [d] { return d->GetDachhoehe(); },
             Wertebereiche::kFeldDachhoehe, "Die Dachhöhe muss zwischen 0 m und 30 m liegen."),
         feld(
             "Dachgeschoßhöhe", CDacheingabeDlg::IdDachgeschosshoehe, [d] { return d->GetDachgeschosshoehe(); },
             Wertebereiche::kFeldDachgeschosshoehe, "Die Dachgeschoßhöhe muss zwischen 0 m und 30 m liegen."),
         feld(
             "Mansard Dachhöhe", CDacheingabeDlg::IdMansardhoehe, [d] { return d->GetMansardhoehe(); },
             Wertebereiche::kFeldMansardhoehe, "Die Mansard-Dachhöhe muss zwischen 0 m und 30 m liegen.")},
        beheizt, [d] {
          return Zahlenfeldtabelle::Zahlen(d->GetDachhoehe(), d->GetDachgeschosshoehe(), d->GetMansardhoehe());
        });
  }
  // A negative roof height (a pitch below 0) holds up the step into 3D before its question.
  auto* dachhoehe = qobject_cast<QLineEdit*>(m.panel->GetDlgItem(CDacheingabeDlg::IdDachhoehe));
  dachhoehe->setText(QStringLiteral("-1"));
  dialoge.Erwarte(QStringLiteral("Die Dachhöhe muss zwischen 0 m und 30 m liegen."));
  m.Klicke(CEingabeassistentDlg::IdWeiter);
  EXPECT_EQ(m.r.weiter, 0);
  EXPECT_TRUE(dachhoehe->hasFocus());
  EXPECT_GE(d->GetDachhoehe(), 0);
}

TEST(Hoehenangaben, EveryHeightHasAPictureOfItsOwn) {
  Mit<CHoehenangabenDlg> m;
  m.r.haus.Dachform = Haus::kSteildachform;
  m.panel->Reinitialize();
  QWidget* bild = m.panel->GetDlgItem(CHoehenangabenDlg::IdBild);
  ASSERT_TRUE(bild);
  std::vector<std::pair<int, QImage>> bilder;
  for (int id :
       {CHoehenangabenDlg::IdHoeheUeberGrund, CHoehenangabenDlg::IdVollgeschosshoehe,
        CHoehenangabenDlg::IdVollgeschosse, CHoehenangabenDlg::IdKellerhoehe, CHoehenangabenDlg::IdDrempelhoehe,
        CHoehenangabenDlg::IdDachhoehe, CHoehenangabenDlg::IdDachgeschosshoehe}) {
    m.panel->GetDlgItem(id)->setFocus();
    QApplication::processEvents();
    const QImage b = bild->grab().toImage();
    for (const auto& [anderes, a] : bilder) EXPECT_NE(a, b) << id << " shows the picture of " << anderes;
    bilder.emplace_back(id, b);
  }
}

TEST(Hoehenangaben, ThePictureShowsTheRoofTheBuildingHas) {
  // Drawn across the roof, the picture's roof stands between 20 % and 70 % of its width, its
  // top at 5 % of its height and its eaves at 30 %.
  enum class Dachart { Keins, Sattel, Pult, Flach };
  for (const Dachart art : {Dachart::Keins, Dachart::Sattel, Dachart::Pult, Dachart::Flach}) {
    SCOPED_TRACE(static_cast<int>(art));
    Mit<CHoehenangabenDlg> m;
    Haus& haus = m.r.haus;
    haus.Dachform = art == Dachart::Flach ? Haus::kFlachdachform : Haus::kSteildachform;
    if (art == Dachart::Sattel || art == Dachart::Pult) {
      auto d = std::make_unique<CDach>(CDach::Satteldach);
      d->Ausdehnung = Punkt2D(10, 6);
      d->Dachhoehe = 4;
      d->GetPunktzahl();
      d->InitKanten();
      d->Punkte[0] = Punkt2D(2, 3);
      d->BuildDachkoerper();
      if (art == Dachart::Pult) {
        // The ridge dragged onto an edge.
        d->Punkte[4] = d->Punkte[0];
        d->Punkte[5] = d->Punkte[3];
      }
      d->SetFirstvektoren(false);
      d->BuildFlaechen2D();
      haus.Daecher.Add(std::move(d));
    }
    m.panel->Reinitialize();
    m.panel->GetDlgItem(CHoehenangabenDlg::IdVollgeschosse)->setFocus();
    QApplication::processEvents();
    const QImage b = m.panel->GetDlgItem(CHoehenangabenDlg::IdBild)->grab().toImage();
    const int w = b.width(), h = b.height();
    // Drawn near the top: in the middle, or close to either side.
    auto gezeichnet = [&](double x0, double x1) {
      for (int y = static_cast<int>(0.05 * h); y < static_cast<int>(0.1 * h); ++y) {
        for (int x = static_cast<int>(x0 * w); x <= static_cast<int>(x1 * w); ++x) {
          if (b.pixelColor(x, y) != QColor(Qt::white)) return true;
        }
      }
      return false;
    };
    const bool mitte = gezeichnet(0.43, 0.47), links = gezeichnet(0.19, 0.23), rechts = gezeichnet(0.67, 0.71);
    switch (art) {
      case Dachart::Keins:
      case Dachart::Sattel:
        EXPECT_TRUE(mitte);
        EXPECT_FALSE(links || rechts);
        break;
      case Dachart::Pult:
        EXPECT_FALSE(mitte);
        EXPECT_NE(links, rechts);
        break;
      case Dachart::Flach:
        EXPECT_FALSE(mitte || links || rechts);
        // Nothing at all above the upper storey: no knee wall, no attic.
        for (int y = 0; y < static_cast<int>(0.36 * h); ++y) {
          for (int x = 0; x < static_cast<int>(0.75 * w); ++x) {
            ASSERT_EQ(b.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
          }
        }
        break;
    }
  }
}

// A height the panel refuses: "Weiter >>" says so and stops there, before the question of the
// 3D phase; leaving the field by Tab says so at once. The text stays for the user to mend.
TEST(Dacheingabe, ARefusedHeightStopsWeiterAndTabOutOfItSaysSo) {
  SkriptDialoge dialoge;
  Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
  m.r.haus.Phase = Eingabephase::kDachumrisse;
  Quadrat(m.r.haus);
  for (const int id : {CDacheingabeDlg::IdDachhoehe, CDacheingabeDlg::IdDachgeschosshoehe}) {
    SCOPED_TRACE(id);
    auto* feld = qobject_cast<QLineEdit*>(m.panel->GetDlgItem(id));
    ASSERT_TRUE(feld && feld->isEnabled());
    const QString richtig = feld->text();
    const QString meldung = QString::fromStdString(Wertebereiche::Meldung(
        id == CDacheingabeDlg::IdDachhoehe ? Wertebereiche::kFeldDachhoehe : Wertebereiche::kFeldDachgeschosshoehe,
        BenutzerZahlenstil()));
    feld->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(feld->hasFocus());
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("abc"));
    dialoge.Erwarte(meldung);
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(feld->text(), QStringLiteral("abc"));

    dialoge.gezeigt.clear();
    dialoge.Erwarte(meldung);
    m.Klicke(CDacheingabeDlg::IdWeiter);
    EXPECT_EQ(dialoge.gezeigt.size(), 1u) << "the question of the 3D phase after a refusal";
    EXPECT_EQ(m.r.weiter, 0);
    EXPECT_EQ(m.r.haus.Phase, Eingabephase::kDachumrisse);
    dialoge.gezeigt.clear();
    feld->setText(richtig);
  }
}

// A flat roof has neither a height nor a roof space to heat: the fields are greyed while it is
// chosen or current, and given back for a pitched roof.
TEST(Dacheingabe, AFlatRoofGreysItsHeightAndHeatedRoofSpace) {
  Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
  Haus& haus = m.r.haus;
  haus.Phase = Eingabephase::kDachumrisse;
  auto* typ = qobject_cast<QComboBox*>(m.panel->GetDlgItem(CDacheingabeDlg::IdDachtyp));
  ASSERT_TRUE(typ);
  const auto aktiv = [&] {
    std::vector<bool> a;
    for (int id : {CDacheingabeDlg::IdDachhoeheLabel, CDacheingabeDlg::IdDachhoehe,
                   CDacheingabeDlg::IdDachhoeheEinheit, CDacheingabeDlg::IdBeheizt})
      a.push_back(m.panel->GetDlgItem(id)->isEnabled());
    return a;
  };
  const std::vector<bool> alle(4, true), keine(4, false);
  EXPECT_EQ(aktiv(), alle);
  typ->setCurrentIndex(0);
  emit typ->activated(0);
  EXPECT_EQ(aktiv(), keine);
  // The new roof is flat: so it stays, and the heights of the roof space still apply.
  m.Klicke(CDacheingabeDlg::IdNeuesDach);
  ASSERT_EQ(haus.Daecher.GetSize(), 1);
  EXPECT_EQ(haus.Daecher[0]->GetTyp(), CDach::Flachdach);
  EXPECT_EQ(aktiv(), keine);
  EXPECT_TRUE(m.panel->GetDlgItem(CDacheingabeDlg::IdDachgeschosshoehe)->isEnabled());
  // A gable roof selected gives them back.
  auto satteldach = std::make_unique<CDach>(CDach::Satteldach);
  CDach* sattel = satteldach.get();
  haus.Daecher.Add(std::move(satteldach));
  m.panel->SetAktDach(sattel);
  EXPECT_EQ(aktiv(), alle);
  m.panel->SetAktDach(haus.Daecher[0]);
  EXPECT_EQ(aktiv(), keine);
}

// A building without a basement is entered with a basement height of 0: the panel says so
// where it asks for the height, and takes the 0.
TEST(Hoehenangaben, ThePanelSaysHowABuildingWithoutABasementIsEntered) {
  SkriptDialoge dialoge;
  Mit<CHoehenangabenDlg> m;
  Haus& haus = m.r.haus;
  haus.Phase = Eingabephase::kHoehen;
  m.panel->Reinitialize();
  const QWidget* zeile = m.panel->GetDlgItem(CHoehenangabenDlg::IdOhneKeller);
  ASSERT_TRUE(zeile);
  EXPECT_TRUE(zeile->isVisible());
  EXPECT_TRUE(GetFensterText(zeile).contains(QStringLiteral("Kellerhöhe 0")));
  EXPECT_EQ(m.panel->GetDlgItem(CHoehenangabenDlg::IdKellerhoehe)->toolTip(), CHoehenangabenDlg::TextOhneKeller());
  m.Tippe(CHoehenangabenDlg::IdKellerhoehe, QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(haus.Zonen[0]->Kellerhoehe, 0);
  EXPECT_TRUE(dialoge.gezeigt.empty());
}

// In the side bar of an 800 pixels wide screen (232 pixels) and of a 1024 pixels wide one
// (256), every label, button and check box of the panels shows its text whole.
TEST(Grafikpanels, EveryTextStandsWholeInANarrowBar) {
  const auto pruefe = [](QWidget* panel) {
    for (const int breite : {232, 256}) {
      SCOPED_TRACE(breite);
      panel->resize(breite, 700);
      QApplication::processEvents();
      for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(panel) || w->sizePolicy().hasHeightForWidth()) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
        // A push button's hint has a least width of the style's; its text needs its own.
        const auto* knopf = qobject_cast<QPushButton*>(w);
        const int noetig =
            knopf ? knopf->fontMetrics().horizontalAdvance(knopf->text().remove(u'&')) + 8 : w->sizeHint().width();
        EXPECT_GE(w->width(), noetig) << GetFensterText(w).toStdString();
        EXPECT_LE(w->mapTo(panel, QPoint(w->width(), 0)).x(), breite) << GetFensterText(w).toStdString();
      }
    }
  };
  {
    SCOPED_TRACE("Grundriss");
    Mit<CEingabeassistentDlg> m;
    m.r.haus.Phase = Eingabephase::kGrundriss;
    pruefe(m.panel.get());
  }
  {
    SCOPED_TRACE("Dacheingabe");
    Mit<CDacheingabeDlg> m(static_cast<C2DView*>(nullptr));
    m.r.haus.Phase = Eingabephase::kDachumrisse;
    pruefe(m.panel.get());
  }
  {
    SCOPED_TRACE("Hoehenangaben");
    SkriptDialoge dialoge;
    Mit<CHoehenangabenDlg> m;
    m.r.haus.Phase = Eingabephase::kHoehen;
    m.panel->Reinitialize();
    pruefe(m.panel.get());
  }
}

// The three panels share the side bar: each phase shows its own panel, laid out and filled for
// it, and hides the one the phase before showed.
TEST(Grafikpanels, EachPanelShowsInItsOwnPhaseAndHidesInTheOthers) {
  SkriptDialoge dialoge;
  Rahmen r;
  Quadrat(r.haus);
  C2DView ansicht(nullptr, C2DEingabe::Ansichtsart::Eingabe, &r.ansicht);
  r.ansicht2D = &ansicht;
  QWidget leiste;
  leiste.resize(260, 700);
  CEingabeassistentDlg assistent(&r, &leiste);
  CDacheingabeDlg dach(nullptr, &r, &leiste);
  CHoehenangabenDlg hoehen(&r, &leiste);
  assistent.CreatePanel();
  dach.CreatePanel();
  hoehen.CreatePanel();
  // Hidden until a phase shows them, as the main window makes them.
  assistent.hide();
  dach.hide();
  hoehen.hide();
  leiste.show();
  QApplication::setActiveWindow(&leiste);

  const struct {
    int phase;
    QWidget* eigenes;
    const char* titel;
  } faelle[] = {
      {Eingabephase::kGrundriss, &assistent, "Grundrißeingabe"},
      {Eingabephase::kNordrichtung, &assistent, "Geographische Ausrichtung"},
      {Eingabephase::kHoehen, &hoehen, "Höhenangaben"},
      {Eingabephase::kDachumrisse, &dach, "Dacheingabe"},
      {Eingabephase::k3D, &assistent, "3D-Editiermodus"},
      {Eingabephase::kGaube, &assistent, "Gaubeneingabe"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.phase);
    r.haus.Phase = fall.phase;
    // Typed into the document since the panel last read it.
    r.haus.Zonen[0]->Vollgeschosse = fall.phase == Eingabephase::kHoehen ? 4 : 2;
    const bool a = assistent.ZeigePhase(fall.phase);
    const bool d = dach.ZeigePhase(fall.phase);
    const bool h = hoehen.ZeigePhase(fall.phase);
    EXPECT_EQ(a, fall.eigenes == &assistent);
    EXPECT_EQ(d, fall.eigenes == &dach);
    EXPECT_EQ(h, fall.eigenes == &hoehen);
    EXPECT_EQ(assistent.isVisible(), a);
    EXPECT_EQ(dach.isVisible(), d);
    EXPECT_EQ(hoehen.isVisible(), h);
    EXPECT_EQ(fall.eigenes->windowTitle(), QString::fromUtf8(fall.titel));
    // The heights are typed: their first field has the focus.
    if (h) {
      EXPECT_EQ(leiste.focusWidget(), hoehen.GetDlgItem(CHoehenangabenDlg::IdDachhoehe));
    }
  }
  // The heights panel read the first zone as it showed.
  EXPECT_EQ(hoehen.m_Werte.Vollgeschosse, 4);
  EXPECT_EQ(GetFensterText(hoehen.GetDlgItem(CHoehenangabenDlg::IdVollgeschosse)), QStringLiteral("4"));
  // The roof panel edits the roofs of the main window's 2D view, which reports them to it.
  EXPECT_EQ(dach.Get2DView(), &ansicht);
  EXPECT_EQ(static_cast<const Eingabeansicht&>(ansicht).DachPanel(), &dach);
}

// A field is checked when the user leaves it: not when the window loses the activation or a
// popup opens over it, and not when the user has not edited what the program put there (a
// document's impossible value says so in the window and holds up "Weiter >>" instead).
TEST(Feldverlassen, TheHeightPanelsCheckAFieldOnlyWhenTheUserLeavesItEdited) {
  struct Fall {
    const char* fenster;
    std::function<QLineEdit*()> falsch;  // the field with an impossible value the program set
    const char* text;                    // what the user types: as impossible
  };
  std::unique_ptr<Mit<CHoehenangabenDlg>> hoehen;
  std::unique_ptr<Mit<CDacheingabeDlg>> dach;
  const Fall faelle[] = {
      {"heights",
       [&] {
         hoehen = std::make_unique<Mit<CHoehenangabenDlg>>();
         Haus& haus = hoehen->r.haus;
         haus.Phase = Eingabephase::kHoehen;
         haus.Zonen[0]->Vollgeschosshoehe = haus.Vollgeschosshoehe = -2;
         hoehen->panel->Reinitialize();
         return qobject_cast<QLineEdit*>(hoehen->panel->GetDlgItem(CHoehenangabenDlg::IdVollgeschosshoehe));
       },
       "-3"},
      {"roofs",
       [&] {
         dach = std::make_unique<Mit<CDacheingabeDlg>>(static_cast<C2DView*>(nullptr));
         GezeichnetesDach(*dach);
         auto* e = qobject_cast<QLineEdit*>(dach->panel->GetDlgItem(CDacheingabeDlg::IdDachhoehe));
         e->setText(QStringLiteral("-1"));
         return e;
       },
       "-2"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.fenster);
    PruefeBeimVerlassen(fall.falsch(), QString::fromLatin1(fall.text));
  }
}

// Leaving a field checks that field alone: an impossible value the document holds in another
// field of the panel raises nothing there, and the value typed is taken.
TEST(Feldverlassen, LeavingAPanelsFieldChecksOnlyThatField) {
  struct Fall {
    const char* panel;
    std::function<QLineEdit*()> oeffne;  // the field typed into, after a stored impossible value elsewhere
    std::function<double()> genommen;    // where the value typed lands
    std::function<double()> anderer;     // the impossible value, which must stay as it was
    double falsch;
  };
  std::unique_ptr<Mit<CHoehenangabenDlg>> hoehen;
  std::unique_ptr<Mit<CDacheingabeDlg>> dach;
  CDach* d = nullptr;
  const Fall faelle[] = {
      {"heights",
       [&] {
         hoehen = std::make_unique<Mit<CHoehenangabenDlg>>();
         Haus& haus = hoehen->r.haus;
         haus.Phase = Eingabephase::kHoehen;
         haus.Zonen[0]->Kellerhoehe = haus.Kellerhoehe = -3;
         hoehen->panel->Reinitialize();
         return qobject_cast<QLineEdit*>(hoehen->panel->GetDlgItem(CHoehenangabenDlg::IdVollgeschosshoehe));
       },
       [&] { return hoehen->r.haus.Zonen[0]->Vollgeschosshoehe; },
       [&] { return hoehen->r.haus.Zonen[0]->Kellerhoehe; }, -3},
      {"roofs",
       [&] {
         dach = std::make_unique<Mit<CDacheingabeDlg>>(static_cast<C2DView*>(nullptr));
         d = GezeichnetesDach(*dach);
         // As a document holds it: shown by the panel, which reads nothing back before.
         d->SetDachgeschosshoehe(-1);
         dach->panel->VergissDach();
         dach->panel->SetAktDach(d);
         return qobject_cast<QLineEdit*>(dach->panel->GetDlgItem(CDacheingabeDlg::IdDachhoehe));
       },
       [&] { return d->GetDachhoehe(); }, [&] { return d->GetDachgeschosshoehe(); }, -1},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.panel);
    QLineEdit* e = fall.oeffne();
    ASSERT_TRUE(e && e->isEnabled());
    Zahlenfeldtabelle::Zaehler meldungen;
    e->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e->window()));
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("3,1"));
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
    EXPECT_DOUBLE_EQ(fall.genommen(), 3.1);
    EXPECT_EQ(fall.anderer(), fall.falsch);
  }
}
