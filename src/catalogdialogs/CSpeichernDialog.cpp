/*
 * Supplies the shared steps of dialogs that write to the catalogue: buttons, the picture row,
 * failure reports and the picture choice. The templates in the class run a dialog's own steps and
 * end here when those throw, either closing the dialog or rolling back and leaving it open. A
 * picture path passes through WaehleBild and RelativerBildpfad before it reaches Bitmappfad.
 */
#include "catalogdialogs/CSpeichernDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "catalog/DatenbankFehler.h"
#include "platform/ProgrammVerzeichnis.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

CSpeichernDialog::CSpeichernDialog(QWidget* parent, DialogRahmen* rahmen) : CKatalogDialog(parent, rahmen) {}

void CSpeichernDialog::SpeichernKnoepfe(int x, int y) {
  StandardKnoepfe(x, y);
  // StandardKnoepfe has to run first, since it creates the button whose text is replaced here.
  SetFensterText(GetDlgItem(IDCANCEL), QStringLiteral("&Abbrechen"));
  HilfeKnopf(x, y + 36);
}

void CSpeichernDialog::Bildzeile(int textBreite, int x, int y, int knopfX, int knopfY) {
  Begleiter(Text(0, QStringLiteral("&Pfad für Abbildung:"), 7, y + 2, textBreite, 8),
            Eingabe(IdBitmappfad, x, y, 105, 12));
  QPushButton* durchsuchen = Knopf(IdDurchsuchen, QStringLiteral("Durchsuchen"), knopfX, knopfY, 50, 14);
  connect(durchsuchen, &QPushButton::clicked, this, [this] { OnDurchsuchen(); });
}

void CSpeichernDialog::OnDurchsuchen() {
  QString pfad;
  if (!WaehleBild(this, Dialograhmen(), pfad)) return;
  Bitmappfad = pfad;
  SetFensterText(GetDlgItem(IdBitmappfad), pfad);
}

void CSpeichernDialog::MeldeUndBeende() {
  Meldung(KatalogFehlermeldung(TextOeffnen()));
  EndDialog(IDCANCEL);
}

void CSpeichernDialog::RollbackUndMelde() {
  // The text is put together before the rollback, so that a second failure there cannot affect it.
  const QString text = KatalogFehlermeldung(TextSchreiben());
  // When BeginTrans itself failed there is no transaction to roll back.
  if (Datenbank.InTransaction()) {
    try {
      Datenbank.Rollback();
    } catch (...) {
      // The failure being reported is the one that matters; the connection ends the
      // transaction when it closes.
    }
  }
  Meldung(text);
}

std::optional<QString> CSpeichernDialog::RelativerBildpfad(const QString& datei, const QString& programmordner) {
  // Compared in lower case as the catalogue stores it; the folder must be followed by a
  // separator, so that a sibling folder whose name merely begins with it is refused.
  const QString pfad = QDir::fromNativeSeparators(datei).toLower();
  QString ordner = QDir::fromNativeSeparators(programmordner).toLower();
  while (ordner.endsWith(QLatin1Char('/')) && ordner.size() > 1) ordner.chop(1);
  if (ordner.isEmpty() || !pfad.startsWith(ordner + QLatin1Char('/'))) return std::nullopt;
  // With the folder "c:/zavi" (7 characters) and the file "c:/zavi/bilder/wand.emf", the cut at 8
  // leaves "bilder/wand.emf", stored as "bilder\wand.emf".
  QString rest = pfad.mid(ordner.size() + 1);
  if (rest.isEmpty()) return std::nullopt;
  return rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

bool CSpeichernDialog::WaehleBild(QWidget* meldungParent, const DialogRahmen* rahmen, QString& pfad) {
  const QString ordner = QString::fromStdString(GetProgrammVerzeichnis());
  for (;;) {
    const QString datei = FrageDateiOeffnen(
        nullptr, rahmen, QStringLiteral("Erweiterte Metadateien (*.emf);;Metadateien (*.wmf);;Alle Dateien (*)"));
    // On cancel pfad keeps what the caller had in it.
    if (datei.isEmpty()) return false;
    if (const auto relativ = RelativerBildpfad(datei, ordner)) {
      pfad = *relativ;
      return true;
    }
    ZeigeMeldung(meldungParent, TextBildAusserhalb());
  }
}
