#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QWidget>

#include "platform/gui/DialogRahmen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"

// The rows the panels of the graphical input share.
namespace Panelzeilen {

// "&Hilfe", "<< Zurück" and "Weiter >>" in a row, with their ids. "&Hilfe" opens the guide
// through rahmen (null: no help) at the panel's section (that of the input phase when the
// panel names none); the panel connects the other two.
inline QHBoxLayout* Schrittknoepfe(QWidget* panel, DialogRahmen* rahmen, int hilfe, int zurueck, int weiter) {
  auto* zeile = new QHBoxLayout;
  const std::pair<int, const char*> knoepfe[] = {{hilfe, "&Hilfe"}, {zurueck, "<< Zurück"}, {weiter, "Weiter >>"}};
  for (const auto& [id, text] : knoepfe) {
    auto* k = new QPushButton(QString::fromUtf8(text), panel);
    SetControlId(k, id);
    k->setAutoDefault(false);
    // In a narrow side bar each button keeps room for its text; "&Hilfe" gives up more.
    const QStyle* stil = k->style();
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(k->text().remove(u'&')) +
                       stil->pixelMetric(QStyle::PM_ButtonMargin, nullptr, k) +
                       2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, k));
    zeile->addWidget(k);
    if (id == hilfe)
      QObject::connect(k, &QPushButton::clicked, panel, [panel, rahmen] {
        if (rahmen) rahmen->ZeigeHilfe(panel, Hilfethema(panel));
      });
  }
  return zeile;
}

// Label, edit and (for a unit id other than 0) the unit "m" in row r of the grid.
inline QLineEdit* Hoehenzeile(QWidget* panel, QGridLayout* g, int r, int label, int edit, int einheit,
                              const QString& text) {
  auto* l = new QLabel(text, panel);
  SetControlId(l, label);
  auto* e = new QLineEdit(panel);
  SetControlId(e, edit);
  l->setBuddy(e);
  g->addWidget(l, r, 0);
  g->addWidget(e, r, 1);
  if (einheit != 0) {
    auto* m = new QLabel(QStringLiteral("m"), panel);
    SetControlId(m, einheit);
    g->addWidget(m, r, 2);
  }
  return e;
}

}  // namespace Panelzeilen
