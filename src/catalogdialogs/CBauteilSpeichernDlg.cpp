/*
 * Lets the user complete an element's construction and writes it to the catalogue as a new entry.
 * OnInitDialog opens the sets and copies the element into the members; from then on DoDataExchange
 * carries values between members and fields, and OnOK passes them to the kind's SchreibeZeilen.
 * SchichtenBenutzen is the state that steers the rest: it decides whether thickness and U-value
 * are typed or computed, which fields are enabled and which range checks apply. The layers
 * themselves are edited in the dialog's own element record, not in members.
 */
#include "catalogdialogs/CBauteilSpeichernDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calc/UWert.h"
#include "model/DBauteilOpaque.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

CBauteilSpeichernDlg::CBauteilSpeichernDlg(const QString& titel, bool mitBild, bool mitDachart, QWidget* parent,
                                           DialogRahmen* rahmen)
    : CSpeichernDialog(parent, rahmen), mitBild_(mitBild), mitDachart_(mitDachart) {
  setWindowTitle(titel);
  // y runs down the rows, so optional rows push the later ones along. The height is therefore set
  // last: 137 without extras, 153 with the picture row, 167 with roof kind and picture.
  int y = 7;
  Begleiter(Text(0, QStringLiteral("Na&me \n(max. 30 Zeichen):"), 7, y, 80, 18),
            Eingabe(IdName, 90, y + 2, 105, 12));
  y += 22;
  QCheckBox* schichten =
      Kontrollkaestchen(IdSchichtenBenutzen, QStringLiteral("S&chichtaufbau benutzen"), 7, y, 100, 10);
  QPushButton* schichtenKnopf = Knopf(IdSchichten, QStringLiteral("&Schichten..."), 145, y - 2, 50, 14);
  y += 16;
  Begleiter(Text(0, QStringLiteral("&Dicke:"), 7, y + 2, 80, 8), Eingabe(IdDicke, 90, y, 50, 12));
  Text(0, QStringLiteral("cm"), 144, y + 2, 30, 8);
  y += 16;
  Begleiter(Text(0, QStringLiteral("&U-Wert:"), 7, y + 2, 80, 8), Eingabe(IdKWert, 90, y, 50, 12));
  Text(0, QStringLiteral("W/m²K"), 144, y + 2, 30, 8);
  y += 16;
  Begleiter(Text(0, QStringLiteral("&gebräuchlich von: "), 7, y + 2, 80, 8), Eingabe(IdBaujahrAb, 90, y, 30, 12));
  Begleiter(Text(0, QStringLiteral("b&is:"), 126, y + 2, 15, 8), Eingabe(IdBaujahrBis, 144, y, 30, 12));
  y += 16;
  if (mitDachart_) {
    Optionsfeld(IdWarmdach, QStringLiteral("&Warmdach"), 90, y, 50, 10);
    Optionsfeld(IdKaltdach, QStringLiteral("Kaltdach"), 144, y, 50, 10);
    y += 14;
  }
  Begleiter(Text(0, QStringLiteral("&Beschreibung:"), 7, y + 2, 80, 8),
            MehrzeiligeEingabe(IdLangtext, 90, y, 105, 36));
  y += 40;
  if (mitBild_) {
    Bildzeile(80, 90, y, 203, y - 1);
    y += 16;
  }
  SpeichernKnoepfe(203, 7);
  SetzeGroesse(260, y + 4);
  connect(schichten, &QCheckBox::clicked, this, [this] { OnSchichtenBenutzen(); });
  connect(schichtenKnopf, &QPushButton::clicked, this, [this] { OnSchichten(); });
}

bool CBauteilSpeichernDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  // If the catalogue cannot be opened, initialisation ends here, before any value of the element
  // is loaded.
  if (!Oeffne([this] {
        OeffneKatalog(Katalog::Bestand);
        OeffneSets();
      }))
    return true;
  const DBauteilOpaque& e = Element();
  // Metres in the element, centimetres in the field: 0.3 becomes 30. Saving multiplies by 0.01
  // again.
  Dicke = e.Dicke * 100.0;
  kWert = e.kWert;
  Langtext = QString::fromStdString(e.Langtext);
  Name = QString::fromStdString(e.Name);
  StarteZusatz();
  // The check box follows the layers the element has, not the element's own flag.
  SchichtenBenutzen = e.Schichtaufbau.GetSize() > 0 ? 1 : 0;
  AktiviereFelder();
  // Has to run before the fields are filled, so that an element with layers shows the computed
  // figures and not its stored ones.
  ComputeUWert();
  UpdateData(false);
  return true;
}

void CBauteilSpeichernDlg::DoDataExchange(DatenAustausch& dx) {
  dx.MaxZeichen(IdName, Name, 30);
  dx.Text(IdLangtext, Langtext);
  // Must come before the branch below, which chooses the checks by the state just read from the
  // box.
  dx.Check(IdSchichtenBenutzen, SchichtenBenutzen);
  if (SchichtenBenutzen) {
    // Computed from the layers.
    dx.Wert(IdDicke, Dicke);
    dx.Wert(IdKWert, kWert);
  } else {
    // Range limits apply to typed values only; a thickness or U-value that follows from the layers
    // is taken as computed.
    dx.Bereich(IdDicke, Dicke, Wertebereiche::kFeldDicke);
    dx.Bereich(IdKWert, kWert, Wertebereiche::kFeldUWert);
  }
  dx.Bereich(IdBaujahrAb, BaujahrAb, Wertebereiche::kFeldBaujahrAb);
  dx.Bereich(IdBaujahrBis, BaujahrBis, Wertebereiche::kFeldBaujahrBis);
  if (mitDachart_) dx.Radio(IdWarmdach, Dachart);
  if (mitBild_) dx.Text(IdBitmappfad, Bitmappfad);
}

void CBauteilSpeichernDlg::AktiviereFelder() {
  Aktiviere(IdSchichten, SchichtenBenutzen != 0);
  Aktiviere(IdDicke, SchichtenBenutzen == 0);
  Aktiviere(IdKWert, SchichtenBenutzen == 0);
}

// Leaves typed values alone when layers are not used. The leading :: is needed because this method
// hides the free function of the same name.
void CBauteilSpeichernDlg::ComputeUWert() {
  if (!SchichtenBenutzen) return;
  // Air layers by the kind's heat flow, as the layer build-up dialog and the catalogue's
  // values have them.
  const UWertErgebnis u = ::ComputeUWert(Element().Schichtaufbau, Waermestrom());
  Dicke = u.Dicke * 100.0;
  kWert = u.kWert;
}

void CBauteilSpeichernDlg::OnSchichtenBenutzen() {
  UpdateData(true);
  // The click's state counts even when another field failed its check.
  SchichtenBenutzen = qobject_cast<QCheckBox*>(GetDlgItem(IdSchichtenBenutzen))->isChecked() ? 1 : 0;
  AktiviereFelder();
  // Ticking the box without any layers keeps the typed figures until layers are entered. Unticking
  // keeps the computed ones as a starting point for typing.
  if (SchichtenBenutzen && Element().Schichtaufbau.GetSize() > 0) {
    ComputeUWert();
    UpdateData(false);
  }
}

void CBauteilSpeichernDlg::OnSchichten() {
  // Brings the typed entries into the members first; otherwise the refresh at the end would
  // overwrite them with older values.
  if (!UpdateData(true)) return;
  DSchichtArray& schichten = Element().Schichtaufbau;
  // The layer dialog starts at layer 1 and can store only into a layer that exists.
  if (schichten.GetSize() == 0) schichten.SetSize(1);
  LaufeSchichtenDlg();
  // Empty layers left at the outer end go; empty ones between others stay.
  while (schichten.GetSize() > 0) {
    const DSchicht* letzte = schichten.GetAt(schichten.GetSize() - 1);
    if (letzte && !letzte->IsEmpty()) break;
    schichten.SetSize(schichten.GetSize() - 1);
  }
  ComputeUWert();
  UpdateData(false);
}

void CBauteilSpeichernDlg::OnOK() {
  if (!UpdateData(true)) return;
  // A failed write has been reported; the dialog stays open for a correction or a cancel.
  if (Schreibe([this] { SchreibeZeilen(); })) EndDialog(IDOK);
}
