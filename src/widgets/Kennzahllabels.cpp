#include "widgets/Kennzahllabels.h"

#include <algorithm>

#include <QFontMetrics>

#include "platform/gui/Fenster.h"
#include "widgets/CBaseDialog.h"
#include "widgets/CValueLabel.h"

void NeueKennzahlLabels(QWidget* seite, const KennzahlVorlage& vorlage,
                        std::initializer_list<CValueLabel**> felder) {
  std::size_t i = 0;
  for (CValueLabel** feld : felder) {
    if (i >= vorlage.labels.size()) break;
    const KennzahlLabel& label = vorlage.labels[i++];
    *feld = new CValueLabel(QString::fromUtf8(label.caption), seite);
    SetControlId(*feld, label.id);
  }
}

void PlatziereKennzahlLabels(CBaseDialog& seite, const KennzahlVorlage& vorlage) {
  // The template's dialog units are those of the font the page shows: in font mode the shared
  // panel font that the base initialisation sets.
  const QFont schrift = seite.m_Mode == 1 && CBaseDialog::s_pFont ? *CBaseDialog::s_pFont : seite.font();
  const QFontMetrics fm(schrift);
  const int bx = fm.averageCharWidth();
  // The template's lines are those of a smaller screen font; a larger font (or 120 dpi) gets
  // the height its caption and value lines need, clickable labels a row more at top and bottom.
  int niedrigste = 0;
  for (const KennzahlLabel& l : vorlage.labels) {
    niedrigste = niedrigste == 0 ? l.platz.Hoehe() : std::min(niedrigste, l.platz.Hoehe());
  }
  const int by = KennzahlZeileneinheit(niedrigste, fm.height(), vorlage.stil);
  for (const KennzahlLabel& l : vorlage.labels) {
    QWidget* w = FindControl(&seite, l.id);
    if (!w) continue;
    const Rechteck r = DialogPixel(l.platz, bx, by);
    w->setGeometry(r.left, r.top, r.Breite(), r.Hoehe());
  }
  const Rechteck groesse = DialogPixel({0, 0, vorlage.breite, vorlage.hoehe}, bx, by);
  seite.resize(groesse.Breite(), groesse.Hoehe());
}
