#pragma once

// The one installed implementation of an interface the main window serves (T derives from
// Installierbar<T>); null while none is installed.
template <class T>
class Installierbar {
 public:
  // Installs rahmen; returns the one installed before (null for none).
  static T* Set(T* rahmen) {
    T* vorher = aktiv_;
    aktiv_ = rahmen;
    return vorher;
  }
  static T* Get() { return aktiv_; }

 private:
  static inline T* aktiv_ = nullptr;
};
