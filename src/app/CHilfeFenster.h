#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The program's user guide in a window of its own: the HTML guide of the program folder,
// opened at the section of a help topic (the anchor of that name).
class CHilfeFenster : public QWidget {
  Q_OBJECT
 public:
  explicit CHilfeFenster(QWidget* parent = nullptr);
  ~CHilfeFenster() override;

  // The guide of the program folder.
  static QString Handbuch();
  static QString TextFehlt(const QString& pfad) {
    return QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(pfad);
  }

  // Shows the window at the topic's section (the beginning for an empty or unknown topic);
  // false, after saying so, when the guide is missing.
  bool Zeige(const QString& thema);

  QTextBrowser* Browser() const { return browser_; }
  QString Thema() const { return thema_; }

 private:
  QTextBrowser* browser_ = nullptr;
  QString thema_;
};
