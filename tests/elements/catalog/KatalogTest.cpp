/*
 * Drives the layer picker and the save dialog on their own, then pickers opened from the wall
 * details dialog and the heating page, and checks the values that arrive. A single-shot timer
 * queued before the button click answers a modal picker: it fires inside the picker's event loop,
 * chooses and accepts. It also leaves a mark outside, so a picker that never opened fails the
 * test. Whether a save took place is read from the database itself.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "catalog/KatalogDatenbank.h"
#include "catalogdialogs/CSchichtSpeichernDlg.h"
#include "catalogdialogs/CSchichtenDatenbankDlg.h"
#include "elements/CWandDetailsDlg.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "model/DSchicht.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"

namespace {

using S = CSchichtenDatenbankDlg;

// Every test on its own copy of the installed catalogue.
class KatalogDialoge : public ::testing::Test {
 protected:
  // The paths must be set before a dialog or the database is opened. The tests count on a fresh
  // catalogue, for instance on an empty category for the user's own materials.
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
  }
  // Static, so that timer callbacks can use it without capturing the fixture. A text that is not
  // in the list gives index -1 and fails the test, but the assertion leaves only this function and
  // the caller carries on.
  static void Waehle(QWidget* dlg, int id, const QString& text) {
    auto* c = qobject_cast<QComboBox*>(FindControl(dlg, id));
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so it
    // is emitted by hand.
    emit c->activated(i);
  }
  // Counts the user's own materials of exactly this name, which are those in category 0. The
  // result -1 means the query gave no row, so an expected 0 cannot be met by a failed query.
  int AnzahlBenutzer(const QString& name) {
    KatalogDatenbank db;
    db.Open(Katalog::Bestand);
    QSqlQuery q(db.Verbindung());
    db.Prepare(q, QStringLiteral("SELECT COUNT(*) FROM [Schicht] WHERE [Kategorie] = 0 AND [Name] = ?"));
    q.addBindValue(name);
    db.Exec(q);
    return q.next() ? q.value(0).toInt() : -1;
  }
  QTemporaryDir ordner;
};

}  // namespace

TEST_F(KatalogDialoge, PickerByCategory) {
  S dlg;
  dlg.Initialisiere();
  auto* kategorien = qobject_cast<QComboBox*>(dlg.GetDlgItem(S::IdKategorie));
  ASSERT_GT(kategorien->count(), 1);
  EXPECT_EQ(kategorien->currentText(), QStringLiteral("Abdichtungen und Folien"));
  auto* schichten = qobject_cast<QComboBox*>(dlg.GetDlgItem(S::IdSchicht));
  EXPECT_EQ(schichten->currentText(), QStringLiteral("Bitumenbahn"));
  EXPECT_EQ(GetFensterText(dlg.GetDlgItem(S::IdLambda)), QStringLiteral("0,17"));
  Waehle(&dlg, S::IdSchicht, QStringLiteral("PE-Folie 0,2 mm"));
  EXPECT_EQ(dlg.GetName(), QStringLiteral("PE-Folie 0,2 mm"));
  EXPECT_DOUBLE_EQ(dlg.GetLambda(), 0.5);
  EXPECT_DOUBLE_EQ(dlg.GetMu(), 100000.0);
  EXPECT_TRUE(dlg.GetDlgItem(IDOK)->isEnabled());

  // The user's own category is empty in a fresh catalogue.
  Waehle(&dlg, S::IdKategorie, QStringLiteral("Benutzerdefiniert"));
  // The placeholder is itself an entry, so an empty category still counts 1. What keeps the
  // placeholder from being taken as a material is the disabled OK button.
  EXPECT_EQ(schichten->count(), 1);
  EXPECT_EQ(schichten->currentText(), QStringLiteral("(keine Einträge vorhanden)"));
  EXPECT_EQ(GetFensterText(dlg.GetDlgItem(S::IdLambda)), QString());
  EXPECT_FALSE(dlg.GetDlgItem(IDOK)->isEnabled());
}

TEST_F(KatalogDialoge, SavedMaterialIsListedAsTheUsersOwn) {
  {
    SkriptDialoge skript;
    CSchichtSpeichernDlg dlg;
    dlg.Name = QStringLiteral("Kalkputz");
    dlg.Lambda = 0.7;
    dlg.Mu = 15;
    dlg.Initialisiere();
    EXPECT_EQ(GetFensterText(dlg.GetDlgItem(CSchichtSpeichernDlg::IdLambda)), QStringLiteral("0,7"));
    qobject_cast<QLineEdit*>(dlg.GetDlgItem(CSchichtSpeichernDlg::IdLambda))->setText(QStringLiteral("-1"));
    // The message has to be announced before accept, which is what triggers it.
    skript.Erwarte(QString::fromStdString(TextLambdaZuKlein()));
    dlg.accept();
    // The refused input has written nothing. The next attempt uses a different name, so the count
    // after the block belongs to that attempt alone.
    EXPECT_EQ(AnzahlBenutzer(QStringLiteral("Kalkputz")), 0);
    qobject_cast<QLineEdit*>(dlg.GetDlgItem(CSchichtSpeichernDlg::IdLambda))->setText(QStringLiteral("0,7"));
    qobject_cast<QLineEdit*>(dlg.GetDlgItem(CSchichtSpeichernDlg::IdName))
        ->setText(QStringLiteral("Kalkputz innen"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), IDOK);
  }
  EXPECT_EQ(AnzahlBenutzer(QStringLiteral("Kalkputz innen")), 1);
  S picker;
  picker.Initialisiere();
  Waehle(&picker, S::IdKategorie, QStringLiteral("Benutzerdefiniert"));
  // No layer is chosen here: switching the category already selects the saved material, its only
  // entry.
  EXPECT_EQ(picker.GetName(), QStringLiteral("Kalkputz innen"));
  EXPECT_DOUBLE_EQ(picker.GetMu(), 15.0);
}

TEST_F(KatalogDialoge, DetailsDialogTakesTheMaterialFromThePicker) {
  CWandDetailsDlg d;
  d.Eingebettet = 1;
  DSchicht s;
  s.Name = "alt";
  s.Dicke = 0.02;
  s.Lambda = 1.0;
  d.Bauteil.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  d.Bauteil.Schichtaufbau.SetSchichtAt(0, s);
  d.Initialisiere();
  // Selects the first layer row before the catalogue button is pressed; the checks below expect
  // the material in that row.
  qobject_cast<QAbstractButton*>(d.GetDlgItem(CBauteilDetailsDlg::IdRadio[0]))->click();
  bool gesehen = false;
  // Queued before the click, since the click does not return until the picker closes. If another
  // window or none is modal, gesehen stays false and the assertion after the click fails.
  QTimer::singleShot(0, [&gesehen] {
    auto* picker = qobject_cast<S*>(QApplication::activeModalWidget());
    if (!picker) return;
    gesehen = true;
    Waehle(picker, S::IdKategorie, QStringLiteral("Abdichtungen und Folien"));
    Waehle(picker, S::IdSchicht, QStringLiteral("PE-Folie 0,2 mm"));
    picker->accept();
  });
  qobject_cast<QAbstractButton*>(d.GetDlgItem(CBauteilDetailsDlg::IdAusDB))->click();
  ASSERT_TRUE(gesehen);
  EXPECT_EQ(GetFensterText(d.GetDlgItem(CBauteilDetailsDlg::IdMaterial[0])), QStringLiteral("PE-Folie 0,2 mm"));
  // The picker replaces the material but not the thickness: 0.02 m still shows as 2 cm, while the
  // conductivity goes from 1.0 to 0.5.
  EXPECT_EQ(GetFensterText(d.GetDlgItem(CBauteilDetailsDlg::IdZeileDicke[0])), QStringLiteral("2"));
  EXPECT_EQ(GetFensterText(d.GetDlgItem(CBauteilDetailsDlg::IdLambda[0])), QStringLiteral("0,5"));
}

#include "catalogdialogs/CBestandHeizkesselDlg.h"
#include "elements/CHeizungEingabeDlg.h"
#include "elements/TestRahmen.h"
#include "model/Haus.h"

TEST_F(KatalogDialoge, HeatingPageTakesTheBoilerFromThePicker) {
  TestEingabeRahmen rahmen;
  // One wall of 200 m² with a U-value of 1.0 gives the building a heat loss, from which the page
  // can derive a required output. It must be in place before Create.
  rahmen.haus.Waende.SetSize(1);
  rahmen.haus.Waende[0]->kWert = 1.0;
  rahmen.haus.Waende[0]->Flaeche = 200;
  auto seite = std::make_unique<CHeizungEingabeDlg>(nullptr, &rahmen);
  seite->Create();
  // Without this, the later comparison of the two outputs would also pass with 0 on both sides.
  ASSERT_GT(seite->ErforderlicheLeistung, 0);
  QString gewaehlt;
  QTimer::singleShot(0, [&gewaehlt] {
    auto* picker = qobject_cast<CBestandHeizkesselDlg*>(QApplication::activeModalWidget());
    if (!picker) return;
    EXPECT_EQ(picker->Brennstoff, DHeizung::kGas);
    // Read before accept, while the picker still exists. The copied name also serves as the mark
    // that the picker opened.
    gewaehlt = GetFensterText(picker->GetDlgItem(CBestandHeizkesselDlg::IdName));
    picker->accept();
  });
  qobject_cast<QAbstractButton*>(seite->GetDlgItem(CHeizungEingabeDlg::IdAusDB))->click();
  ASSERT_FALSE(gewaehlt.isEmpty());
  EXPECT_EQ(seite->Name, gewaehlt);
  EXPECT_DOUBLE_EQ(seite->Leistung, seite->ErforderlicheLeistung);
  EXPECT_TRUE(seite->GetDlgItem(CHeizungEingabeDlg::IdWeiter)->isEnabled());
}
