/*
 * Writes device-independent bitmaps to JPEG through CJpegWriter and checks the result from
 * outside. For the round trip, Quadranten encodes a four-colour picture, the writer stores it,
 * Lies decodes it with libjpeg, and sampled pixels are compared with Soll, which also supplied the
 * colours for encoding. Tests that touch the disk share the fixture's directory, made before and
 * deleted after each one. The row conversion and the 5-5-5 expansion are checked on memory alone,
 * against values worked out by hand.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "graphics/core/CJpegWriter.h"

namespace {

namespace fs = std::filesystem;

struct Bild {
  int breite = 0;
  int hoehe = 0;
  int komponenten = 0;
  // Starts as the opposite of what the round-trip test expects, so that check passes only if Lies
  // has really filled the field.
  bool progressiv = true;
  std::vector<std::uint8_t> rgb;  // top row first
  // Three bytes per pixel are assumed: in a picture 33 wide, pixel (1, 2) starts at byte (2 * 33 +
  // 1) * 3 = 201.
  const std::uint8_t* Pixel(int x, int y) const { return &rgb[(y * breite + x) * 3]; }
};

// The libjpeg error manager has to stay the first member: the library hands back only a pointer to
// it, and LeseAbbruch casts that pointer to the whole struct to reach the jump buffer.
struct Lesefehler {
  jpeg_error_mgr std;
  std::jmp_buf sprung;
};

// libjpeg requires error_exit not to return, and its default ends the process. Jumping back into
// Lies turns a decoding error into a plain false.
extern "C" void LeseAbbruch(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Lesefehler*>(info->err)->sprung, 1);
}

// Reads a JPEG back with the library's decompressor; false for a file that is no JPEG.
bool Lies(const fs::path& pfad, Bild& bild) {
  std::FILE* f = std::fopen(pfad.c_str(), "rb");
  if (!f) return false;
  // Zeroed so that jpeg_destroy_decompress finds no memory manager to release if the error comes
  // before creation has finished.
  jpeg_decompress_struct info{};
  Lesefehler v{};
  info.err = jpeg_std_error(&v.std);
  v.std.error_exit = LeseAbbruch;
  // Set before the first library call that can fail. A jump arrives here with the value 1, and
  // this branch then releases the decompressor and the file.
  if (setjmp(v.sprung) != 0) {
    jpeg_destroy_decompress(&info);
    std::fclose(f);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  // The output sizes are settled only once jpeg_start_decompress has run, so they are not read
  // earlier.
  bild.breite = static_cast<int>(info.output_width);
  bild.hoehe = static_cast<int>(info.output_height);
  bild.komponenten = info.output_components;
  bild.progressiv = info.progressive_mode;
  bild.rgb.resize(static_cast<std::size_t>(bild.breite) * bild.hoehe * info.output_components);
  // jpeg_read_scanlines advances output_scanline itself, which both moves the target row and ends
  // the loop. All rows must be read before jpeg_finish_decompress, which otherwise raises an
  // error.
  while (info.output_scanline < info.output_height) {
    JSAMPROW zeile = bild.rgb.data() + info.output_scanline * bild.breite * info.output_components;
    jpeg_read_scanlines(&info, &zeile, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(f);
  return true;
}

class JpegWriter : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running at the same time out of each
    // other's files.
    ordner = fs::temp_directory_path() / ("zavi_jpeg_" + std::to_string(::getpid()) + "_" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }
  fs::path ordner;
};

struct Rgb {
  int r, g, b;
};

// Colour of pixel (x, y), counted from the top: four quadrants of distinct colours.
Rgb Soll(int x, int y, int w, int h) {
  // Integer halves give the extra column of an odd width to the right side: of 33 columns, 0 to 15
  // are left and 16 to 32 right.
  const bool rechts = x >= w / 2, unten = y >= h / 2;
  if (!rechts && !unten) return {255, 0, 0};
  if (rechts && !unten) return {0, 255, 0};
  if (!rechts) return {0, 0, 255};
  return {255, 255, 255};
}

// A bottom-up DIB of the quadrant picture with the given bits per pixel; for 8 bits the
// indices go through a four-colour table, for 16 bits through 5-5-5.
std::vector<std::uint8_t> Quadranten(DibKopf& kopf, int w, int h, int bits) {
  kopf.Breite = w;
  kopf.Hoehe = h;
  kopf.Bitzahl = static_cast<std::uint16_t>(bits);
  kopf.Farbtabelle.clear();
  if (bits == 8) {
    kopf.Farbtabelle.resize(256);
    // Table entries are blue first, so this one is red. The four colours sit at 7 to 10 instead of
    // 0 to 3, so an index taken for a colour or a table read from the wrong place shows up.
    kopf.Farbtabelle[7] = {0, 0, 255, 0};
    kopf.Farbtabelle[8] = {0, 255, 0, 0};
    kopf.Farbtabelle[9] = {255, 0, 0, 0};
    kopf.Farbtabelle[10] = {255, 255, 255, 0};
  }
  // Asked for only after width and bit count are set, since a DIB row length follows from both: 33
  // pixels of 8 bits take 36 bytes, three of them padding.
  const auto laenge = kopf.GetZeilenlaenge();
  // Padding bytes are filled with a colour no pixel has, so a misread shows.
  std::vector<std::uint8_t> z(static_cast<std::size_t>(laenge * h), 0x80);
  for (int y = 0; y < h; ++y) {
    // Picture row 0 goes to the end of the buffer: with h = 18 it becomes stored row 17.
    std::uint8_t* zeile = z.data() + (h - 1 - y) * laenge;
    for (int x = 0; x < w; ++x) {
      const Rgb c = Soll(x, y, w, h);
      switch (bits) {
        // White is the only colour with both red and green, so it is tested first; blue is what
        // remains.
        case 8: zeile[x] = c.r && c.g ? 10 : c.r ? 7 : c.g ? 8 : 9; break;
        case 16: {
          // Full intensity 255 becomes 31, so red is 31 << 10 = 0x7C00, stored low byte first as
          // 0x00, 0x7C.
          const int v = ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3);
          zeile[2 * x] = static_cast<std::uint8_t>(v & 0xFF);
          zeile[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
          break;
        }
        // Serves 24 and 32 bits. With 32, the fourth byte of each pixel keeps the 0x80 filling and
        // must not affect the colour.
        default: {
          const int n = bits / 8;
          zeile[n * x] = static_cast<std::uint8_t>(c.b);
          zeile[n * x + 1] = static_cast<std::uint8_t>(c.g);
          zeile[n * x + 2] = static_cast<std::uint8_t>(c.r);
          break;
        }
      }
    }
  }
  return z;
}

}  // namespace

// Odd widths make the rows of 8, 16 and 24 bits padded; 16 bits of even width 34 pads too.
TEST_F(JpegWriter, SchreibtBildUndFarbenJederBitzahl) {
  const struct {
    int bits, w, h;
  } faelle[] = {{8, 33, 18}, {16, 34, 20}, {16, 33, 20}, {24, 35, 22}, {32, 32, 16}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.bits << " bits, " << f.w << " x " << f.h);
    DibKopf kopf;
    const auto zeilen = Quadranten(kopf, f.w, f.h, f.bits);
    const fs::path pfad = ordner / ("bild" + std::to_string(f.bits) + ".jpg");
    CJpegWriter writer;
    // The return value is 0 on failure as well, so success is shown by the flag and the empty
    // error text.
    EXPECT_EQ(writer.WriteJpeg(&kopf, zeilen, pfad.string(), 100), 0);
    EXPECT_TRUE(writer.IsGeschrieben());
    EXPECT_EQ(writer.GetFehlertext(), "");
    Bild bild;
    // Stops the test here on failure, because the pixel checks below would index an empty buffer.
    ASSERT_TRUE(Lies(pfad, bild));
    EXPECT_EQ(bild.breite, f.w);
    EXPECT_EQ(bild.hoehe, f.h);
    EXPECT_EQ(bild.komponenten, 3);
    EXPECT_FALSE(bild.progressiv);
    // Away from the quadrant borders the colours survive quality 100 almost unchanged.
    for (int y : {1, f.h / 4, f.h / 2 + 3, f.h - 2}) {
      // Two samples fall on each side of the middle in both directions, so all four quadrants are
      // covered. For 33 x 18 these are columns 1, 8, 19, 31 and rows 1, 4, 12, 16.
      for (int x : {1, f.w / 4, f.w / 2 + 3, f.w - 2}) {
        const Rgb s = Soll(x, y, f.w, f.h);
        const std::uint8_t* p = bild.Pixel(x, y);
        EXPECT_NEAR(p[0], s.r, 12) << x << "," << y;
        EXPECT_NEAR(p[1], s.g, 12) << x << "," << y;
        EXPECT_NEAR(p[2], s.b, 12) << x << "," << y;
      }
    }
  }
}

TEST_F(JpegWriter, GeringeQualitaetGibtKleinereDatei) {
  DibKopf kopf;
  // 64 pixels of three bytes make 192 bytes, already a multiple of four, so the rows need no
  // padding.
  std::vector<std::uint8_t> z(static_cast<std::size_t>(64 * 3 * 64));
  kopf.Breite = 64;
  kopf.Hoehe = 64;
  // Neighbouring bytes differ strongly (0, 37, 74, ...), which gives the high quality detail to
  // spend bytes on; a flat picture would hardly separate the two sizes.
  for (std::size_t i = 0; i < z.size(); ++i) z[i] = static_cast<std::uint8_t>((i * 37) ^ (i >> 5));
  const fs::path hoch = ordner / "hoch.jpg", tief = ordner / "tief.jpg";
  ASSERT_TRUE(CJpegWriter::Compress(&kopf, z, 100, hoch.string()));
  // 0 and 100 are the accepted ends of the quality range; -1 and 101 are refused in the next test.
  ASSERT_TRUE(CJpegWriter::Compress(&kopf, z, 0, tief.string()));
  EXPECT_LT(fs::file_size(tief), fs::file_size(hoch));
}

TEST_F(JpegWriter, FehlerhafteEingabenSchreibenNichts) {
  DibKopf gut;
  const auto zeilen = Quadranten(gut, 8, 8, 24);
  const std::string pfad = (ordner / "x.jpg").string();
  DibKopf bits12 = gut;
  bits12.Bitzahl = 12;
  DibKopf leer = gut;
  leer.Hoehe = 0;
  DibKopf topDown = gut;
  topDown.Hoehe = -8;
  // One byte short of the 8 * 24 = 192 the picture needs, the smallest shortage there can be.
  const std::vector<std::uint8_t> kurz(zeilen.begin(), zeilen.end() - 1);
  const struct {
    const char* name;
    const DibKopf* kopf;
    // Only a view: zeilen and kurz must outlive the table.
    std::span<const std::uint8_t> z;
    int qualitaet;
    std::string pfad;
    const char* fehler;
  } faelle[] = {
      {"ohne Kopf", nullptr, zeilen, 100, pfad, "Invalid input data"},
      {"Qualitaet 101", &gut, zeilen, 101, pfad, "Invalid input data"},
      {"Qualitaet -1", &gut, zeilen, -1, pfad, "Invalid input data"},
      {"leerer Pfad", &gut, zeilen, 100, "", "Invalid input data"},
      {"Hoehe 0", &leer, zeilen, 100, pfad, "Invalid input data"},
      {"negative Hoehe", &topDown, zeilen, 100, pfad, "Invalid input data"},
      {"12 Bits", &bits12, zeilen, 100, pfad, "Invalid bitmap bit count"},
      {"zu kurze Zeilen", &gut, kurz, 100, pfad, "Invalid input data"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Preset so that a refusal which leaves the text untouched fails the comparison.
    std::string fehler = "vorher";
    EXPECT_FALSE(CJpegWriter::Compress(f.kopf, f.z, f.qualitaet, f.pfad, &fehler));
    EXPECT_EQ(fehler, f.fehler);
    // A picture that could not be written completely leaves no file behind.
    EXPECT_FALSE(fs::exists(pfad));
  }
  std::string fehler;
  // The directory "fehlt" is never created, so valid input gets as far as opening the file and
  // fails there.
  const std::string ordnerpfad = (ordner / "fehlt" / "x.jpg").string();
  EXPECT_FALSE(CJpegWriter::Compress(&gut, zeilen, 100, ordnerpfad, &fehler));
  EXPECT_EQ(fehler, "Cannot open " + ordnerpfad);
  // The writer keeps the reason and still returns 0.
  CJpegWriter writer;
  EXPECT_EQ(writer.WriteJpeg(&bits12, zeilen, pfad, 100), 0);
  EXPECT_EQ(writer.GetFehlertext(), "Invalid bitmap bit count");
}

TEST(JpegWriterZeilen, Expand555SpreiztJedeKomponente) {
  const struct {
    int c;
    std::uint32_t v;
  } faelle[] = {{0, 0}, {1, 16}, {15, 128}, {30, 248}, {31, 255}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.c);
    EXPECT_EQ(CJpegWriter::Expand555(static_cast<std::uint16_t>(f.c)), f.v);
    EXPECT_EQ(CJpegWriter::Expand555(static_cast<std::uint16_t>(f.c << 5)), f.v << 8);
    // The highest five bits land in bits 16 to 23: c = 1 is passed as 0x0400 and must come back as
    // 0x100000. Testing one component at a time also shows any spill into its neighbours.
    EXPECT_EQ(CJpegWriter::Expand555(static_cast<std::uint16_t>(f.c << 10)), f.v << 16);
  }
  // The top bit of a 5-5-5 pixel is unused.
  EXPECT_EQ(CJpegWriter::Expand555(0x8000), 0u);
}

// One and four bits per pixel go through the colour table, the leftmost pixel in the
// highest bits of its byte.
TEST(JpegWriterZeilen, WenigeBitsNehmenDieFarbtabelle) {
  DibKopf kopf;
  kopf.Breite = 3;
  kopf.Hoehe = 2;
  kopf.Farbtabelle = {{0, 0, 0, 0}, {10, 20, 30, 0}, {1, 2, 3, 0}};
  std::uint8_t aus[2][9] = {};
  // Output rows run from the top, so the second stored row of the bottom-up input lands in aus[0].
  std::uint8_t* zeilen[2] = {aus[0], aus[1]};
  kopf.Bitzahl = 1;
  // Bottom row 1,0,1; top row 0,1,1.
  const std::vector<std::uint8_t> eins = {0xA0, 0, 0, 0, 0x60, 0, 0, 0};
  ASSERT_TRUE(CJpegWriter::ConvertRows(&kopf, eins, 9, zeilen));
  // Indices 0, 1, 1 from 0x60; entry 1 is stored as 10, 20, 30 and comes out red first as 30, 20,
  // 10.
  const std::uint8_t obenEins[9] = {0, 0, 0, 30, 20, 10, 30, 20, 10};
  const std::uint8_t untenEins[9] = {30, 20, 10, 0, 0, 0, 30, 20, 10};
  EXPECT_EQ(std::vector<std::uint8_t>(aus[0], aus[0] + 9), std::vector<std::uint8_t>(obenEins, obenEins + 9));
  EXPECT_EQ(std::vector<std::uint8_t>(aus[1], aus[1] + 9), std::vector<std::uint8_t>(untenEins, untenEins + 9));
  kopf.Bitzahl = 4;
  // Bottom row 2,1,0; top row 1,2,(index 9 beyond the table: black).
  const std::vector<std::uint8_t> vier = {0x21, 0x00, 0, 0, 0x12, 0x90, 0, 0};
  // The output still holds the one-bit result, so the black for index 9 must really be written:
  // those three bytes were 30, 20, 10 before.
  ASSERT_TRUE(CJpegWriter::ConvertRows(&kopf, vier, 9, zeilen));
  const std::uint8_t obenVier[9] = {30, 20, 10, 3, 2, 1, 0, 0, 0};
  const std::uint8_t untenVier[9] = {3, 2, 1, 30, 20, 10, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(aus[0], aus[0] + 9), std::vector<std::uint8_t>(obenVier, obenVier + 9));
  EXPECT_EQ(std::vector<std::uint8_t>(aus[1], aus[1] + 9), std::vector<std::uint8_t>(untenVier, untenVier + 9));
  std::string fehler;
  EXPECT_FALSE(CJpegWriter::ConvertRows(&kopf, vier, 0, zeilen, &fehler));
  EXPECT_EQ(fehler, "Invalid input data");
  // Three pixels need 9 output bytes, so 8 is the largest row size that has to be refused.
  EXPECT_FALSE(CJpegWriter::ConvertRows(&kopf, vier, 8, zeilen, &fehler));
  EXPECT_EQ(fehler, "Invalid input data");
}
