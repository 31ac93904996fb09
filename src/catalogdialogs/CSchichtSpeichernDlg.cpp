/*
 * Takes the caller's layer values into an input form and appends them to the material catalogue.
 * OnInitDialog opens the recordset for writing and fills the fields, DoDataExchange moves values
 * both ways and checks them one by one, and OnOK checks name and conductivity together before
 * adding the row. The fields have to be read back before anything is written, because the write
 * uses the members.
 */
#include "catalogdialogs/CSchichtSpeichernDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "catalog/Katalogkategorie.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

namespace {
// Whether the field holds a number in the user's style, not nothing.
bool IstZahlText(const QWidget* feld) {
  double wert = 0;
  // The parsed number is discarded, as only the validity matters. The second test rejects a blank
  // field whatever the parser says about it.
  return ParseWindowZahl(feld, &wert) && !GetFensterText(feld).trimmed().isEmpty();
}
}  // namespace

CSchichtSpeichernDlg::CSchichtSpeichernDlg(QWidget* parent, DialogRahmen* rahmen)
    : CSpeichernDialog(parent, rahmen) {
  setWindowTitle(QStringLiteral("Schicht in Datenbank speichern"));
  SetzeGroesse(250, 150);
  Begleiter(Text(0, QStringLiteral("Na&me \n (max. 30 Zeichen):"), 7, 7, 70, 18), Eingabe(IdName, 80, 9, 105, 12));
  Begleiter(Text(0, QStringLiteral("&Lambda:"), 7, 31, 70, 8), Eingabe(IdLambda, 80, 29, 50, 12));
  Text(0, QStringLiteral("W/mK"), 134, 31, 30, 8);
  Begleiter(Text(0, QStringLiteral("µ:"), 7, 49, 70, 8), Eingabe(IdMu, 80, 47, 50, 12));
  Begleiter(Text(0, QStringLiteral("&Beschreibung:"), 7, 67, 70, 8),
            MehrzeiligeEingabe(IdLangtext, 80, 65, 105, 36));
  Bildzeile(70, 80, 107, 80, 125);
  SpeichernKnoepfe(193, 7);
  SetFensterText(GetDlgItem(Befehl::Hilfe), QStringLiteral("Hilfe"));
}

CSchichtSpeichernDlg::~CSchichtSpeichernDlg() { CloseDatenbank(); }

void CSchichtSpeichernDlg::CloseDatenbank() {
  SchliesseSet(SchichtSet);
  Datenbank.Close();
}

bool CSchichtSpeichernDlg::OnInitDialog() {
  CKatalogDialog::OnInitDialog();
  // The fields are filled from the members only if the recordset could be opened.
  if (OeffneSchreibset(SchichtSet, QStringLiteral("[LfdNr]"))) UpdateData(false);
  return true;
}

void CSchichtSpeichernDlg::DoDataExchange(DatenAustausch& dx) {
  // The exchange works on a local copy, and the member is assigned after the range check.
  double lambda = Lambda;
  // A word or nothing gets the message of a value out of range: one message names one range.
  if (dx.Speichern() && !IstZahlText(GetDlgItem(IdLambda)))
    dx.Fehler(IdLambda, QString::fromStdString(TextLambdaZuKlein()) + dx.KommaHinweis(IdLambda));
  dx.Wert(IdLambda, lambda);
  if (dx.Speichern() && !LambdaFeldZulaessig(lambda))
    dx.Fehler(IdLambda, QString::fromStdString(TextLambdaZuKlein()));
  Lambda = lambda;
  dx.Text(IdLangtext, Langtext);
  dx.MaxZeichen(IdName, Name, 30);
  dx.Text(IdBitmappfad, Bitmappfad);
  dx.Bereich(IdMu, Mu, Wertebereiche::kFeldMu);
}

void CSchichtSpeichernDlg::OnOK() {
  if (!UpdateData(true)) return;
  // This check needs the name as well, which DoDataExchange reads after the conductivity, so it
  // has to wait until the whole exchange is done.
  if (!MaterialLambdaZulaessig(Name.toStdString(), Lambda)) {
    ZeigeMeldung(this, QString::fromStdString(TextLambdaZuKlein()), Knoepfe::Ok, Symbol::Warnung);
    if (QWidget* feld = GetDlgItem(IdLambda)) feld->setFocus(Qt::OtherFocusReason);
    // The dialog stays open with the focus in the field, so the entry can be corrected.
    return;
  }
  // A failed write has been reported; the dialog closes all the same.
  Schreibe([this] {
    // The assignments belong between AddNew and Update: the first begins the new row, the second
    // stores it.
    SchichtSet->AddNew();
    // Marks the row as the user's own, the category that the measure pickers require for deletion.
    SchichtSet->Kategorie = Katalogkategorie::kBenutzer;
    SchichtSet->Name = Name;
    SchichtSet->Langtext = Langtext;
    SchichtSet->Lambda = Lambda;
    SchichtSet->Bitmappfad = Bitmappfad;
    SchichtSet->Mu = Mu;
    SchichtSet->Update();
  });
  EndDialog(IDOK);
}
