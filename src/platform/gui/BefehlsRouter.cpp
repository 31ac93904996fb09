#include "platform/gui/BefehlsRouter.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace {
constexpr const char* kBefehlProperty = "zaviBefehl";
}

BefehlsRouter::BefehlsRouter(QObject* parent) : QObject(parent) {}

void BefehlsRouter::SetAktiveAnsicht(std::function<BefehlsZiel*()> aktiveAnsicht) {
  aktiveAnsicht_ = std::move(aktiveAnsicht);
}

void BefehlsRouter::SetHauptfenster(BefehlsZiel* ziel) { hauptfenster_ = ziel; }

void BefehlsRouter::SetAnwendung(BefehlsZiel* ziel) { anwendung_ = ziel; }

std::vector<BefehlsZiel*> BefehlsRouter::Kette() const {
  std::vector<BefehlsZiel*> kette;
  if (aktiveAnsicht_) {
    if (BefehlsZiel* ansicht = aktiveAnsicht_()) kette.push_back(ansicht);
  }
  if (hauptfenster_) kette.push_back(hauptfenster_);
  if (anwendung_) kette.push_back(anwendung_);
  return kette;
}

bool BefehlsRouter::Ausfuehren(int id) {
  if (gesperrt_) return false;
  bool behandelt = false;
  for (BefehlsZiel* ziel : Kette()) {
    if (ziel->OnBefehl(id)) {
      behandelt = true;
      break;
    }
  }
  AktualisiereAlle();
  return behandelt;
}

BefehlsStatus BefehlsRouter::Status(int id) const {
  BefehlsStatus status;
  status.id = id;
  if (gesperrt_) {
    status.enabled = false;
    return status;
  }
  const auto kette = Kette();
  for (BefehlsZiel* ziel : kette) {
    if (ziel->OnUpdateBefehl(status)) return status;
  }
  status.enabled = false;
  for (BefehlsZiel* ziel : kette) {
    if (ziel->HatBefehl(id)) {
      status.enabled = true;
      break;
    }
  }
  return status;
}

QAction* BefehlsRouter::Aktion(int id, const QString& text, QObject* parent) {
  auto* action = new QAction(text, parent);
  Binde(action, id);
  return action;
}

void BefehlsRouter::Binde(QAction* action, int id) {
  if (!action) return;
  action->setProperty(kBefehlProperty, id);
  aktionen_.emplace_back(action);
  connect(action, &QAction::triggered, this, [this, id] { Ausfuehren(id); });
}

void BefehlsRouter::BindeMenue(QMenu* menu) {
  if (!menu) return;
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    // An update handler may take entries out of the menu (the variant entries): the list is
    // walked through guards.
    std::vector<QPointer<QAction>> eintraege;
    for (QAction* action : menu->actions()) eintraege.emplace_back(action);
    for (const QPointer<QAction>& action : eintraege) {
      if (action) Aktualisiere(action);
    }
  });
}

void BefehlsRouter::AktualisiereAlle() {
  // An update handler may bind new actions (the variant entries of the menus) or delete bound
  // ones while the list is walked: by index, each entry copied, and the gone ones dropped only
  // once no walk is under way. The actions added meanwhile get their state in the same walk.
  ++laufend_;
  for (std::size_t i = 0; i < aktionen_.size(); ++i) {
    const QPointer<QAction> action = aktionen_[i];
    if (action) Aktualisiere(action);
  }
  if (--laufend_ == 0) std::erase_if(aktionen_, [](const QPointer<QAction>& a) { return a.isNull(); });
}

void BefehlsRouter::Aktualisiere(QAction* action) const {
  const int id = BefehlsId(action);
  if (id == 0) return;
  // The update handler may delete the very action it is asked about.
  const QPointer<QAction> bleibt(action);
  const BefehlsStatus status = Status(id);
  if (!bleibt) return;
  action->setEnabled(status.enabled);
  if (action->isCheckable() || status.checked) {
    action->setCheckable(true);
    action->setChecked(status.checked);
  }
  if (status.text) action->setText(*status.text);
}

int BefehlsRouter::BefehlsId(const QAction* action) {
  if (!action) return 0;
  const QVariant v = action->property(kBefehlProperty);
  return v.isValid() ? v.toInt() : 0;
}

void BefehlsRouter::SetGesperrt(bool gesperrt) {
  gesperrt_ = gesperrt;
  AktualisiereAlle();
}
