#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;

// What an update handler may change about a command's actions before a menu shows or after a
// command ran.
struct BefehlsStatus {
  int id = 0;
  bool enabled = true;
  bool checked = false;
  std::optional<QString> text;  // a new label, when set
};

// One link of the command chain: the active view, the main window or the application.
class BefehlsZiel {
 public:
  virtual ~BefehlsZiel() = default;
  // Runs the command; false when this target has no handler for it.
  virtual bool OnBefehl(int id) = 0;
  // Whether OnBefehl would handle id; a command that no target handles is greyed.
  virtual bool HatBefehl(int id) const = 0;
  // An update handler; false when this target has none for id (the state is then left to
  // the next target, or follows HatBefehl).
  virtual bool OnUpdateBefehl(BefehlsStatus& status) {
    (void)status;
    return false;
  }
};

// Routes commands to the active view, then the main window, then the application, and keeps
// the actions bound to command ids in line with the update handlers.
class BefehlsRouter : public QObject {
  Q_OBJECT
 public:
  explicit BefehlsRouter(QObject* parent = nullptr);

  void SetAktiveAnsicht(std::function<BefehlsZiel*()> aktiveAnsicht);
  void SetHauptfenster(BefehlsZiel* ziel);
  void SetAnwendung(BefehlsZiel* ziel);

  // The chain in routing order, without the links that are missing.
  std::vector<BefehlsZiel*> Kette() const;

  // Runs the command at the first target that handles it; then updates every bound action.
  bool Ausfuehren(int id);
  // The state the update handlers give to the command.
  BefehlsStatus Status(int id) const;

  // An action that runs command id when triggered.
  QAction* Aktion(int id, const QString& text, QObject* parent);
  // Binds an existing action to command id.
  void Binde(QAction* action, int id);
  // Updates the actions of the menu each time it is about to show.
  void BindeMenue(QMenu* menu);
  // Updates every bound action (after commands and when the program's state changed).
  void AktualisiereAlle();
  void Aktualisiere(QAction* action) const;

  // The command id of an action, 0 when it is not bound.
  static int BefehlsId(const QAction* action);

  // While locked no command runs and every bound action is greyed (a long run of the program
  // that must not be interrupted).
  void SetGesperrt(bool gesperrt);
  bool IstGesperrt() const { return gesperrt_; }

 private:
  std::function<BefehlsZiel*()> aktiveAnsicht_;
  BefehlsZiel* hauptfenster_ = nullptr;
  BefehlsZiel* anwendung_ = nullptr;
  std::vector<QPointer<QAction>> aktionen_;
  int laufend_ = 0;  // walks of AktualisiereAlle under way
  bool gesperrt_ = false;
};
