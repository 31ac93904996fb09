#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/gui/Befehle.h"
#include "platform/gui/OffeneEingabe.h"
#include "platform/gui/Wartecursor.h"
#include "platform/gui/ZaviDialog.h"

class DialogRahmen;
class EingabeRahmen;
class Haus;
class QComboBox;

// A page of the guided input on which one typical construction of the building is chosen
// before the floor plan is drawn: the building's template record of one element kind, shown
// with its name, area and comment, taken from the existing-construction catalogue ("Aus
// &DB..."), stored there ("&Nach DB..."), refined in its details dialog ("De&tails...").
// "&Weiter >>" and "<< &Zurück" store the page and move the input on or back through the
// main window. A modeless page; Enter and Escape do nothing. The kinds differ in their
// control ids, texts and the dialogs they open (derived classes).
class CEinzelSeite : public ZaviDialog, public OffeneEingabe {
  Q_OBJECT
 public:
  static constexpr int IdFlaeche = 1128;
  static constexpr int IdKommentar = 1124;
  static constexpr int IdAusDB = 1118;
  static constexpr int IdNachDB = 1119;
  static constexpr int IdGegenText = 1263;
  static constexpr int IdHilfe = 57670;
  static constexpr int kMaxName = 30;
  static constexpr int kMaxKommentar = 255;

  // What tells one kind's page from another's.
  struct Art {
    int Vorlage;             // the page's template id
    const char* Titel;       // the caption
    const char* Hilfethema;  // the help section of the page
    int IdName;
    int IdDetails;
    int IdWeiter;
    int IdZurueck;
    int IdSchrittVor;
    int IdSchrittIst;
    int IdSchrittNach;
    int IdGegen;            // 0: the kind has no adjacent-space list
    const char* GegenText;  // the list's label
    std::vector<const char*> Angrenzungen;
    bool Fenster = false;  // the window page: glazing name, frame share, no save dialog
  };

  static QString TextUnzulaessig() {
    return QStringLiteral(
        "Die Eingabe ist nicht zulässig.\nPrüfen Sie bitte die Eingabedaten.\nLeereingaben können nicht "
        "verarbeitet werden.");
  }

  ~CEinzelSeite() override;

  // Creates the page modeless (hidden) and initialises it, which takes the catalogue's default
  // construction when the template has none yet.
  bool Create();

  const Art& GetArt() const { return art_; }

  // Shows the template of the active document's building; one that has no construction yet
  // takes the catalogue's default. Run at the first show and after the building was replaced.
  void Neu();

  // Page to template record; false, with the template unchanged, after a failed check of a
  // field.
  bool SaveEingabe();
  // Template record to page.
  void LoadEingabe();
  // The template is a usable construction; otherwise says so and returns false.
  bool CheckEingabe();

  // Typed but not yet stored by "&Weiter >>" or "<< &Zurück".
  bool HatOffeneEingabe() const override;
  bool UebernimmEingabe() override;

  void OnWeiter();
  void OnZurueck();
  void OnDetails();
  void OnAusDB();
  void OnNachDB();
  void OnSelchangeGegen(int index);

  // Members exchanged with the controls.
  QString Name;
  double Flaeche = 0.0;
  QString Kommentar;
  int Angrenzung = 0;
  double Rahmenanteil = 0.0;  // per cent, window page only
  // Set only while the page takes the default construction by itself.
  bool AutoAuswahl = false;

  // The names of the previous, this and the next step in the page's step row.
  void ZeigeSchritte(const std::string& vor, const std::string& ist, const std::string& nach);

 protected:
  CEinzelSeite(QWidget* parent, EingabeRahmen* rahmen, Art art);

  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

  Haus* Gebaeude() const;
  // What the page was given of the main window, for the dialogs it opens; null without it.
  DialogRahmen* Dialograhmen() const;

  // What the kind does with its template record of the building.
  virtual bool HatVorlage() const = 0;
  // Template to members (name, area, comment, adjacent space, frame share).
  virtual void LeseVorlage() = 0;
  // Members to template.
  virtual void SchreibeVorlage() = 0;
  virtual void SchreibeAngrenzung(int index) { (void)index; }
  virtual bool VorlageGueltig() const = 0;
  virtual bool VorlageOhneName() const = 0;
  // The dialogs of the kind, each run modally on a copy of the template; true when the copy
  // was taken back. The catalogue's dialogs are prepared under the wait cursor and run without
  // it.
  virtual bool LaufeDetails() = 0;
  virtual bool LaufeAuswahl(bool automatisch) = 0;
  // Runs picker P of the existing-construction catalogue on bauteil; true with bauteil replaced
  // by the pick.
  template <class P, class T, class... Args>
  bool LaufeKatalogAuswahl(T& bauteil, bool automatisch, Args... args) {
    Wartecursor warten;
    P dlg(this, args...);
    dlg.Bauteil = bauteil;
    dlg.Automatisch = automatisch;
    warten.Ende();
    if (dlg.DoModal() != IDOK) return false;
    bauteil = dlg.Bauteil;
    return true;
  }
  virtual void LaufeSpeichern() {}
  // The page became the active window.
  virtual void OnAktiviert() {}

 private:
  void Baue();

  EingabeRahmen* rahmen_;
  Art art_;
  QComboBox* gegen_ = nullptr;
  // The fields as the template filled them.
  QStringList geladen_;
};
