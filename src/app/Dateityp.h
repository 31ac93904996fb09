#pragma once

#include <QString>

// The file type of project documents on the desktop: a MIME type for ".zvi" and a desktop
// entry that opens such files with this program, both in the user's XDG data folder. Written
// at every start (the program may have moved); a file already right is left as it is.
namespace Dateityp {

inline constexpr const char* kMimeTyp = "application/x-zavi-dokument";

// The texts of both files for the program file at that path.
QByteArray MimeXml();
QByteArray DesktopEintrag(const QString& programm);
// The program path quoted for the Exec= line as desktop entries require.
QString ExecArgument(const QString& programm);

// Writes both files below the data folder (empty: the user's); false when one could not be
// written. The desktop's caches are refreshed when their tools exist.
bool Registriere(const QString& programm, const QString& datenordner = {});

}  // namespace Dateityp
