#include "app/core/Schreibschutz.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace {

std::string Ordner(const std::string& pfad) {
  const auto schnitt = pfad.rfind('/');
  if (schnitt == std::string::npos) return ".";
  return schnitt == 0 ? "/" : pfad.substr(0, schnitt);
}

}  // namespace

Schreibrechte Schreibrechte::Von(const std::string& pfad) {
  Schreibrechte r;
  const std::string ordner = Ordner(pfad);
  struct statvfs vfs {};
  if (::statvfs(ordner.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY) != 0) r.datentraegerNurLesen = true;
  // A missing folder is no protection: the save says so itself.
  if (::access(ordner.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    if (errno == EROFS) r.datentraegerNurLesen = true;
    r.ordnerBeschreibbar = false;
  }
  struct stat st {};
  r.dateiVorhanden = ::stat(pfad.c_str(), &st) == 0;
  if (r.dateiVorhanden) {
    // As the save itself: a file without any write permission counts as read-only even for a
    // user the system would let write it.
    if ((st.st_mode & 0222) == 0) {
      r.dateiGesperrt = true;
    } else if (::access(pfad.c_str(), W_OK) != 0) {
      if (errno == EROFS) {
        r.datentraegerNurLesen = true;
      } else {
        r.dateiGesperrt = true;
      }
    }
  }
  return r;
}

Schreibschutz Einordnen(const Schreibrechte& r) {
  if (r.datentraegerNurLesen) return Schreibschutz::Datentraeger;
  if (r.dateiVorhanden && r.dateiGesperrt) return Schreibschutz::Datei;
  if (!r.ordnerBeschreibbar) return Schreibschutz::Ordner;
  return Schreibschutz::Keiner;
}
