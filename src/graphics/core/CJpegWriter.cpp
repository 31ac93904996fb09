#include "graphics/core/CJpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

extern "C" {
#include <jpeglib.h>
}

namespace {

// The library's standard error handler ends the program; ours jumps back to the writer,
// which closes the file and reports the library's message.
struct Fehlerverwaltung {
  jpeg_error_mgr std;
  std::jmp_buf sprung;
  char text[JMSG_LENGTH_MAX];
};

extern "C" void FehlerAbbruch(j_common_ptr info) {
  auto* v = reinterpret_cast<Fehlerverwaltung*>(info->err);
  (*info->err->format_message)(info, v->text);
  std::longjmp(v->sprung, 1);
}

// Warnings (corrupt data, which a writer cannot meet) are not shown.
extern "C" void KeineAusgabe(j_common_ptr) {}

void Setze(std::string* fehler, const std::string& text) {
  if (fehler) *fehler = text;
}

enum class Ergebnis { Ok, Zeilen, Bibliothek };

// Everything between the creation and the destruction of the compression object, kept free
// of objects with destructors because a library error leaves it by a long jump.
Ergebnis Komprimiere(jpeg_compress_struct* info, Fehlerverwaltung* v, std::FILE* datei, const DibKopf* kopf,
                     std::span<const std::uint8_t> zeilen, int qualitaet, std::string* zeilenfehler) {
  if (setjmp(v->sprung) != 0) return Ergebnis::Bibliothek;
  jpeg_stdio_dest(info, datei);
  info->image_width = static_cast<JDIMENSION>(kopf->Breite);
  info->image_height = static_cast<JDIMENSION>(kopf->Hoehe);
  info->input_components = 3;
  info->in_color_space = JCS_RGB;
  jpeg_set_defaults(info);
  jpeg_set_quality(info, qualitaet, TRUE);
  jpeg_start_compress(info, TRUE);
  const JDIMENSION laenge = 3 * info->image_width;
  JSAMPARRAY puffer =
      (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE, laenge, info->image_height);
  if (!CJpegWriter::ConvertRows(kopf, zeilen, laenge, puffer, zeilenfehler)) {
    // Finishing with missing rows is itself a library error; the picture is given up.
    jpeg_abort_compress(info);
    return Ergebnis::Zeilen;
  }
  jpeg_write_scanlines(info, puffer, info->image_height);
  jpeg_finish_compress(info);
  return Ergebnis::Ok;
}

}  // namespace

std::int32_t CJpegWriter::WriteJpeg(const DibKopf* kopf, std::span<const std::uint8_t> zeilen,
                                    const std::string& pfad, int qualitaet) {
  m_geschrieben = true;
  Compress(kopf, zeilen, qualitaet, pfad, &m_fehler);
  return 0;
}

bool CJpegWriter::Compress(const DibKopf* kopf, std::span<const std::uint8_t> zeilen, int qualitaet,
                           const std::string& pfad, std::string* fehler) {
  // JPEG holds at most 65500 pixels in either direction.
  if (qualitaet < 0 || qualitaet > 100 || !kopf || pfad.empty() || kopf->Breite <= 0 || kopf->Hoehe <= 0 ||
      kopf->Breite > JPEG_MAX_DIMENSION || kopf->Hoehe > JPEG_MAX_DIMENSION) {
    Setze(fehler, "Invalid input data");
    return false;
  }
  std::string text;
  Fehlerverwaltung v{};
  jpeg_compress_struct info{};
  info.err = jpeg_std_error(&v.std);
  v.std.error_exit = FehlerAbbruch;
  v.std.output_message = KeineAusgabe;
  if (setjmp(v.sprung) != 0) {
    jpeg_destroy_compress(&info);
    Setze(fehler, v.text);
    return false;
  }
  jpeg_create_compress(&info);

  std::FILE* datei = std::fopen(pfad.c_str(), "wb");
  if (!datei) {
    jpeg_destroy_compress(&info);
    Setze(fehler, "Cannot open " + pfad);
    return false;
  }
  const Ergebnis e = Komprimiere(&info, &v, datei, kopf, zeilen, qualitaet, &text);
  const bool geschlossen = std::fclose(datei) == 0;
  jpeg_destroy_compress(&info);
  if (e == Ergebnis::Bibliothek) text = v.text;
  if (e == Ergebnis::Ok && !geschlossen) text = "Cannot write " + pfad;
  if (!text.empty()) {
    // Only a file of our own is taken away again, never a device the name may stand for.
    std::error_code ec;
    if (std::filesystem::is_regular_file(pfad, ec)) std::filesystem::remove(pfad, ec);
    Setze(fehler, text);
    return false;
  }
  Setze(fehler, "");
  return true;
}

std::uint32_t CJpegWriter::Expand555(std::uint16_t pixel) {
  auto spreize = [](std::uint32_t c) -> std::uint32_t { return c == 0 ? 0 : c == 31 ? 255 : 8 * c + 8; };
  const std::uint32_t b = spreize(pixel & 0x1F);
  const std::uint32_t g = spreize((pixel >> 5) & 0x1F);
  const std::uint32_t r = spreize((pixel >> 10) & 0x1F);
  return (r << 16) | (g << 8) | b;
}

bool CJpegWriter::ConvertRows(const DibKopf* kopf, std::span<const std::uint8_t> zeilen, std::int64_t zeilenlaenge,
                              std::uint8_t* const* ausgabe, std::string* fehler) {
  if (!kopf || zeilenlaenge <= 0 || !ausgabe || kopf->Breite <= 0 || kopf->Hoehe <= 0) {
    Setze(fehler, "Invalid input data");
    return false;
  }
  const int bits = kopf->Bitzahl;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    Setze(fehler, "Invalid bitmap bit count");
    return false;
  }
  const std::int64_t breite = kopf->Breite;
  const std::int64_t hoehe = kopf->Hoehe;
  const std::int64_t dibLaenge = kopf->GetZeilenlaenge();
  // Rows shorter than the picture or a buffer shorter than the bitmap would be read beyond.
  if (zeilenlaenge < 3 * breite || dibLaenge > std::numeric_limits<std::int64_t>::max() / hoehe ||
      static_cast<std::int64_t>(zeilen.size()) < dibLaenge * hoehe) {
    Setze(fehler, "Invalid input data");
    return false;
  }
  auto tabelle = [&](unsigned index, std::uint8_t* ziel) {
    // An index beyond the colour table is black.
    DibFarbe f;
    if (index < kopf->Farbtabelle.size()) f = kopf->Farbtabelle[index];
    ziel[0] = f.Rot;
    ziel[1] = f.Gruen;
    ziel[2] = f.Blau;
  };
  for (std::int64_t r = 0; r < hoehe; ++r) {
    const std::uint8_t* quelle = zeilen.data() + (hoehe - 1 - r) * dibLaenge;
    std::uint8_t* ziel = ausgabe[r];
    for (std::int64_t x = 0; x < breite; ++x, ziel += 3) {
      switch (bits) {
        case 1: tabelle((quelle[x / 8] >> (7 - x % 8)) & 1, ziel); break;
        case 4: tabelle((quelle[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F, ziel); break;
        case 8: tabelle(quelle[x], ziel); break;
        case 16: {
          const auto p = static_cast<std::uint16_t>(quelle[2 * x] | (quelle[2 * x + 1] << 8));
          const std::uint32_t c = Expand555(p);
          ziel[0] = static_cast<std::uint8_t>(c >> 16);
          ziel[1] = static_cast<std::uint8_t>(c >> 8);
          ziel[2] = static_cast<std::uint8_t>(c);
          break;
        }
        case 24:
          ziel[0] = quelle[3 * x + 2];
          ziel[1] = quelle[3 * x + 1];
          ziel[2] = quelle[3 * x];
          break;
        case 32:
          ziel[0] = quelle[4 * x + 2];
          ziel[1] = quelle[4 * x + 1];
          ziel[2] = quelle[4 * x];
          break;
      }
    }
  }
  Setze(fehler, "");
  return true;
}
