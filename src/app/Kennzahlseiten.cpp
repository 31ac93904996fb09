/*
 * Puts the three key-figure pages into the main window's rollup and refills them from the active
 * document. Erzeuge builds one object per main window, and Von finds it again by object name, so
 * no caller has to keep a pointer. Aktualisiere refills the pages as a whole, while the event
 * filter renews just the file name when the window title changes.
 */
#include "app/Kennzahlseiten.h"

#include <QEvent>

#include "app/CGeoKGDlg.h"
#include "app/CMainFrame.h"
#include "app/CObjektDlg.h"
#include "app/CZAVIDoc.h"
#include "model/DOptionen.h"
#include "platform/gui/Fenster.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CRollupCtrl.h"

Kennzahlseiten::Kennzahlseiten(CMainFrame& rahmen) : QObject(&rahmen), rahmen_(rahmen) {
  // Von searches for exactly this name; without it a repeated Erzeuge would build a second set of
  // pages.
  setObjectName(QStringLiteral("Kennzahlseiten"));
}

// Defined here because the unique_ptr members need the complete page classes, which the header
// only declares.
Kennzahlseiten::~Kennzahlseiten() = default;

Kennzahlseiten* Kennzahlseiten::Erzeuge(CMainFrame& rahmen, CRollupCtrl& rollup) {
  if (Kennzahlseiten* da = Von(rahmen)) return da;
  auto* s = new Kennzahlseiten(rahmen);
  s->objekt_ = std::make_unique<CObjektDlg>(&rollup);
  s->geo_ = std::make_unique<CGeoKGDlg>(&rollup);
  s->heizung_ = std::make_unique<CHeizungDlg>(&rollup);
  s->objekt_->Create(&rollup);
  s->geo_->Create(&rollup);
  s->heizung_->Create(&rollup);
  rollup.InsertPage(QStringLiteral("Objekt"), s->objekt_.get(), false);
  rollup.InsertPage(QStringLiteral("Geometrische Kenngrößen"), s->geo_.get(), false);
  rollup.InsertPage(QStringLiteral("Heizung"), s->heizung_.get(), false);
  // The file name follows the document's title, which the main window shows in its own.
  rahmen.installEventFilter(s);
  return s;
}

Kennzahlseiten* Kennzahlseiten::Von(const CMainFrame& rahmen) {
  return rahmen.findChild<Kennzahlseiten*>(QStringLiteral("Kennzahlseiten"), Qt::FindDirectChildrenOnly);
}

void Kennzahlseiten::Aktualisiere(CMainFrame& rahmen) {
  if (Kennzahlseiten* s = Von(rahmen)) s->Aktualisiere();
}

void Kennzahlseiten::Aktualisiere() {
  const CZAVIDoc* doc = rahmen_.GetActiveDocument();
  if (!doc || !doc->GetHaus()) return;
  objekt_->Update(*doc);
  geo_->Update(*doc);
  ZeigeHeizung(*heizung_, *doc->GetHaus(), 0, rahmen_.GetProgrammoptionen());
}

bool Kennzahlseiten::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &rahmen_ && event->type() == QEvent::WindowTitleChange) {
    if (const CZAVIDoc* doc = rahmen_.GetActiveDocument()) objekt_->UpdateDateiname(*doc);
  }
  // The event is only observed: the base class returns false, so the window still handles its
  // title change.
  return QObject::eventFilter(watched, event);
}

void ZeigeHeizung(CHeizungDlg& seite, const Haus& haus, int variante, const DOptionen& optionen) {
  seite.ShowVariante(haus, variante, optionen);
}
