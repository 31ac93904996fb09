/*
 * Drives the dialogs that store a wall, floor, ceiling or roof as a new catalogue row, by clicking
 * and typing as a user would and then reading the tables back with SQL. A test fills dlg.Bauteil
 * first and calls Initialisiere afterwards, because that call turns the element into field texts
 * and works out the U-value from the layers. OK checks the fields and then writes the construction
 * row and its layer rows as one unit. The layer sub-dialog edits the same Schichtaufbau that the
 * save dialog holds, so a test can look at dlg.Bauteil while the sub-dialog is open. Messages are
 * collected in Boxen, where the tests read them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

#include "SpeichernFixture.h"
#include "catalogdialogs/CBodenSpeichernDlg.h"
#include "catalogdialogs/CDeckeSpeichernDlg.h"
#include "catalogdialogs/CFlachdachSpeichernDlg.h"
#include "catalogdialogs/CSteildachSpeichernDlg.h"
#include "catalogdialogs/CWandSpeichernDlg.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"

using B = CBauteilSpeichernDlg;
using L = CBauteilSchichtenDlg;

namespace {

// Thickness is in metres and appears in the dialogs as centimetres: 0.015 is shown as 1,5. A
// lambda of 0 stands for an air layer in these tests, whose resistance cannot come from dividing
// thickness by conductivity.
DSchicht Schicht(const char* name, double dicke, double lambda, double mu = 0, const char* langtext = "") {
  DSchicht s;
  s.Name = name;
  s.Dicke = dicke;
  s.Lambda = lambda;
  s.Mu = mu;
  s.Langtext = langtext;
  return s;
}

// The list runs from the room outward, and index 0 ends up as [Position] 1 in the layer table.
// Clearing first keeps a shorter list from leaving old layers behind it.
void Setze(DSchichtArray& a, std::initializer_list<DSchicht> schichten) {
  a.RemoveAll();
  int i = 0;
  for (const DSchicht& s : schichten) a.SetSchichtAt(i++, s);
}

}  // namespace

class BauteilSpeichernTest : public SpeichernTest {
 protected:
  // Runs the layer sub-dialog from the save dialog; the action works on it while it is open.
  void MitSchichten(CBauteilSpeichernDlg& dlg, const std::function<void(L&)>& aktion) {
    // The sub-dialog is modal, so the click below does not return until it has closed. The timer
    // must therefore be queued before the click; it fires inside the sub-dialog's own event loop,
    // while these captured locals are still alive.
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
      auto* sub = qobject_cast<L*>(QApplication::activeModalWidget());
      if (!sub) return;
      gesehen = true;
      aktion(*sub);
      // A sub-dialog left open by the action would keep the modal loop running and hang the test.
      // One that the action closed itself keeps its own result.
      if (!sub->IstBeendet()) sub->reject();
    });
    Klick(dlg, B::IdSchichten);
    EXPECT_TRUE(gesehen);
  }
  // A new row gets the highest key plus one, so this number, read before a save, predicts the key
  // of the saved row.
  int MaxWand() { return Zahl(QStringLiteral("SELECT MAX([Wand-ID]) FROM [Wand]")); }
};

TEST_F(BauteilSpeichernTest, WallWithLayersIsStoredWithItsLayersUnderTheNextKey) {
  const int vorher = MaxWand();
  // The second pass saves again with the first row in place, so the key has to move on from vorher
  // + 1 to vorher + 2.
  for (int lauf = 1; lauf <= 2; ++lauf) {
    CWandSpeichernDlg dlg;
    dlg.Bauteil.Name = "Putz und Ziegel";
    dlg.Bauteil.Langtext = "alt";
    // If this thickness and the U-value of 9 survived, the fields would show 10 and 9 instead of
    // the values from the layers.
    dlg.Bauteil.Dicke = 0.1;
    dlg.Bauteil.kWert = 9;
    dlg.Bauteil.SchichtenBenutzen = DBauteilOpaque::kOhneSchichtaufbau;
    Setze(dlg.Bauteil.Schichtaufbau, {Schicht("Putz", 0.015, 0.87, 10, "innen"), Schicht("Hinterlüftung", 0.02, 0),
                                      Schicht("Ziegel", 0.24, 0.68, 5.5)});
    dlg.Initialisiere();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Wand in Datenbank speichern"));
    // The layers decide, not the element's own flag: R = 0.165 + 0.015/0.87 + 0.085.
    EXPECT_TRUE(qobject_cast<QCheckBox*>(FindControl(&dlg, B::IdSchichtenBenutzen))->isChecked());
    // 1.5 + 2 + 24 = 27.5 cm: the air layer and the brick outside it both count towards the
    // thickness.
    EXPECT_EQ(TextVon(dlg, B::IdDicke), QStringLiteral("27,5"));
    // The brick outside the ventilated layer adds nothing here: its 0.24/0.68 = 0.353 is absent
    // from R = 0.2672. 1/R = 3.7419 is rounded to four significant digits.
    EXPECT_EQ(TextVon(dlg, B::IdKWert), QStringLiteral("3,742"));
    EXPECT_FALSE(Aktiv(dlg, B::IdDicke));
    EXPECT_FALSE(Aktiv(dlg, B::IdKWert));
    EXPECT_TRUE(Aktiv(dlg, B::IdSchichten));
    // The years start as the widest range the checks accept. Only the first is changed below, so
    // the row must hold 1950 and 2100.
    EXPECT_EQ(TextVon(dlg, B::IdBaujahrAb), QStringLiteral("1000"));
    EXPECT_EQ(TextVon(dlg, B::IdBaujahrBis), QStringLiteral("2100"));
    Tippe(dlg, B::IdBaujahrAb, QStringLiteral("1950"));
    Tippe(dlg, B::IdLangtext, QStringLiteral("neu"));
    Klick(dlg, IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_TRUE(Boxen.gezeigt.empty());
    // The caller's element is a copy: the dialog's is unchanged.
    EXPECT_EQ(dlg.Bauteil.Schichtaufbau.GetSize(), 3);
    const int key = vorher + lauf;
    EXPECT_EQ(MaxWand(), key);
    const auto wand = Zeilen(
        QStringLiteral(
            "SELECT [Kategorie], [Name], [Langtext], [Schichtzahl], [Dicke], [kWert], [BaujahrAb], [BaujahrBis], [Bitmappfad] FROM [Wand] WHERE [Wand-ID] = ?"),
        {key});
    ASSERT_EQ(wand.size(), 1u);
    // The table holds metres again, 27,5 becoming 0.275, and the U-value in its rounded form. The
    // air layer is included in the layer count of 3.
    EXPECT_EQ(wand[0], (QVariantList{0, QStringLiteral("Putz und Ziegel"), QStringLiteral("neu"), 3, 0.275, 3.742,
                                     1950, 2100, QString()}));
    const auto schichten = Zeilen(
        QStringLiteral(
            "SELECT [Position], [Name], [Langtext], [Dicke], [Lambda], [Mu] FROM [Wandschicht] WHERE [Wand-ID] = ? ORDER BY [Position]"),
        {key});
    ASSERT_EQ(schichten.size(), 3u);
    EXPECT_EQ(schichten[0], (QVariantList{1, QStringLiteral("Putz"), QStringLiteral("innen"), 0.015, 0.87, 10.0}));
    EXPECT_EQ(schichten[1], (QVariantList{2, QStringLiteral("Hinterlüftung"), QString(), 0.02, 0.0, 0.0}));
    EXPECT_EQ(schichten[2], (QVariantList{3, QStringLiteral("Ziegel"), QString(), 0.24, 0.68, 5.5}));
  }
}

TEST_F(BauteilSpeichernTest, ElementWithoutLayersStoresTheTypedValuesAfterTheChecks) {
  const int vorher = Zahl(QStringLiteral("SELECT MAX([Boden-ID]) FROM [Boden]"));
  // Counted over the whole table, so that a layer row written under any key would show up at the
  // end.
  const int schichtenVorher = Zahl(QStringLiteral("SELECT COUNT(*) FROM [Bodenschicht]"));
  CBodenSpeichernDlg dlg;
  dlg.Bauteil.Name = "Holzbalken";
  dlg.Bauteil.Dicke = 0.3;
  dlg.Bauteil.kWert = 0.8;
  dlg.Initialisiere();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Boden in Datenbank speichern"));
  EXPECT_FALSE(qobject_cast<QCheckBox*>(FindControl(&dlg, B::IdSchichtenBenutzen))->isChecked());
  EXPECT_FALSE(Aktiv(dlg, B::IdSchichten));
  EXPECT_TRUE(Aktiv(dlg, B::IdDicke));
  EXPECT_EQ(TextVon(dlg, B::IdDicke), QStringLiteral("30"));
  EXPECT_EQ(FindControl(&dlg, B::IdBitmappfad), nullptr);

  struct Fall {
    int id;
    QString text;
    QString meldung;
  };
  // 999 and 2101 are the nearest whole numbers outside the permitted years. "1,2,3" is no number
  // at all and "-0,5" is one below the range, yet both get the same message.
  const Fall faelle[] = {
      {B::IdBaujahrAb, QStringLiteral("999"),
       QStringLiteral("Das Baujahr „von“ muss eine ganze Zahl zwischen 1000 und 2100 sein.")},
      {B::IdBaujahrBis, QStringLiteral("2101"),
       QStringLiteral("Das Baujahr „bis“ muss eine ganze Zahl zwischen 1000 und 2100 sein.")},
      {B::IdDicke, QStringLiteral("dick"), QStringLiteral("Die Dicke muss zwischen 0 cm und 500 cm liegen.")},
      {B::IdKWert, QStringLiteral("1,2,3"),
       QStringLiteral("Der U-Wert muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen.")},
      {B::IdKWert, QStringLiteral("-0,5"),
       QStringLiteral("Der U-Wert muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen.")},
  };
  // Just one field is wrong in each round. The old text goes back afterwards, since a leftover
  // error could bring up the message of an earlier round instead of the expected one.
  for (const Fall& f : faelle) {
    Boxen.gezeigt.clear();
    const QString alt = TextVon(dlg, f.id);
    Tippe(dlg, f.id, f.text);
    Klick(dlg, IDOK);
    EXPECT_FALSE(dlg.IstBeendet()) << f.text.toStdString();
    EXPECT_EQ(Boxen.Texte(), std::vector<QString>{f.meldung});
    Tippe(dlg, f.id, alt);
  }
  // None of the five refused attempts may have left a row behind.
  EXPECT_EQ(Zahl(QStringLiteral("SELECT MAX([Boden-ID]) FROM [Boden]")), vorher);
  Tippe(dlg, B::IdKWert, QStringLiteral("0,75"));
  Klick(dlg, IDOK);
  EXPECT_TRUE(dlg.IstBeendet());
  const auto boden = Zeilen(
      QStringLiteral("SELECT [Kategorie], [Schichtzahl], [Dicke], [kWert] FROM [Boden] WHERE [Boden-ID] = ?"),
      {vorher + 1});
  // The thickness put back as 30 is stored as 0.3, and the typed 0,75 replaces the element's 0.8.
  EXPECT_EQ(boden, (std::vector<QVariantList>{{0, 0, 0.3, 0.75}}));
  EXPECT_EQ(Zahl(QStringLiteral("SELECT COUNT(*) FROM [Bodenschicht]")), schichtenVorher);
}

TEST_F(BauteilSpeichernTest, ClearingTheCheckBoxKeepsTheTypedValuesYetWritesEveryLayer) {
  CDeckeSpeichernDlg dlg;
  Setze(dlg.Bauteil.Schichtaufbau, {Schicht("Beton", 0.2, 2.0), Schicht("Dämmung", 0.1, 0.04)});
  dlg.Initialisiere();
  EXPECT_EQ(TextVon(dlg, B::IdDicke), QStringLiteral("30"));
  // Unticking hands thickness and U-value over to the user and closes the way to the layers, but
  // the layers stay in the element.
  Klick(dlg, B::IdSchichtenBenutzen);
  EXPECT_TRUE(Aktiv(dlg, B::IdDicke));
  EXPECT_FALSE(Aktiv(dlg, B::IdSchichten));
  Tippe(dlg, B::IdDicke, QStringLiteral("31"));
  Tippe(dlg, B::IdKWert, QStringLiteral("0,5"));
  // Set again, the values follow the layers once more.
  Klick(dlg, B::IdSchichtenBenutzen);
  EXPECT_EQ(TextVon(dlg, B::IdDicke), QStringLiteral("30"));
  // Ticking the box has overwritten the typed values, so they must be typed again after this
  // click.
  Klick(dlg, B::IdSchichtenBenutzen);
  Tippe(dlg, B::IdDicke, QStringLiteral("31"));
  Tippe(dlg, B::IdKWert, QStringLiteral("0,5"));
  Klick(dlg, IDOK);
  const int key = Zahl(QStringLiteral("SELECT MAX([Decke-ID]) FROM [Decke]"));
  // The layers would give 0.3 and 1/(0.165 + 0.2/2.0 + 0.1/0.04) = 0.3617, so 0.31 and 0.5 can
  // only be the typed values. The layer count is still 2.
  EXPECT_EQ(
      Zeilen(QStringLiteral("SELECT [Schichtzahl], [Dicke], [kWert] FROM [Decke] WHERE [Decke-ID] = ?"), {key}),
      (std::vector<QVariantList>{{2, 0.31, 0.5}}));
  EXPECT_EQ(Zahl(QStringLiteral("SELECT COUNT(*) FROM [Deckeschicht] WHERE [Decke-ID] = ?"), {key}), 2);
}

TEST_F(BauteilSpeichernTest, FlatRoofWritesItsKindPictureAndWholeNumberFactors) {
  Dateiwahl dateien(Boxen);
  // The answer for the file dialog has to be in place before the browse button is clicked.
  dateien.antworten = {Programmordner() + QStringLiteral("/Bilder/Dach.EMF")};
  CFlachdachSpeichernDlg dlg;
  dlg.Bauteil.Warmdach = DFlachdach::kKaltdach;
  Setze(dlg.Bauteil.Schichtaufbau, {Schicht("Holz", 0.02, 0.13, 4.9), Schicht("Luftschicht", 0.05, 0)});
  dlg.Initialisiere();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Flachdach in Datenbank speichern"));
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(FindControl(&dlg, B::IdKaltdach))->isChecked());
  Tippe(dlg, B::IdName, QStringLiteral("Kaltdach Holz"));
  Klick(dlg, B::IdDurchsuchen);
  // Picking a picture must not replace the name already typed.
  EXPECT_EQ(TextVon(dlg, B::IdName), QStringLiteral("Kaltdach Holz"));
  Klick(dlg, IDOK);
  const int key = Zahl(QStringLiteral("SELECT MAX([Flachdach-ID]) FROM [Flachdach]"));
  // The picture is stored relative to the program folder, in lower case and with backslashes. A
  // cold roof is written as 0.
  EXPECT_EQ(
      Zeilen(QStringLiteral("SELECT [Name], [Warmdach], [Bitmappfad] FROM [Flachdach] WHERE [Flachdach-ID] = ?"),
             {key}),
      (std::vector<QVariantList>{{QStringLiteral("Kaltdach Holz"), 0, QStringLiteral("bilder\\dach.emf")}}));
  // The factor 4.9 is cut to 4, not rounded to 5.
  EXPECT_EQ(Zahl(QStringLiteral("SELECT [Mu] FROM [Flachdachschicht] WHERE [Flachdach-ID] = ? AND [Position] = 1"),
                 {key}),
            4);
}

TEST_F(BauteilSpeichernTest, FailedWriteRollsBackAndKeepsTheDialogOpen) {
  const int vorher = MaxWand();
  // Blocks writes to the layer table only, so the wall row goes in first and the failure comes
  // while the transaction is half done.
  SperreSchreiben(QStringLiteral("Wandschicht"));
  CWandSpeichernDlg dlg;
  Setze(dlg.Bauteil.Schichtaufbau, {Schicht("Putz", 0.015, 0.87)});
  dlg.Initialisiere();
  Klick(dlg, IDOK);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_TRUE(Boxen.gezeigt[0].text.startsWith(QStringLiteral("Database error: ")));
  EXPECT_FALSE(dlg.IstBeendet());
  // The construction row written before the failing layer went with the rollback.
  EXPECT_EQ(MaxWand(), vorher);
  Sql(Katalog::Bestand, QStringLiteral("DROP TRIGGER [sperre]"));
  // The same dialog must be able to save once the block is gone. The key is vorher + 1, so the
  // failed attempt has not used one up.
  Klick(dlg, IDOK);
  EXPECT_TRUE(dlg.IstBeendet());
  EXPECT_EQ(MaxWand(), vorher + 1);
}

TEST_F(BauteilSpeichernTest, LayerSubDialogWalksTheLayersAndTrimsEmptyOnesAtTheOuterEnd) {
  CSteildachSpeichernDlg dlg;
  Setze(dlg.Bauteil.Schichtaufbau, {Schicht("Gipskarton", 0.0125, 0.25), Schicht("Mineralwolle", 0.1, 0.04)});
  dlg.Initialisiere();
  MitSchichten(dlg, [&](L& sub) {
    EXPECT_EQ(sub.windowTitle(), QStringLiteral("Schichten im Steildachaufbau"));
    EXPECT_EQ(TextVon(sub, L::IdNummer), QStringLiteral("1"));
    EXPECT_EQ(TextVon(sub, L::IdName), QStringLiteral("Gipskarton"));
    EXPECT_EQ(TextVon(sub, L::IdDicke), QStringLiteral("1,25"));
    // The typed value reaches the element when the layer is left, which happens with the jump to
    // layer 7 below.
    Tippe(sub, L::IdLambda, QStringLiteral("0,21"));
    // Not whole numbers from 1 up: nothing changes.
    for (const char* t : {"0", "-1", "2,5", "abc", ""}) {
      Tippe(sub, L::IdNummer, QString::fromUtf8(t));
      EXPECT_EQ(TextVon(sub, L::IdName), QStringLiteral("Gipskarton")) << t;
    }
    // A number past the end extends the build-up: from 2 layers to 7, the new ones empty.
    Tippe(sub, L::IdNummer, QStringLiteral("7"));
    EXPECT_EQ(dlg.Bauteil.Schichtaufbau.GetSize(), 7);
    EXPECT_EQ(TextVon(sub, L::IdName), QString());
    EXPECT_DOUBLE_EQ(dlg.Bauteil.Schichtaufbau[0]->Lambda, 0.21);
    Klick(sub, L::IdNummerRunter);
    EXPECT_EQ(TextVon(sub, L::IdNummer), QStringLiteral("6"));
    QKeyEvent hoch(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(FindControl(&sub, L::IdNummer), &hoch);
    EXPECT_EQ(TextVon(sub, L::IdNummer), QStringLiteral("7"));
    Tippe(sub, L::IdNummer, QStringLiteral("2"));
    EXPECT_EQ(TextVon(sub, L::IdName), QStringLiteral("Mineralwolle"));
    Tippe(sub, L::IdDicke, QStringLiteral("16"));
    // OK stores the layer on display as well, so the 16 cm count without moving to another layer
    // first.
    Klick(sub, IDOK);
  });
  // Layers 3 to 7 were left empty and go; the thickness changed on close counts.
  EXPECT_EQ(dlg.Bauteil.Schichtaufbau.GetSize(), 2);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Schichtaufbau[1]->Dicke, 0.16);
  // 1.25 + 16 = 17.25 cm: the save dialog recalculates when the sub-dialog closes.
  EXPECT_EQ(TextVon(dlg, B::IdDicke), QStringLiteral("17,25"));

  // Escape leaves the layer shown as it was; an empty layer between others stays.
  MitSchichten(dlg, [&](L& sub) {
    Tippe(sub, L::IdNummer, QStringLiteral("3"));
    Tippe(sub, L::IdName, QStringLiteral("Lattung"));
    Tippe(sub, L::IdNummer, QStringLiteral("4"));
    Tippe(sub, L::IdName, QStringLiteral("verworfen"));
    sub.reject();
  });
  // Layer 3 was stored on moving to layer 4. The name typed there is dropped by reject, which
  // leaves layer 4 empty, and it is trimmed here too.
  ASSERT_EQ(dlg.Bauteil.Schichtaufbau.GetSize(), 3);
  EXPECT_EQ(dlg.Bauteil.Schichtaufbau[2]->Name, "Lattung");

  // An element without layers gets one empty layer to edit, gone again when left empty.
  CBodenSpeichernDlg leer;
  leer.Initialisiere();
  // The button for the layers is disabled until the box is ticked.
  Klick(leer, B::IdSchichtenBenutzen);
  MitSchichten(leer, [&](L& sub) {
    EXPECT_EQ(leer.Bauteil.Schichtaufbau.GetSize(), 1);
    Klick(sub, IDOK);
  });
  EXPECT_EQ(leer.Bauteil.Schichtaufbau.GetSize(), 0);
  // No layers with the box set: only the surface resistances count.
  EXPECT_EQ(TextVon(leer, B::IdDicke), QStringLiteral("0"));
  // 1/0.165 = 6.0606, shown with four significant digits.
  EXPECT_EQ(TextVon(leer, B::IdKWert), QStringLiteral("6,061"));
  EXPECT_TRUE(Boxen.gezeigt.empty());
}

TEST_F(BauteilSpeichernTest, LayerSubDialogRefusesAConductivityBelowAnyMaterial) {
  CWandSpeichernDlg dlg;
  Setze(dlg.Bauteil.Schichtaufbau, {Schicht("Putz", 0.015, 0.87), Schicht("Ziegel", 0.24, 0.81)});
  dlg.Initialisiere();
  // The message names the layer by its number as displayed, counted from 1.
  const QString meldung = QString::fromStdString(TextLambdaZuKlein(1));
  MitSchichten(dlg, [&](L& sub) {
    Tippe(sub, L::IdLambda, QStringLiteral("0"));
    // Neither another layer nor closing: the first layer stays with the typed value.
    Tippe(sub, L::IdNummer, QStringLiteral("2"));
    ASSERT_EQ(Boxen.gezeigt.size(), 1u);
    EXPECT_EQ(Boxen.gezeigt[0].text, meldung);
    EXPECT_EQ(TextVon(sub, L::IdNummer), QStringLiteral("1"));
    EXPECT_EQ(TextVon(sub, L::IdName), QStringLiteral("Putz"));
    EXPECT_EQ(TextVon(sub, L::IdLambda), QStringLiteral("0"));
    Klick(sub, IDOK);
    EXPECT_FALSE(sub.IstBeendet());
    ASSERT_EQ(Boxen.gezeigt.size(), 2u);
    EXPECT_EQ(Boxen.gezeigt[1].text, meldung);
    // The refused 0 stays in the field only; the element keeps its last accepted conductivity.
    EXPECT_DOUBLE_EQ(dlg.Bauteil.Schichtaufbau[0]->Lambda, 0.87);
    Tippe(sub, L::IdLambda, QStringLiteral("0,7"));
    Tippe(sub, L::IdNummer, QStringLiteral("2"));
    EXPECT_EQ(TextVon(sub, L::IdName), QStringLiteral("Ziegel"));
    Klick(sub, IDOK);
  });
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Schichtaufbau[0]->Lambda, 0.7);
  // The accepted 0,7 brings no third message.
  EXPECT_EQ(Boxen.gezeigt.size(), 2u);
}

// The save dialog counts an air layer as the layer build-up dialog does: walls with the
// horizontal heat flow, floors downward, ceilings and roofs upward.
template <class Dlg>
double UWertMitLuftschicht() {
  Dlg dlg;
  dlg.Bauteil.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  Setze(dlg.Bauteil.Schichtaufbau, {Schicht("Putz", 0.015, 0.87), Schicht("Luftschicht", 0.04, 0)});
  // The U-value is worked out here, so the layers must be set before this call.
  dlg.Initialisiere();
  return dlg.kWert;
}

TEST_F(BauteilSpeichernTest, AirLayersFollowTheHeatFlowOfTheKind) {
  // The direction codes are 0 for walls, 1 for ceilings and roofs and 2 for floors. The expected
  // value is rounded to four digits just as the dialog rounds it, otherwise the comparison would
  // fail on the digits cut off.
  auto erwartet = [](int richtung) {
    return RoundSignificant(1.0 / (0.165 + 0.015 / 0.87 + GetLuftschichtWiderstand(0.04, richtung)), 4);
  };
  EXPECT_DOUBLE_EQ(UWertMitLuftschicht<CWandSpeichernDlg>(), erwartet(0));
  EXPECT_DOUBLE_EQ(UWertMitLuftschicht<CBodenSpeichernDlg>(), erwartet(2));
  EXPECT_DOUBLE_EQ(UWertMitLuftschicht<CDeckeSpeichernDlg>(), erwartet(1));
  EXPECT_DOUBLE_EQ(UWertMitLuftschicht<CSteildachSpeichernDlg>(), erwartet(1));
  // If the directions gave equal resistances, the checks above would pass even with the wrong one
  // in use.
  EXPECT_NE(erwartet(0), erwartet(1));
  EXPECT_NE(erwartet(2), erwartet(1));
}
