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
  DatenAustausch(QWidget* dialog, bool speichern);

  // True when the fields are read into the members, false when the fields are filled.
  bool Speichern() const { return speichern_; }
  QWidget* Dialog() const { return dialog_; }

  // Numbers start at their first digit in the field. A number field that still says what it
  // was filled with gives back the value it was filled with, to the last digit: a value shown
  // rounded and left alone stays as it was.
  void Text(int id, int& value);
  void Text(int id, double& value);
  // A value of a unit, shown rounded as the unit needs.
  void Text(int id, double& value, Feldgenauigkeit genauigkeit);
  void Text(int id, QString& value);
  void Text(int id, std::string& value);

  // Text plus the range check on saving; a field that holds no number is told the range too.
  void Bereich(int id, int& value, int min, int max);
  void Bereich(int id, double& value, double min, double max);
  void Bereich(int id, double& value, double min, double max, Feldgenauigkeit genauigkeit);
  // A value with a named range: a text that is no number and a number outside the range get
  // the same one message, which names the range ("Die Vollgeschoßhöhe muss zwischen 1,50 m
  // und 10 m liegen."). So does a value filled in that lies outside (read from a file).
  void Bereich(int id, double& value, const Wertebereiche::Feld& feld, Feldgenauigkeit genauigkeit = {});
  void Bereich(int id, int& value, const Wertebereiche::Feld& feld);
  // Text plus the length check on saving; on filling, the field takes no more characters. The
  // limit is for typing: a longer text the program puts in (a catalogue name) shows whole and
  // may be kept, edited or shortened, never lengthened.
  void MaxZeichen(int id, QString& value, int maxZeichen);
  void MaxZeichen(int id, std::string& value, int maxZeichen);

  // Check box: 0 unchecked, 1 checked, 2 undetermined.
  void Check(int id, int& value);
  // Radio group starting at the button with that id: index of the checked one, -1 for none.
  void Radio(int id, int& value);
  // Selected index of a list or combo box, -1 for none.
  void ComboIndex(int id, int& value);

  // A check of the dialog's own: shows the text with the focus on the field and ends the
  // exchange.
  [[noreturn]] void Fehler(int id, const QString& text);

  // Thrown by a failed check; caught by Austauschen.
  struct Abbruch {};

  // Runs the dialog's exchange in one direction; false after a failed check. While a failed
  // check is being reported (its message box takes the focus, then the focus goes back to the
  // field) every field that loses the focus ends its editing: reading the fields again then
  // would report the same value twice, so it is refused at once.
  static bool Austauschen(QWidget* dialog, bool speichern, const std::function<void(DatenAustausch&)>& austausch);
  static bool MeldetFehler();

  // Texts of the checks, with %1 and %2 for the bounds.
  static QString TextGanzeZahl();
  static QString TextZahl();
  static QString TextGanzeZahlBereich();
  static QString TextZahlBereich();
  static QString TextMaxZeichen();

  // A double as the dialogs show it: up to 15 significant digits in the user's style.
  static QString FormatDouble(double value);
  // A value computed outside an exchange into a number field, as its unit shows it; a later
  // exchange that finds the text as it was put there takes the value to its last digit.
  static void ZeigeWert(QWidget* feld, double value, Feldgenauigkeit genauigkeit);

 private:
  QWidget* Feld(int id) const;
  // fehler: the text when the field holds no number.
  void Zahl(int id, double& value, const QString& text, const QString& fehler);
  void GanzeZahl(int id, int& value, const QString& fehler);

  QWidget* dialog_;
  bool speichern_;
};
