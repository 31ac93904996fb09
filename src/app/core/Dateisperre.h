#pragma once

#include <string>
#include <vector>

// The mark beside an open document that running programs have it open: a small file
// ".NAME.sperre" in the document's folder with one line per program, "ID START HOST SEIT": its
// process id, the process's start time, the host and when it took the mark (seconds since
// 1970; a line without it, of an earlier program, is read as well). Every program that opens
// the document adds its line, and takes only its own away again, so the next one learns of all
// that still have it. A line whose process no longer runs (the program was killed) does not count and goes
// at the next change; one of another host cannot be checked and counts; a line that is no such
// line is ignored.
class Dateisperre {
 public:
  Dateisperre() = default;
  ~Dateisperre() { Gib(); }
  Dateisperre(const Dateisperre&) = delete;
  Dateisperre& operator=(const Dateisperre&) = delete;

  static std::string Sperrdatei(const std::string& dokument);
  // The line of a process of this host.
  static std::string Eintrag(long pid);
  // The process ids of the other programs that have the document open, in the order they
  // opened it; empty when none has.
  static std::vector<long> FremdeHalter(const std::string& dokument);
  // The same programs with what the mark tells of them: a program on another host cannot be
  // asked whether it still runs, so the user is told where and since when it has the document.
  struct Fremder {
    long pid = 0;
    std::string host;
    long long seit = 0;  // seconds since 1970; 0 when the line does not say
    bool hier = false;   // of this host, checked to be running
  };
  static std::vector<Fremder> Fremde(const std::string& dokument);

  // Marks the document as open here too, and gives up the mark of the document before. False
  // when the mark could not be written (a folder without write access): the document opens
  // all the same.
  bool Nimm(const std::string& dokument);
  // Removes this program's line; the mark goes with the last one.
  void Gib();
  const std::string& Dokument() const { return dokument_; }

 private:
  std::string dokument_;
};
