#include "renovation/CSanSeite.h"

#include "catalog/BenutzerMassnahmen.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Wartecursor.h"
#include "renovation/CSanEingabeDlg.h"

CSanSeite::CSanSeite(CSanEingabeDlg* editor) : ZaviDialog(nullptr), editor_(editor) {
  // A child of the editor's tab area, never a window of its own.
  setWindowFlags(Qt::Widget);
}

CSanSeite::~CSanSeite() = default;

bool CSanSeite::OnInitDialog() {
  haus_ = editor_ ? &editor_->Arbeitskopie() : nullptr;
  variante_ = editor_ ? editor_->Variante() : 0;
  return ZaviDialog::OnInitDialog();
}

DialogRahmen* CSanSeite::Dialograhmen() const { return editor_ ? editor_->Dialograhmen() : nullptr; }

void CSanSeite::OnOK() {
  if (editor_) editor_->OnOK();
}

void CSanSeite::OnCancel() {
  if (editor_) editor_->OnCancel();
}

void CSanSeite::SpeichereMassnahme(const QString& fehler, const QString& name,
                                   const std::function<QString()>& speichere) {
  if (!fehler.isEmpty()) {
    Meldung box;
    box.titel = QStringLiteral("Oops...");
    box.text = fehler;
    ZeigeMeldung(this, box);
    return;
  }
  QString gescheitert;
  {
    Wartecursor warten;
    gescheitert = speichere();
  }
  if (!gescheitert.isEmpty()) {
    ZeigeMeldung(this, gescheitert, Knoepfe::Ok, Symbol::Warnung);
    return;
  }
  // The catalogue changed behind the page: the user is told where the measure went.
  ZeigeMeldung(this, BenutzerMassnahmen::TextGespeichert(name), Knoepfe::Ok, Symbol::Information);
}
