#include "app/CHilfeFenster.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ProgrammVerzeichnis.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

CHilfeFenster::CHilfeFenster(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("ZAVI – Hilfe"));
  auto* haupt = new QVBoxLayout(this);
  auto* leiste = new QHBoxLayout;
  auto* zurueck = new QPushButton(QStringLiteral("<< &Zurück"), this);
  auto* inhalt = new QPushButton(QStringLiteral("&Inhalt"), this);
  auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
  leiste->addWidget(zurueck);
  leiste->addWidget(inhalt);
  leiste->addStretch();
  leiste->addWidget(schliessen);
  haupt->addLayout(leiste);
  browser_ = new QTextBrowser(this);
  // The guide's own links stay inside the window; nothing is fetched from outside.
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  haupt->addWidget(browser_);
  connect(zurueck, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
  zurueck->setEnabled(false);
  connect(inhalt, &QPushButton::clicked, this, [this] { Zeige(QString()); });
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  // Escape closes the guide as it closes a dialog, wherever the focus is in it.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  esc->setContext(Qt::WindowShortcut);
  connect(esc, &QShortcut::activated, this, &QWidget::close);
  resize(640, 560);
}

CHilfeFenster::~CHilfeFenster() = default;

QString CHilfeFenster::Handbuch() {
  return QDir(QString::fromStdString(GetProgrammVerzeichnis())).filePath(QStringLiteral("Hilfe/index.html"));
}

bool CHilfeFenster::Zeige(const QString& thema) {
  const QString pfad = Handbuch();
  if (!QFileInfo::exists(pfad)) {
    ZeigeMeldung(parentWidget(), TextFehlt(QDir::toNativeSeparators(pfad)), Knoepfe::Ok, Symbol::Fehler);
    return false;
  }
  QUrl url = QUrl::fromLocalFile(pfad);
  if (!thema.isEmpty()) url.setFragment(thema);
  thema_ = thema;
  // Within the loaded guide only the section changes; the text is not read again.
  browser_->setSource(url);
  if (thema.isEmpty()) browser_->verticalScrollBar()->setValue(0);
  // It opens over the program, like its dialogs; once open it stays where the user put it.
  QWidget* ueber = isVisible() ? nullptr : DialogParent(parentWidget());
  if (ueber && ueber != this) {
    ZeigeZentriert(this, ueber->frameGeometry().center());
  } else {
    show();
  }
  raise();
  activateWindow();
  return true;
}
