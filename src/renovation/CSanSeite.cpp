#include "renovation/CSanSeite.h"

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
