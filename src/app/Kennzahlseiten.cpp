#include "app/Kennzahlseiten.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>

#include "app/CGeoKGDlg.h"
#include "widgets/CHeizungDlg.h"
#include "app/CMainFrame.h"
#include "app/CObjektDlg.h"
#include "widgets/CRollupCtrl.h"
#include "widgets/CValueLabel.h"
#include "app/CZAVIDoc.h"
#include "platform/gui/Fenster.h"

Kennzahlseiten::Kennzahlseiten(CMainFrame& rahmen) : QObject(&rahmen), rahmen_(rahmen) {
  setObjectName(QStringLiteral("Kennzahlseiten"));
}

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
  return rahmen.findChild<Kennzahlseiten*>(QStringLiteral("Kennzahlseiten"),
                                           Qt::FindDirectChildrenOnly);
}

void Kennzahlseiten::Aktualisiere(CMainFrame& rahmen) {
  if (Kennzahlseiten* s = Von(rahmen)) s->Aktualisiere();
}

void Kennzahlseiten::Aktualisiere() {
  const CZAVIDoc* doc = rahmen_.GetActiveDocument();
  if (!doc || !doc->GetHaus()) return;
  objekt_->Update(*doc);
  geo_->Update(*doc);
  heizung_->Update(*doc);
}

bool Kennzahlseiten::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &rahmen_ && event->type() == QEvent::WindowTitleChange) {
    if (const CZAVIDoc* doc = rahmen_.GetActiveDocument()) objekt_->UpdateDateiname(*doc);
  }
  return QObject::eventFilter(watched, event);
}

CValueLabel* NeuesKennzahlLabel(QWidget* seite, const KennzahlLabel& label) {
  auto* l = new CValueLabel(QString::fromUtf8(label.caption), seite);
  SetControlId(l, label.id);
  return l;
}

void PlatziereKennzahlLabels(CBaseDialog& seite, const KennzahlVorlage& vorlage) {
  // The template's dialog units are those of the font the page shows: in font mode the shared
  // panel font that the base initialisation sets.
  const QFont schrift =
      seite.m_Mode == 1 && CBaseDialog::s_pFont ? *CBaseDialog::s_pFont : seite.font();
  const QFontMetrics fm(schrift);
  const int bx = fm.averageCharWidth();
  // The template's lines are those of a smaller screen font; a larger font (or 120 dpi) gets
  // the height its caption and value lines need.
  int niedrigste = 0;
  for (const KennzahlLabel& l : vorlage.labels) {
    niedrigste = niedrigste == 0 ? l.platz.Hoehe() : std::min(niedrigste, l.platz.Hoehe());
  }
  const int by = KennzahlZeileneinheit(niedrigste, fm.height());
  for (const KennzahlLabel& l : vorlage.labels) {
    QWidget* w = FindControl(&seite, l.id);
    if (!w) continue;
    const Rechteck r = DialogPixel(l.platz, bx, by);
    w->setGeometry(r.left, r.top, r.Breite(), r.Hoehe());
  }
  const Rechteck groesse = DialogPixel({0, 0, vorlage.breite, vorlage.hoehe}, bx, by);
  seite.resize(groesse.Breite(), groesse.Hoehe());
}
