#include "scenario/Schnappschuss.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/gui/Warten.h"

namespace {

// The temporary folders seen so far, by path, with the fixed name each was given in the order
// they came.
std::map<QString, QString>& Ordnernamen() {
  static std::map<QString, QString> namen;
  return namen;
}

void NenneNeueOrdner() {
  QFileInfoList neue;
  for (const QFileInfo& i :
       QDir(QDir::tempPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    // The display's and the window manager's folder (tests/fenstermanager.sh) is no part of
    // the program.
    if (i.fileName().startsWith(QStringLiteral("tmp."))) continue;
    if (!Ordnernamen().count(i.absoluteFilePath())) neue.push_back(i);
  }
  std::sort(neue.begin(), neue.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return a.birthTime() == b.birthTime() ? a.fileName() < b.fileName() : a.birthTime() < b.birthTime();
  });
  for (const QFileInfo& i : neue) {
    Ordnernamen()[i.absoluteFilePath()] = QStringLiteral("TMP/ordner%1").arg(Ordnernamen().size() + 1);
  }
}

// The tree the run was built in, which the settings and the report's variables name.
QString Baum() {
  const QString bin = QCoreApplication::applicationDirPath();
  return bin.endsWith(QStringLiteral("/build/bin")) ? bin.chopped(10) : bin;
}

QString OhneZufall(QString text) {
  for (const auto& [pfad, name] : Ordnernamen()) text.replace(pfad, name);
  // A folder made and removed within the stage.
  static const QRegularExpression fluechtig(QRegularExpression::escape(QDir::tempPath()) +
                                            QStringLiteral("/[^/ ]+-[A-Za-z0-9]{6}"));
  text.replace(fluechtig, QStringLiteral("TMP/fluechtig"));
  text.replace(QDir::tempPath(), QStringLiteral("TMP"));
  return text;
}

QByteArray OhneZufall(QByteArray inhalt) {
  for (const auto& [pfad, name] : Ordnernamen()) inhalt.replace(pfad.toUtf8(), name.toUtf8());
  return inhalt.replace(Baum().toUtf8(), "BAUM");
}

// A running program's mark: of each line the number of its parts and the host.
QByteArray Sperrform(const QByteArray& inhalt) {
  QByteArray form;
  for (const QByteArray& zeile : inhalt.split('\n')) {
    const QList<QByteArray> teile = zeile.split(' ');
    form += QByteArray::number(teile.size()) + ' ' + (teile.size() > 2 ? teile[2] : QByteArray()) + '\n';
  }
  return form;
}

void SchreibeDateien(const QString& ordner) {
  QStringList pfade;
  for (const auto& [pfad, name] : Ordnernamen()) {
    QDirIterator it(pfad, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) pfade.push_back(it.next());
  }
  std::sort(pfade.begin(), pfade.end(),
            [](const QString& a, const QString& b) { return OhneZufall(a) < OhneZufall(b); });
  QFile liste(ordner + QStringLiteral("/dateien.txt"));
  if (!liste.open(QIODevice::WriteOnly)) return;
  QTextStream zeilen(&liste);
  for (const QString& pfad : pfade) {
    const QString name = OhneZufall(pfad).mid(4);  // without "TMP/"
    QFile datei(pfad);
    QByteArray inhalt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    if (name.endsWith(QStringLiteral(".sperre"))) inhalt = Sperrform(inhalt);
    inhalt = OhneZufall(inhalt);
    zeilen << name << ' ' << inhalt.size() << '\n';
    const QString kopie = ordner + QStringLiteral("/dateien/") + name;
    QDir().mkpath(QFileInfo(kopie).absolutePath());
    QFile k(kopie);
    if (k.open(QIODevice::WriteOnly)) k.write(inhalt);
  }
}

QString Klasse(const QWidget* w) { return QString::fromUtf8(w->metaObject()->className()); }

void SchreibeFenster(const QString& ordner) {
  QList<QWidget*> fenster;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) fenster.push_back(w);
  }
  std::stable_sort(fenster.begin(), fenster.end(), [](const QWidget* a, const QWidget* b) {
    return Klasse(a) + a->windowTitle() < Klasse(b) + b->windowTitle();
  });
  QFile liste(ordner + QStringLiteral("/fenster.txt"));
  if (!liste.open(QIODevice::WriteOnly)) return;
  QTextStream zeilen(&liste);
  QDir().mkpath(ordner + QStringLiteral("/fenster"));
  // A status message that names a temporary folder: its text goes to the list with the fixed
  // name, its pixels are covered.
  QList<QRect> verdeckt;
  int nummer = 0;
  for (QWidget* w : fenster) {
    const QWidget* fokus = QApplication::focusWidget();
    zeilen << ++nummer << ' ' << Klasse(w) << " \"" << OhneZufall(w->windowTitle()) << "\" " << w->x() << ','
           << w->y() << ' ' << w->width() << 'x' << w->height()
           << (w == QApplication::activeWindow() ? " aktiv" : "");
    if (fokus && fokus->window() == w) zeilen << " fokus=" << Klasse(fokus) << '/' << fokus->objectName();
    zeilen << '\n';
    // From the display: a render of the window would send the pending resizes of its hidden
    // children, and what they do then would change the program.
    QImage bild = w->screen()->grabWindow(w->winId()).toImage();
    for (QStatusBar* leiste : w->findChildren<QStatusBar*>()) {
      if (!leiste->isVisible() || !leiste->currentMessage().contains(QDir::tempPath())) continue;
      int rechts = leiste->width();
      for (QWidget* anzeige : leiste->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (anzeige->isVisible()) rechts = std::min(rechts, anzeige->x());
      }
      const QRect meldung(leiste->mapTo(w, QPoint(0, 0)), QSize(rechts, leiste->height()));
      QPainter(&bild).fillRect(meldung, Qt::magenta);
      verdeckt.push_back(meldung.translated(w->mapToGlobal(QPoint(0, 0))));
      zeilen << "  meldung: " << OhneZufall(leiste->currentMessage()) << '\n';
    }
    bild.save(ordner + QStringLiteral("/fenster/%1-%2.png").arg(nummer, 2, 10, QLatin1Char('0')).arg(Klasse(w)));
  }
  if (QScreen* schirm = QGuiApplication::primaryScreen()) {
    QImage bild = schirm->grabWindow(0).toImage();
    QPainter maler(&bild);
    for (const QRect& r : verdeckt) maler.fillRect(r, Qt::magenta);
    maler.end();
    bild.save(ordner + QStringLiteral("/bildschirm.png"));
  }
}

}  // namespace

void Schnappschuss(const char* stufe) {
  const QString ziel = qEnvironmentVariable("ZAVI_SCHNAPPSCHUSS");
  if (ziel.isEmpty()) return;
  static int nummer = 0;
  Warte(50);
  const QString ordner =
      ziel + QStringLiteral("/%1-%2").arg(++nummer, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(stufe));
  QDir().mkpath(ordner + QStringLiteral("/dateien"));
  NenneNeueOrdner();
  SchreibeDateien(ordner);
  SchreibeFenster(ordner);
}
