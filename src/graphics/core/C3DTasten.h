#pragma once

#include <string>

struct Anzeige3D;

// The hidden key words of the 3D view: letters typed in sequence switch display modes of the
// view and two flags of the building. Every key counts, letter or not, so a stray key spoils
// the word being typed until Pause empties the buffer; once the buffer is full, the next key
// begins a new one.
class C3DTasten {
 public:
  static constexpr int kMaxTasten = 20;

  enum class Wort {
    Keins,
    Standard,         // QXVZUL
    Kanten,           // QXVLIMORT
    Nordpfeil,        // QXVSIHT
    Normalen,         // QXVPELUKA
    Boeden,           // QXVTIRAM
    Decken,           // QXVGOLUF
    Flaechen,         // QXVMERIDOS
    KellerBeheizt,    // QXVSTAUNI
    DachraumBeheizt,  // QXVWOPI
    GLFehler,         // HMBLOTZ
    Animation,        // PELIKO
  };

  // One key: its letter A-Z, or 0 for any other key. Returns the word it completed; the
  // buffer is then empty.
  Wort Taste(char buchstabe);
  void Leere();
  int Zahl() const { return m_zahl; }
  const std::string& Puffer() const { return m_puffer; }

  // The display part of a word: the overlays of the view and its GL-error display. Returns
  // false for the words that act on something else (the building's flags, the animation).
  static bool Wende(Wort wort, Anzeige3D& anzeige, bool& glFehler);

 private:
  std::string m_puffer;
  int m_zahl = 0;
};
