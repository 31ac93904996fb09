#pragma once

#include <QEvent>
#include <QObject>
#include <QStringList>
#include <array>
#include <optional>

// The private messages that pages, panels and result views send to the main window. A message
// carries copies of its data, never a pointer into the window that sent it, so a posted
// message stays valid when the sender is gone before it arrives.
namespace Nachricht {

inline constexpr int Startseite = 0x8100;      // process the command line, then the start page
inline constexpr int SanDetail = 0x4EA;        // renovation detail view
inline constexpr int SanierungTab = 0x544;     // variant editor on a tab
inline constexpr int ReportAnsicht = 0x600;    // report view
inline constexpr int Hausbild = 0x601;         // the 3D view's picture of the building into a file
inline constexpr int FlaechenAnsicht = 0x700;  // areas view

// Values of the first parameter with a meaning of their own.
inline constexpr int Schliessen = -1;          // 0x4EA, 0x600, 0x700
inline constexpr int SanDetailWerte = 0xBEEF;  // 0x4EA: update the chart
inline constexpr int ReportDrucken = 57607;    // 0x600
inline constexpr int ReportVorschau = 57609;   // 0x600
inline constexpr int ReportNeu = 1395;         // 0x600: regenerate with a detail list

}  // namespace Nachricht

struct PrivateNachricht {
  int id = 0;
  int wparam = 0;
  int lparam = 0;
  // 0x4EA with SanDetailWerte: the seven chart values, none for zeros.
  std::optional<std::array<double, 7>> werte;
  // 0x600 when opening and regenerating: the selected detail names, none for no list.
  std::optional<QStringList> details;
  // 0x601: the file the picture goes to, without its ".jpg".
  std::optional<QString> name;

  static PrivateNachricht Startseite(bool kommandozeile);
  static PrivateNachricht SanDetailOeffnen(int kennzahl, int variante);
  static PrivateNachricht SanDetailWerte(const double* sieben);  // null: zeros
  static PrivateNachricht SanDetailSchliessen();
  static PrivateNachricht SanierungTab(int variante, int tab);
  static PrivateNachricht ReportOeffnen(int variante, std::optional<QStringList> details);
  static PrivateNachricht ReportDrucken();
  static PrivateNachricht ReportVorschau();
  static PrivateNachricht ReportNeu(std::optional<QStringList> details);
  static PrivateNachricht ReportSchliessen();
  static PrivateNachricht FlaechenOeffnen();
  static PrivateNachricht FlaechenSchliessen();
  static PrivateNachricht Hausbild(const QString& name);
};

// The receiver of private messages (the main window).
class NachrichtenZiel {
 public:
  virtual ~NachrichtenZiel() = default;
  virtual int OnNachricht(const PrivateNachricht& nachricht) = 0;
};

// The event that carries a posted message.
class NachrichtEvent : public QEvent {
 public:
  explicit NachrichtEvent(PrivateNachricht nachricht);
  const PrivateNachricht& Nachricht() const { return nachricht_; }
  static QEvent::Type Typ();

 private:
  PrivateNachricht nachricht_;
};

// Runs the handler now, before the sender continues.
int SendeNachricht(NachrichtenZiel* ziel, const PrivateNachricht& nachricht);
// Queues the message; it runs after the sender's handler has returned. A receiver destroyed
// before then never sees it.
void PosteNachricht(QObject* ziel, PrivateNachricht nachricht);
// For the receiver's event(): hands a posted message to its handler; false for other events.
bool VerteileNachricht(QEvent* event, NachrichtenZiel* ziel);
