#include "app/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"

CAboutDlg::CAboutDlg(QWidget* parent, QString versionstext)
    : ZaviDialog(parent), versionstext_(std::move(versionstext)) {
  setWindowTitle(QStringLiteral("Info über ZAVI"));
  auto* layout = new QVBoxLayout(this);
  // The box is as large as its line and its button need, with room around them; without the
  // picture of the template's top it would otherwise stand mostly empty.
  const QFontMetrics fm(font());
  layout->setContentsMargins(4 * fm.averageCharWidth(), fm.height(), 4 * fm.averageCharWidth(), fm.height());
  layout->setSpacing(fm.height());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* zeile = new QLabel(this);
  zeile->setAlignment(Qt::AlignCenter);
  // Wide enough for the title bar's caption as well.
  zeile->setMinimumWidth(std::max(fm.horizontalAdvance(versionstext_), TitelMindestbreite(this)) -
                         layout->contentsMargins().left() - layout->contentsMargins().right());
  SetControlId(zeile, kTextId);
  layout->addWidget(zeile);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  SetControlId(ok, IDOK);
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

bool CAboutDlg::OnInitDialog() {
  Text = versionstext_;
  return ZaviDialog::OnInitDialog();
}

void CAboutDlg::DoDataExchange(DatenAustausch& dx) { dx.Text(kTextId, Text); }
