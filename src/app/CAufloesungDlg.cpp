/*
 * Builds the modal notice about a screen that is too small and turns the user's answer into a
 * bool; nothing here ends the program, that is left to the caller of Frage.
 */
#include "app/CAufloesungDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"

CAufloesungDlg::CAufloesungDlg(QWidget* parent) : ZaviDialog(parent) {
  setWindowTitle(QStringLiteral("Beendet ZAVI"));
  auto* haupt = new QVBoxLayout(this);
  auto* text = new QLabel(Text(), this);
  text->setWordWrap(true);
  text->setMinimumWidth(280);
  haupt->addWidget(text);
  auto* zeile = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  SetControlId(ok, IDOK);
  ok->setDefault(true);
  zeile->addStretch();
  zeile->addWidget(ok);
  zeile->addStretch();
  haupt->addLayout(zeile);
  connect(ok, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
}

bool CAufloesungDlg::Frage(QWidget* parent, QSize bildschirm) {
  // One short side is enough: 1024 x 599 asks, while exactly 800 x 600 returns false without a
  // dialog.
  if (!ZuKlein(bildschirm)) return false;
  CAufloesungDlg dlg(parent);
  return dlg.DoModal() == IDOK;
}
