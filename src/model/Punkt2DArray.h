#pragma once

#include <vector>

#include "model/Punkt2D.h"

class Archive;

// A list of plan points as zones and roofs store their outlines.
class Punkt2DArray {
 public:
  Punkt2DArray() = default;

  int GetSize() const { return static_cast<int>(m_punkte.size()); }
  bool IsEmpty() const { return m_punkte.empty(); }
  // Cuts the list to n points or extends it with points at the origin.
  void SetSize(int n);
  const Punkt2D& GetAt(int i) const { return m_punkte[static_cast<std::size_t>(i)]; }
  void SetAt(int i, const Punkt2D& p) { m_punkte[static_cast<std::size_t>(i)] = p; }
  const Punkt2D& operator[](int i) const { return m_punkte[static_cast<std::size_t>(i)]; }
  Punkt2D& operator[](int i) { return m_punkte[static_cast<std::size_t>(i)]; }
  std::vector<Punkt2D>::const_iterator begin() const { return m_punkte.begin(); }
  std::vector<Punkt2D>::const_iterator end() const { return m_punkte.end(); }

  // Appends p and returns its index.
  int Add(const Punkt2D& p);
  // Inserts count copies of p before index i (i may be the size: appends).
  void InsertAt(int i, const Punkt2D& p, int count = 1);
  void RemoveAt(int i, int count = 1);
  void RemoveAll() { m_punkte.clear(); }

  // The count, then per point a record of 24 bytes: the marker 0x0055BDF8, four zero bytes,
  // x and y. Reading skips the first eight bytes of each record.
  void Serialize(Archive& ar);

 private:
  std::vector<Punkt2D> m_punkte;
};
