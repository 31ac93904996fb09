#pragma once

#include <cstddef>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

// The point storage of the polygons: an ordered list of points by value whose capacity starts
// at one and doubles whenever it is full, so collecting the corners of many surfaces stays
// cheap. Equality of points is the point type's own (1e-4 in the plan, 1e-9 in the building).
template <class P>
class PunktFolge {
 public:
  PunktFolge() = default;
  PunktFolge(std::initializer_list<P> punkte) {
    for (const P& p : punkte) Add(p);
  }

  int GetSize() const { return static_cast<int>(m_punkte.size()); }
  bool IsEmpty() const { return m_punkte.empty(); }
  int GetCapacity() const { return static_cast<int>(m_punkte.capacity()); }
  const P& GetAt(int i) const { return m_punkte[static_cast<std::size_t>(i)]; }
  const P& operator[](int i) const { return m_punkte[static_cast<std::size_t>(i)]; }
  P& operator[](int i) { return m_punkte[static_cast<std::size_t>(i)]; }
  typename std::vector<P>::const_iterator begin() const { return m_punkte.begin(); }
  typename std::vector<P>::const_iterator end() const { return m_punkte.end(); }

  // Appends p; false, with the list unchanged, when no memory could be had.
  bool Add(const P& p) {
    try {
      if (m_punkte.size() == m_punkte.capacity()) {
        m_punkte.reserve(m_punkte.empty() ? 1 : m_punkte.capacity() * 2);
      }
      m_punkte.push_back(p);
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const std::length_error&) {
      return false;
    }
    return true;
  }

  // Index of the first point equal to p, or -1.
  int Find(const P& p) const {
    for (int i = 0; i < GetSize(); ++i) {
      if (m_punkte[static_cast<std::size_t>(i)] == p) return i;
    }
    return -1;
  }

  void RemoveAll() { m_punkte.clear(); }

 protected:
  // Orders the corners after the first around it by swapping the first neighbouring pair
  // (s, q) that turns the wrong way, falsch(first, s, q), and walking again. The walk resumes
  // one pair before the swap, which finds the same next pair: the pairs before it did not
  // change. Corners within a half-turn are ordered after at most one swap per pair out of
  // order; more swaps mean points all around the first one, which have no such order, and
  // the sort stops there instead of turning them round for ever.
  template <class Falsch>
  void SortiereUmErste(Falsch falsch) {
    const int n = GetSize();
    if (n < 3) return;
    const P r = m_punkte[0];
    const long grenze = static_cast<long>(n) * n;
    long tausche = 0;
    int i = 1;
    while (i <= n - 2) {
      P& s = m_punkte[static_cast<std::size_t>(i)];
      P& q = m_punkte[static_cast<std::size_t>(i + 1)];
      if (falsch(r, s, q)) {
        if (++tausche > grenze) return;
        std::swap(s, q);
        i = i > 1 ? i - 1 : 1;
      } else {
        ++i;
      }
    }
  }

  std::vector<P> m_punkte;
};
