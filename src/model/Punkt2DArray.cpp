/*
 * Keeps the point list in a vector and moves it through an archive, where one method both stores
 * and loads, depending on the archive's direction.
 */
#include "model/Punkt2DArray.h"

#include <algorithm>
#include <cstdint>

#include "platform/Archive.h"

namespace {
// The first word of every stored point, as documents have always carried it.
constexpr std::uint32_t kPunktKennung = 0x0055BDF8;
// Two 4-byte words and two 8-byte doubles: 4 + 4 + 8 + 8 = 24.
constexpr std::size_t kPunktBytes = 24;
}  // namespace

void Punkt2DArray::SetSize(int n) { m_punkte.resize(static_cast<std::size_t>(std::max(0, n))); }

int Punkt2DArray::Add(const Punkt2D& p) {
  m_punkte.push_back(p);
  return GetSize() - 1;
}

void Punkt2DArray::InsertAt(int i, const Punkt2D& p, int count) {
  if (count <= 0) return;
  m_punkte.insert(m_punkte.begin() + i, static_cast<std::size_t>(count), p);
}

// The range i to i + count must lie within the list; it is not checked here.
void Punkt2DArray::RemoveAt(int i, int count) {
  if (count <= 0) return;
  m_punkte.erase(m_punkte.begin() + i, m_punkte.begin() + i + count);
}

void Punkt2DArray::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(m_punkte.size());
    for (Punkt2D& p : m_punkte) {
      ar.WriteDWord(kPunktKennung);
      ar.WriteDWord(0);
      p.Serialize(ar);
    }
    return;
  }
  const std::size_t n = ar.ReadCount(kPunktBytes);
  // Filled apart from m_punkte, so an exception during reading leaves the old list intact.
  std::vector<Punkt2D> punkte(n);
  for (Punkt2D& p : punkte) {
    ar.ReadDWord();
    ar.ReadDWord();
    p.Serialize(ar);
  }
  m_punkte = std::move(punkte);
}
