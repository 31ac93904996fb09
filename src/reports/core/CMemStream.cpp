/*
 * Keeps a byte buffer and one position shared by reading and writing, so a reader must first seek
 * back after writing. Each successful call leaves the position within 0 to the size, which Read
 * relies on. Failing calls change neither content nor position.
 */
#include "reports/core/CMemStream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Size and position are handed out as 32 bits, so this limit keeps those casts lossless.
constexpr std::uint64_t kGroessteGroesse = std::numeric_limits<std::uint32_t>::max();

}  // namespace

CMemStream::Ergebnis CMemStream::Read(void* ziel, std::uint32_t count, std::uint32_t* gelesen) {
  if (m_daten.empty() || !ziel) return E_FAIL;
  // The subtraction cannot wrap because the position never exceeds the size.
  const std::uint32_t n = std::min<std::uint32_t>(count, GetSize() - m_position);
  if (n > 0) std::memcpy(ziel, m_daten.data() + m_position, n);
  m_position += n;
  if (gelesen) *gelesen = n;
  return S_OK;
}

CMemStream::Ergebnis CMemStream::Write(const void* quelle, std::uint32_t count, std::uint32_t* geschrieben) {
  if (count > 0 && !quelle) return E_POINTER;
  // Added in 64 bits, since the sum can exceed 32.
  const std::uint64_t ende = static_cast<std::uint64_t>(m_position) + count;
  if (ende > GetSize()) {
    // Past the end the stream grows to one byte beyond the data; a stream of 4 GiB or more
    // cannot be held, and nothing is written then.
    if (ende + 1 > kGroessteGroesse) return E_OUTOFMEMORY;
    try {
      // Five bytes written to an empty stream give size 6 and position 5; three more overwrite the
      // zero and give size 9.
      m_daten.resize(static_cast<std::size_t>(ende + 1), 0);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
  }
  if (count > 0) std::memcpy(m_daten.data() + m_position, quelle, count);
  m_position = static_cast<std::uint32_t>(ende);
  if (geschrieben) *geschrieben = count;
  return S_OK;
}

CMemStream::Ergebnis CMemStream::Seek(std::int64_t verschiebung, int ursprung, std::uint64_t* neuePosition) {
  std::int64_t basis = 0;
  switch (ursprung) {
    case Anfang: basis = 0; break;
    case Aktuell: basis = m_position; break;
    // The size counts the extra zero byte, so this lies behind it.
    case Ende: basis = GetSize(); break;
    default: return E_INVALIDARG;
  }
  // Both parts are far below the limits of 64 bits unless the displacement is huge.
  if ((verschiebung > 0 && verschiebung > std::numeric_limits<std::int64_t>::max() - basis)) {
    return E_FAIL;
  }
  const std::int64_t ziel = basis + verschiebung;
  if (ziel < 0 || ziel > static_cast<std::int64_t>(GetSize())) return E_FAIL;
  m_position = static_cast<std::uint32_t>(ziel);
  if (neuePosition) *neuePosition = static_cast<std::uint64_t>(ziel);
  return S_OK;
}

CMemStream::Ergebnis CMemStream::SetSize(std::uint64_t neueGroesse) {
  if (neueGroesse > kGroessteGroesse) return E_OUTOFMEMORY;
  if (neueGroesse == 0) {
    // Swapping releases the memory, which clear() would not.
    std::vector<unsigned char>().swap(m_daten);
    m_position = 0;
    return S_OK;
  }
  try {
    m_daten.resize(static_cast<std::size_t>(neueGroesse), 0);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  m_position = std::min(m_position, GetSize());
  return S_OK;
}
