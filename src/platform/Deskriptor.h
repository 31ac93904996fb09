#pragma once

#include <unistd.h>

// Closes a file descriptor as it goes out of scope, on every way out of the function that
// opened it; -1 holds none. A close whose failure counts (after a write) is made by hand.
class Deskriptorschluss {
 public:
  explicit Deskriptorschluss(int fd) : fd_(fd) {}
  Deskriptorschluss(const Deskriptorschluss&) = delete;
  Deskriptorschluss& operator=(const Deskriptorschluss&) = delete;
  ~Deskriptorschluss() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_;
};
