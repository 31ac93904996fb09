/*
 * Asks for a variant number in a small modal dialog and hands it back as the result of the run. OK
 * has UpdateData move the field into m_Nummer under the range set in DoDataExchange and ends with
 * that number; cancelling ends with -1.
 */
#include "renovation/CSanLoeschenDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

CSanLoeschenDlg::CSanLoeschenDlg(QWidget* parent)
    : ZaviDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Sanierungsvariante löschen"));
  auto* layout = new QGridLayout(this);
  auto* label = new QLabel(QStringLiteral("Lösche &Variante Nr.:"), this);
  auto* nummer = new QLineEdit(this);
  SetControlId(nummer, IdNummer);
  label->setBuddy(nummer);
  // Room for two digits, as the field of the template.
  nummer->setFixedWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("000")) + 12);
  auto* zeile = new QHBoxLayout;
  zeile->addStretch(1);
  zeile->addWidget(label);
  zeile->addWidget(nummer);
  zeile->addStretch(1);
  layout->addLayout(zeile, 0, 0);

  auto* knoepfe = new QHBoxLayout;
  auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
  SetControlId(abbrechen, IDCANCEL);
  // Without auto-default, Abbrechen does not take the default role from OK when it gets the focus.
  abbrechen->setAutoDefault(false);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  SetControlId(ok, IDOK);
  ok->setDefault(true);
  knoepfe->addWidget(abbrechen);
  knoepfe->addWidget(ok);
  layout->addLayout(knoepfe, 1, 0);
  // The focus goes from the field straight to OK, although Abbrechen stands to the left of it.
  setTabOrder(nummer, ok);
  setTabOrder(ok, abbrechen);

  // The title bar shows the caption whole, not cut between the frame's buttons.
  setMinimumWidth(TitelMindestbreite(this));
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CSanLoeschenDlg::DoDataExchange(DatenAustausch& dx) {
  // The upper bound is read at each exchange, so m_MaxNummer has to be set before the user
  // confirms.
  dx.Bereich(IdNummer, m_Nummer, Wertebereiche::FeldVariantennummer(m_MaxNummer));
}

void CSanLoeschenDlg::OnOK() {
  // A failed exchange leaves the dialog open for another entry.
  if (!UpdateData(true)) return;
  EndDialog(m_Nummer);
}

void CSanLoeschenDlg::OnCancel() { EndDialog(-1); }
