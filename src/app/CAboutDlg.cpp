#include "app/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

CAboutDlg::CAboutDlg(QWidget* parent, QString versionstext)
    : ZaviDialog(parent), versionstext_(std::move(versionstext)) {
  setWindowTitle(QStringLiteral("Info über ZAVI"));
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  auto* zeile = new QLabel(this);
  zeile->setAlignment(Qt::AlignCenter);
  SetControlId(zeile, kTextId);
  layout->addWidget(zeile);
  layout->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  SetControlId(ok, IDOK);
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  // The template's 431 x 321 dialog units at the dialog font.
  const QFontMetrics fm(font());
  resize(431 * fm.averageCharWidth() / 4, 321 * fm.height() / 8);
}

bool CAboutDlg::OnInitDialog() {
  Text = versionstext_;
  return ZaviDialog::OnInitDialog();
}

void CAboutDlg::DoDataExchange(DatenAustausch& dx) { dx.Text(kTextId, Text); }
