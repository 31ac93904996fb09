#include "platform/gui/Feldverlassen.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <algorithm>
#include <optional>

namespace {

bool Verlassen(Qt::FocusReason grund) {
  // A menu closed with Escape leaves the focus on the menu bar: the user has not left the field
  // for it.
  return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && grund != Qt::MenuBarFocusReason;
}

// A widget the focus passes through on the way back to where it was: a menu or a list opened.
bool Zwischenhalt(const QWidget* w) {
  return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w) || (w->windowType() == Qt::Popup) ||
         QApplication::activePopupWidget();
}

// Watches one field: its end of editing, and why it is losing the focus.
class Feldwache : public QObject {
 public:
  Feldwache(QLineEdit* feld, QObject* kontext, std::function<bool()> uebernimm)
      : QObject(feld), feld_(feld), kontext_(kontext), uebernimm_(std::move(uebernimm)) {
    // A new edit is checked again on leaving, whatever was refused before.
    connect(feld, &QLineEdit::textEdited, this, [this] { abgelehnt_.reset(); });
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::FocusOut) return false;
    verlust_ = static_cast<QFocusEvent*>(e)->reason();
    if (Verlassen(*verlust_)) {
      verlassen_ = true;
    } else {
      WarteAufRueckkehr();
    }
    // The field ends its editing within its handling of the focus out, but only once for an
    // edit: when it did so for a switch of windows, the leaving that follows is checked here.
    QMetaObject::invokeMethod(
        this,
        [this] {
          verlust_.reset();
          if (verlassen_) Pruefe();
        },
        Qt::QueuedConnection);
    return false;
  }

  void Fertig() {
    if (verlust_ && !Verlassen(*verlust_)) return;
    Pruefe();
  }

  bool Offen() const { return kontext_ && feld_->isModified(); }

  // After a switch of windows or a menu the focus comes back to the field, or the user goes on
  // to another field of its window straight from there: that leaves the field.
  void WarteAufRueckkehr() {
    if (rueckkehr_) return;
    rueckkehr_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
      if (!jetzt || Zwischenhalt(jetzt) || jetzt->window() != feld_->window()) return;
      disconnect(rueckkehr_);
      rueckkehr_ = {};
      if (jetzt != feld_) Pruefe();
    });
  }

  bool Uebernimm() {
    if (!Offen()) return true;
    // Cleared first: the check's message takes the focus from the field, which would report
    // the same edit again.
    feld_->setModified(false);
    abgelehnt_.reset();
    if (uebernimm_()) return true;
    feld_->setModified(true);
    abgelehnt_ = feld_->text();
    return false;
  }

  void Vergiss() { feld_->setModified(false); }

 private:
  void Pruefe() {
    verlassen_ = false;
    // Checked once for an edit, as the field itself reports its end of editing once: a
    // refused value is not refused again each time the focus passes through.
    if (!Offen() || (abgelehnt_ && *abgelehnt_ == feld_->text())) return;
    Uebernimm();
  }

  QLineEdit* feld_;
  QPointer<QObject> kontext_;
  std::function<bool()> uebernimm_;
  std::optional<Qt::FocusReason> verlust_;  // the focus out under way
  bool verlassen_ = false;                  // the field was left and not checked since
  QMetaObject::Connection rueckkehr_;       // waiting for the focus to come back
  std::optional<QString> abgelehnt_;        // the text its check refused, until a new edit
};

constexpr const char* kFeldliste = "zaviFeldliste";

// The fields of a page that take their input as they are left, in the order they were given.
class Feldliste : public QObject {
 public:
  explicit Feldliste(QObject* seite) : QObject(seite) { setObjectName(QLatin1String(kFeldliste)); }
  QList<QPointer<Feldwache>> wachen;
};

Feldliste* ListeVon(const QObject* seite) {
  return seite ? static_cast<Feldliste*>(
                     seite->findChild<QObject*>(QLatin1String(kFeldliste), Qt::FindDirectChildrenOnly))
               : nullptr;
}

Feldwache* Bewache(QLineEdit* feld, QObject* kontext, std::function<bool()> uebernimm) {
  auto* wache = new Feldwache(feld, kontext, std::move(uebernimm));
  feld->installEventFilter(wache);
  QObject::connect(feld, &QLineEdit::editingFinished, kontext, [wache] { wache->Fertig(); });
  return wache;
}

}  // namespace

namespace Feldverlassen {

void BeimVerlassen(QLineEdit* feld, QObject* kontext, std::function<void()> pruefe) {
  if (!feld || !kontext) return;
  // The window checks the field and keeps what it makes of it: the field is taken either way.
  Bewache(feld, kontext, [pruefe = std::move(pruefe)] {
    pruefe();
    return true;
  });
}

void Uebernehmen(QLineEdit* feld, QObject* seite, std::function<bool()> uebernimm) {
  if (!feld || !seite) return;
  Feldliste* liste = ListeVon(seite);
  if (!liste) liste = new Feldliste(seite);
  liste->wachen.push_back(Bewache(feld, seite, std::move(uebernimm)));
}

bool HatOffeneFelder(const QObject* seite) {
  const Feldliste* liste = ListeVon(seite);
  if (!liste) return false;
  return std::any_of(liste->wachen.begin(), liste->wachen.end(),
                     [](const QPointer<Feldwache>& w) { return w && w->Offen(); });
}

bool UebernimmOffeneFelder(const QObject* seite) {
  Feldliste* liste = ListeVon(seite);
  if (!liste) return true;
  // A copy: a field's check may add to or end the page.
  const QList<QPointer<Feldwache>> wachen = liste->wachen;
  for (const QPointer<Feldwache>& w : wachen) {
    if (w && !w->Uebernimm()) return false;
  }
  return true;
}

void Uebernommen(const QObject* seite) {
  if (Feldliste* liste = ListeVon(seite)) {
    for (const QPointer<Feldwache>& w : liste->wachen) {
      if (w) w->Vergiss();
    }
  }
}

}  // namespace Feldverlassen
