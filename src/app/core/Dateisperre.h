#pragma once

#include <string>

// The mark beside an open document that a running program has it open: a small file
// ".NAME.sperre" in the document's folder with the process id, its start time and the host.
// A mark whose process no longer runs (the program was killed) does not count; one of
// another host cannot be checked and counts.
class Dateisperre {
 public:
  Dateisperre() = default;
  ~Dateisperre() { Gib(); }
  Dateisperre(const Dateisperre&) = delete;
  Dateisperre& operator=(const Dateisperre&) = delete;

  static std::string Sperrdatei(const std::string& dokument);
  // The process id of another running program that has the document open; 0 when none has.
  static long FremderHalter(const std::string& dokument);

  // Marks the document as open here, and gives up the mark of the document before. A
  // document that another running program has marked keeps that program's mark. False when
  // the mark could not be written (a folder without write access): the document opens all
  // the same.
  bool Nimm(const std::string& dokument);
  // Removes this program's mark, if it is still there and still ours.
  void Gib();
  const std::string& Dokument() const { return dokument_; }

 private:
  std::string dokument_;
};
