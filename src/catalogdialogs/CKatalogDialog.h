#pragma once

#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "catalog/DatenbankFehler.h"
#include "catalog/KatalogDatenbank.h"
#include "platform/Zahlen.h"
#include "platform/gui/ZaviDialog.h"

class CKatalogListe;
class DialogRahmen;
class Haus;
class KatalogRecordset;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Base of the catalogue pickers: the dialog's own connection, its controls placed in dialog
// units as the program's dialog layouts give them, the building of the active document, and
// the texts that every picker shows.
class CKatalogDialog : public ZaviDialog {
  Q_OBJECT
 public:
  // "&Löschen" of the pickers' button column.
  static constexpr int IdLoeschen = 1030;

  // rahmen (may be null: no help) is what the picker asks of the main window.
  explicit CKatalogDialog(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
  ~CKatalogDialog() override;

  // Runs the dialog modally. A picker that ends during its initialisation (auto-accept, or a
  // failure that ends it) returns that result without ever showing.
  int DoModal();
  void done(int ergebnis) override;
  // The dialog has ended (its result is then set).
  bool IstBeendet() const { return beendet_; }

  // The question after the message naming a damaged catalogue copy.
  static QString TextWiederherstellen(const QString& meldung);

  // The recordset is open and stands on a row (a lookup found one).
  static bool StehtAufZeile(const KatalogRecordset* set);

  static QString TextLesefehler(Katalog katalog);
  static QString TextLoeschfehler() { return QStringLiteral("Fehler: Kann Datensatz nicht löschen"); }
  static QString TextNichtBearbeitbar() {
    return QStringLiteral("Fehler: Datenbank kann nicht bearbeitet werden");
  }
  static QString TextKeineEintraege() { return QStringLiteral("(keine Einträge vorhanden)"); }
  // "<art> ''<name>'' aus der Datenbank löschen?"
  static QString LoeschFrage(const QString& art, const QString& name);

 signals:
  // The help button: the program's standard help command, which the picker leaves to the
  // application.
  void hilfeAngefordert();

 protected:
  // A value shown right-aligned grows to the left when a longer value comes in.
  bool event(QEvent* e) override;
  void PasseWerteAn();

  // Size of the dialog in dialog units.
  void SetzeGroesse(int breite, int hoehe);
  QPushButton* Knopf(int id, const QString& text, int x, int y, int w, int h);
  QLabel* Text(int id, const QString& text, int x, int y, int w, int h, bool rechts = false);
  // A row of a shown value: its name from x, 56 units wide; the value of that id ending 81
  // units after x, breite wide, right-aligned; its unit, when it has one, 85 units after x.
  void Wertzeile(int id, const QString& name, const QString& einheit, int x, int y, int breite = 21,
                 bool nameRechts = false);
  QGroupBox* Gruppe(const QString& text, int x, int y, int w, int h);
  // A group whose texts grew beyond its right edge (a unit wider than its place) widens to
  // hold them; what stands right of it (the buttons) moves, and the dialog widens with it.
  void UmfasseTexte(QGroupBox* gruppe);
  CKatalogListe* Liste(int id, int x, int y, int w);
  // A list whose names may differ only at their end (a boiler's years, its size): the closed
  // list widens to show its longest name whole, as far as the screen allows; what stands right
  // of it moves, and the dialog widens with it. It never narrows again.
  void UmfasseNamen(CKatalogListe* liste);
  QCheckBox* Kontrollkaestchen(int id, const QString& text, int x, int y, int w, int h);
  QLineEdit* Eingabe(int id, int x, int y, int w, int h);
  // A multi-line edit (a description).
  QPlainTextEdit* MehrzeiligeEingabe(int id, int x, int y, int w, int h);
  QRadioButton* Optionsfeld(int id, const QString& text, int x, int y, int w, int h);
  // "Über&nehmen" (1, the default button) and below it "&Schließen" (2).
  void StandardKnoepfe(int x, int y);
  // "&Hilfe" (57670).
  void HilfeKnopf(int x, int y);
  // The button column of a picker at x: the standard buttons, "&Löschen", off until an entry
  // of the user's own is shown, and "&Hilfe".
  QPushButton* Pickerknoepfe(int x);
  // What the picker was given of the main window; null without it.
  DialogRahmen* Dialograhmen() const { return dialograhmen_; }
  // The label's mnemonic moves the focus to the control.
  static void Begleiter(QLabel* label, QWidget* control);

  // A value display: the value with ten significant digits in the user's style, empty when it
  // cannot be shown so (negative, or too large).
  void ZeigeWert(int id, double wert);
  // A value of a unit with its digits: U-values and percentages to three, as the lists show them.
  void ZeigeWert(int id, double wert, Feldgenauigkeit genauigkeit);
  void LeereWert(int id);
  void Aktiviere(int id, bool aktiv);

  // A handler after start-up: a database failure shows the driver's text (as any failure in
  // a message handler does), another failure the catalogue's read error; the picker stays.
  template <class F>
  void Behandle(Katalog katalog, F&& f) {
    try {
      f();
    } catch (const std::exception&) {
      MeldeHandlerFehler(katalog);
    }
  }
  void MeldeHandlerFehler(Katalog katalog);

  // "&Löschen" on an entry of the user's own, which the caller has checked: asks frage, deletes
  // with loesche, names a delete that failed and fills the list again with fuelle. Where
  // bearbeitbar is given and says no after the question, the user learns that the catalogue
  // cannot be changed and nothing happens.
  template <class Loesche, class Fuelle>
  void LoescheEintrag(Katalog katalog, const QString& frage, Loesche&& loesche, Fuelle&& fuelle,
                      const std::function<bool()>& bearbeitbar = {}) {
    if (!FrageLoeschen(frage)) return;
    if (bearbeitbar && !bearbeitbar()) {
      Meldung(TextNichtBearbeitbar());
      return;
    }
    try {
      loesche();
    } catch (...) {
      Meldung(TextLoeschfehler());
    }
    Behandle(katalog, std::forward<Fuelle>(fuelle));
  }

  // Opens the dialog's connection to the catalogue. A damaged user copy is named, and the
  // user may put the installed catalogue in its place (the damaged file is kept beside it);
  // otherwise the failure goes on to the caller.
  void OeffneKatalog(Katalog katalog);

  // The start-up of a picker: opens the catalogue and the dialog's sets, then fills its lists.
  // A failure in either step shows the catalogue's read error; the picker goes on with what it
  // has (an empty list shows the placeholder).
  template <class Oeffne, class Fuelle>
  void StarteKatalog(Katalog katalog, Oeffne&& oeffneSets, Fuelle&& fuelle) {
    try {
      OeffneKatalog(katalog);
      oeffneSets();
    } catch (...) {
      Meldung(KatalogFehlermeldung(TextLesefehler(katalog)));
    }
    try {
      fuelle();
    } catch (...) {
      Meldung(KatalogFehlermeldung(TextLesefehler(katalog)));
    }
  }

  // Reads the open set again with its filter and lists its rows by name; the placeholder
  // instead when it has none or keineEintraege is set. A set that is missing or closed lists
  // nothing.
  static void ListeNamen(CKatalogListe* liste, KatalogRecordset* set, const std::function<QString()>& name,
                         bool keineEintraege = false);
  // Moves the open set to the entry selected in the list, by its name bound as a parameter;
  // the lookup replaces the set's filter until the next fill.
  static void SucheAuswahl(CKatalogListe* liste, KatalogRecordset* set);

  // Closes a recordset of the dialog when it is open, deletes it and forgets it.
  template <class S>
  static void SchliesseSet(std::unique_ptr<S>& set) {
    if (!set) return;
    if (set->IsOpen()) set->Close();
    set.reset();
  }

  // Message boxes of the pickers.
  void Meldung(const QString& text);
  bool FrageLoeschen(const QString& text);

  KatalogDatenbank Datenbank;

 private:
  QRect Einheiten(int x, int y, int w, int h) const;

  DialogRahmen* dialograhmen_;

  std::vector<QPointer<QLabel>> werte_;  // the right-aligned texts that show values
  int basisX_ = 6;
  int basisY_ = 13;
  bool beendet_ = false;
};
