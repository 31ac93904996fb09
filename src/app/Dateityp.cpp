#include "app/Dateityp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace Dateityp {

namespace {

// True when the file holds the text afterwards; an unchanged file is not written again.
bool Schreibe(const QString& pfad, const QByteArray& inhalt, bool* geaendert) {
  QFile alt(pfad);
  if (alt.open(QIODevice::ReadOnly) && alt.readAll() == inhalt) return true;
  alt.close();
  if (!QDir().mkpath(QFileInfo(pfad).absolutePath())) return false;
  QSaveFile f(pfad);
  if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit()) return false;
  *geaendert = true;
  return true;
}

void Aktualisiere(const char* werkzeug, const QString& ordner) {
  const QString programm = QStandardPaths::findExecutable(QString::fromLatin1(werkzeug));
  if (programm.isEmpty()) return;
  // The tool gets the folder as its one argument; no shell sees it. It runs only when a file
  // changed, and it is waited for, so that nothing writes into the folder behind the program.
  QProcess prozess;
  prozess.start(programm, {ordner});
  if (!prozess.waitForFinished(5000)) prozess.kill();
  prozess.waitForFinished(1000);
}

}  // namespace

QByteArray MimeXml() {
  return QByteArrayLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"application/x-zavi-dokument\">\n"
      "    <comment>ZAVI Dokument</comment>\n"
      "    <glob pattern=\"*.zvi\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n");
}

QString ExecArgument(const QString& programm) {
  QString s;
  for (QChar c : programm) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') s += u'\\';
    // A percent sign would start a field code.
    if (c == u'%') {
      s += QStringLiteral("%%");
      continue;
    }
    s += c;
  }
  return u'"' + s + u'"';
}

QByteArray DesktopEintrag(const QString& programm) {
  QString t;
  t += QStringLiteral("[Desktop Entry]\n");
  t += QStringLiteral("Type=Application\n");
  t += QStringLiteral("Name=ZAVI\n");
  t += QStringLiteral("Comment=Energetische Sanierung von Wohngebäuden\n");
  t += QStringLiteral("Exec=%1 %f\n").arg(ExecArgument(programm));
  t += QStringLiteral("MimeType=%1;\n").arg(QString::fromLatin1(kMimeTyp));
  t += QStringLiteral("Terminal=false\n");
  t += QStringLiteral("Categories=Office;Engineering;\n");
  return t.toUtf8();
}

bool Registriere(const QString& programm, const QString& datenordner) {
  const QString basis =
      datenordner.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : datenordner;
  if (basis.isEmpty() || programm.isEmpty()) return false;
  const QDir ordner(basis);
  bool mimeNeu = false, desktopNeu = false;
  const bool ok = Schreibe(ordner.filePath(QStringLiteral("mime/packages/zavi.xml")), MimeXml(), &mimeNeu) &&
                  Schreibe(ordner.filePath(QStringLiteral("applications/zavi.desktop")), DesktopEintrag(programm),
                           &desktopNeu);
  if (mimeNeu) Aktualisiere("update-mime-database", ordner.filePath(QStringLiteral("mime")));
  if (desktopNeu) Aktualisiere("update-desktop-database", ordner.filePath(QStringLiteral("applications")));
  return ok;
}

}  // namespace Dateityp
