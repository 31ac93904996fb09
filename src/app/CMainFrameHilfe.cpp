// The main window's help: the user guide at the section of the page or dialog the user works
// in, else at that of the input phase.
#include "app/CMainFrame.h"

#include <QApplication>

#include "app/CHilfeFenster.h"
#include "app/core/Eingabephasen.h"
#include "model/Haus.h"
#include "platform/gui/Hilfe.h"

CHilfeFenster* CMainFrame::Hilfefenster() const { return hilfe_; }

QString CMainFrame::AktuellesHilfethema() const {
  // The window in front (a page, a dialog) knows its own section.
  for (const QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow(),
                           static_cast<QWidget*>(QApplication::focusWidget())}) {
    const QString thema = Hilfethema(w);
    if (!thema.isEmpty()) return thema;
  }
  const CZAVIDoc* doc = GetActiveDocument();
  const Haus* haus = doc ? const_cast<CMainFrame*>(this)->GetHaus() : nullptr;
  return haus ? QString::fromStdString(Eingabephasen::Hilfethema(haus->Phase)) : QString();
}

void CMainFrame::OnHilfe(const QString& thema) {
  // Over a modal dialog only a window of that dialog takes input: the help asked for there
  // opens as its own and goes with it.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
    auto* fenster = new CHilfeFenster(modal);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->Zeige(thema);
    return;
  }
  if (!hilfe_) hilfe_ = new CHilfeFenster(this);
  hilfe_->Zeige(thema);
}

void CMainFrame::ZeigeHilfe(QWidget*, const QString& thema) {
  OnHilfe(thema.isEmpty() ? AktuellesHilfethema() : thema);
}
