#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Archive.h"

// An ordered list of heap records of one persistent class that owns its records: growing
// creates default records, shrinking and removing delete them, assignment copies deep (the
// records that exist keep their identity and are assigned element by element), inserting
// stores copies. Index access returns the record pointer. A slot is empty (null) only while
// it is being filled; every operation that deletes records skips empty slots.
//
// Stored form: the count, then every record as an archive object (class header at the first
// occurrence of its class in the archive, class tag afterwards), followed by its fields.
template <class T>
class OwnedArray {
 public:
  using iterator = typename std::vector<T*>::iterator;
  using const_iterator = typename std::vector<T*>::const_iterator;

  OwnedArray() = default;
  OwnedArray(const OwnedArray&) = delete;
  virtual ~OwnedArray() { DeleteRange(0, GetSize()); }

  OwnedArray& operator=(const OwnedArray& other) {
    if (this == &other) return *this;
    SetSize(other.GetSize());
    for (int i = 0; i < GetSize(); ++i) {
      const T* source = other.m_items[static_cast<std::size_t>(i)];
      if (!source) continue;
      T*& slot = m_items[static_cast<std::size_t>(i)];
      if (!slot) slot = new T;
      *slot = *source;
    }
    return *this;
  }

  int GetSize() const { return static_cast<int>(m_items.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_items.empty(); }

  T* GetAt(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
  T* operator[](int index) const { return GetAt(index); }

  iterator begin() { return m_items.begin(); }
  iterator end() { return m_items.end(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }

  // Makes the list newSize long: new slots get default records (ascending), dropped slots
  // have their records deleted (ascending). growBy is the base array's growth hint; the
  // vector's own growth rule serves for every value.
  void SetSize(int newSize, int growBy = -1) {
    (void)growBy;
    if (newSize < 0) newSize = 0;
    const int oldSize = GetSize();
    if (newSize > oldSize) {
      m_items.resize(static_cast<std::size_t>(newSize), nullptr);
      for (int i = oldSize; i < newSize; ++i) m_items[static_cast<std::size_t>(i)] = new T;
    } else if (newSize < oldSize) {
      DeleteRange(newSize, oldSize);
      m_items.resize(static_cast<std::size_t>(newSize));
    }
  }

  void RemoveAll() { SetSize(0); }

  // Takes ownership of the record and appends it; returns its index.
  int Add(std::unique_ptr<T> element) {
    m_items.push_back(element.release());
    return GetUpperBound();
  }

  // Deletes count records from index on (stopping at the end) and closes the gap.
  void RemoveAt(int index, int count = 1) {
    if (index < 0 || index >= GetSize() || count <= 0) return;
    const int end = std::min(GetSize(), index + count);
    DeleteRange(index, end);
    m_items.erase(m_items.begin() + index, m_items.begin() + end);
  }

  // Stores count copies of element at index (element is taken by value).
  void InsertAt(int index, T element, int count = 1) {
    if (count <= 0) return;
    if (index < 0) index = 0;
    if (index > GetSize()) index = GetSize();
    m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), nullptr);
    for (int i = index; i < index + count; ++i) {
      T* record = new T;
      std::unique_ptr<T> guard(record);
      *record = element;
      m_items[static_cast<std::size_t>(i)] = guard.release();
    }
  }

  void Serialize(Archive& ar) {
    if (ar.IsStoring()) {
      ar.WriteCount(m_items.size());
      for (const T* record : m_items) ar.WriteObject(record);
      return;
    }
    RemoveAll();
    // Every stored object takes at least its two-byte tag.
    const std::size_t count = ar.ReadCount(2);
    m_items.reserve(count);
    // A failed read keeps the records read so far.
    for (std::size_t i = 0; i < count; ++i) m_items.push_back(ar.ReadObject<T>().release());
  }

 protected:
  // Stores a new record at index, growing the list with empty slots up to it when needed.
  void SetAtGrow(int index, std::unique_ptr<T> record) {
    if (index < 0) return;
    if (index >= GetSize()) m_items.resize(static_cast<std::size_t>(index) + 1, nullptr);
    T*& slot = m_items[static_cast<std::size_t>(index)];
    delete slot;
    slot = record.release();
  }

 private:
  void DeleteRange(int from, int to) {
    for (int i = from; i < to; ++i) {
      delete m_items[static_cast<std::size_t>(i)];
      m_items[static_cast<std::size_t>(i)] = nullptr;
    }
  }

  std::vector<T*> m_items;
};
