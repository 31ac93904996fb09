#pragma once

#include <cstddef>
#include <initializer_list>
#include <new>
#include <stdexcept>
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
  std::vector<P> m_punkte;
};
