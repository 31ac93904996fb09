#pragma once

#include <QString>
#include <functional>
#include <string>

#include "model/Wertepruefung.h"
#include "platform/Zahlen.h"

class QWidget;

// Exchange between a dialog's fields (found by control id) and its members, in both
// directions, with the range and length checks of the program's dialogs. A failed check shows
// its German text, puts the focus on the field and ends the exchange: ZaviDialog::UpdateData
// then returns false and the dialog stays open.
class DatenAustausch {
 public:
  // nurFeld: reading, only the field with that id is read and checked (the one the user left
  // or edited); every other member keeps its value. 0 for all fields.
  DatenAustausch(QWidget* dialog, bool speichern, int nurFeld = 0);

  // True when the fields are read into the members, false when the fields are filled.
  bool Speichern() const { return speichern_; }
  QWidget* Dialog() const { return dialog_; }

  void Text(int id, QString& value);
  void Text(int id, std::string& value);

  // A number field with its range, named for the messages. Numbers start at their first digit
  // in the field. A field that still says what it was filled with gives back the value it was
  // filled with, to the last digit: a value shown rounded and left alone stays as it was. A
  // text that is no number, a whole-number field's number with decimals and a number outside
  // the range get the same one message, which names the field and its range ("Die
  // Vollgeschoßhöhe muss zwischen 1,50 m und 10 m liegen."; a number typed with a point where
  // the user writes a comma is told so, too). So does a value filled in that lies outside (read
  // from a file). A refused value never reaches the member.
  void Bereich(int id, double& value, const Wertebereiche::Feld& feld, Feldgenauigkeit genauigkeit = {});
  void Bereich(int id, int& value, const Wertebereiche::Feld& feld);
  // A number no check of the exchange refuses: a field the user cannot change (greyed out,
  // computed) or one the dialog checks itself first. Filled as the unit shows it; a text that
  // is no number leaves the member as it is.
  void Wert(int id, double& value, Feldgenauigkeit genauigkeit = {});
  void Wert(int id, int& value);
  // A number field whose range the dialog checks itself, with messages that say more (which
  // row): a text that is no number gets the field's message, any number passes.
  void Zahl(int id, double& value, const Wertebereiche::Feld& feld, Feldgenauigkeit genauigkeit = {});
  // Text plus the length check on saving; on filling, the field takes no more characters. The
  // limit is for typing: a longer text the program puts in (a catalogue name) shows whole and
  // may be kept, edited or shortened, never lengthened.
  void MaxZeichen(int id, QString& value, int maxZeichen);
  void MaxZeichen(int id, std::string& value, int maxZeichen);

  // Check box: 0 unchecked, 1 checked, 2 undetermined.
  void Check(int id, int& value);
  // Check box of a stored flag: checked for the code `an`, unchecked for `aus`; saving gives
  // `an` or `aus`. Any other stored value shows undetermined and stays as it was stored unless
  // the user ticks or clears the box: the program never turns a value it cannot read into one
  // of its own behind the user's back.
  void Check(int id, int& code, int aus, int an);
  // The check-box state (0, 1, 2 undetermined) of a stored flag, as Check shows it.
  static int Kaestchenstand(int code, int aus, int an);
  // The code a check-box state gives back: `an`, `aus`, or `bisher` while undetermined.
  static int CodeVon(int stand, int aus, int an, int bisher);
  // Radio group starting at the button with that id: index of the checked one, -1 for none.
  void Radio(int id, int& value);
  // Selected index of a list or combo box, -1 for none.
  void ComboIndex(int id, int& value);

  // A check of the dialog's own: shows the text with the focus on the field and ends the
  // exchange.
  [[noreturn]] void Fehler(int id, const QString& text);

  // Thrown by a failed check; caught by Austauschen.
  struct Abbruch {};

  // Runs the dialog's exchange in one direction (reading only the field nurFeld, when not 0);
  // false after a failed check. While a failed
  // check is being reported (its message box takes the focus, then the focus goes back to the
  // field) every field that loses the focus ends its editing: reading the fields again then
  // would report the same value twice, so it is refused at once.
  static bool Austauschen(QWidget* dialog, bool speichern, const std::function<void(DatenAustausch&)>& austausch,
                          int nurFeld = 0);
  static bool MeldetFehler();
  // Whether a number field still shows the text the exchange last put there.
  static bool ZeigtGefuellt(const QWidget* feld);

  // The text of the length check, with %1 for the limit.
  static QString TextMaxZeichen();
  // The message of a refused number field: the field's name and range, and a hint where the
  // text typed was a number with a point in place of the user's decimal comma.
  static QString TextBereich(const Wertebereiche::Feld& feld, const QString& getippt = {});
  // The hint of TextBereich for what the field holds, for a dialog's own message.
  QString KommaHinweis(int id) const;

  // A double as the dialogs show it: up to 15 significant digits in the user's style.
  static QString FormatDouble(double value);
  // A value computed outside an exchange into a number field, as its unit shows it; a later
  // exchange that finds the text as it was put there takes the value to its last digit.
  static void ZeigeWert(QWidget* feld, double value, Feldgenauigkeit genauigkeit);

 private:
  // Whether this exchange reads or fills the field with that id.
  bool Betrifft(int id) const { return !speichern_ || nurFeld_ == 0 || nurFeld_ == id; }
  // The field with that id; null for one this exchange leaves alone (reading only another).
  QWidget* Feld(int id) const;
  // A number field that is filled: shown as the unit shows it, the value kept for reading back.
  void FuelleZahl(QWidget* w, double value, Feldgenauigkeit genauigkeit);
  // Wert and Zahl: with feld, a text that is no number is refused with its range; without, the
  // member keeps its value.
  void Zahlfeld(int id, double& value, const Wertebereiche::Feld* feld, Feldgenauigkeit genauigkeit);
  // The whole-number Wert and Bereich: with feld, a text outside it or no whole number is
  // refused with its range; without, the member keeps its value.
  void Ganzzahlfeld(int id, int& value, const Wertebereiche::Feld* feld);

  QWidget* dialog_;
  bool speichern_;
  int nurFeld_;
};
