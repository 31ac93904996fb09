#pragma once

#include <QString>
#include <functional>

#include "app/OptSeite.h"
#include "model/DHeizung.h"

class HausRahmen;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Sanierung": what the heating of a new renovation variant takes: its own fuel, operating
// hours and distribution, or each "wie Bestand" (those of the existing heating, shown greyed).
class OptSanHeizung : public OptSeite {
  Q_OBJECT
 public:
  enum Id {
    kBrennstoff = 1006,
    kBrennstoffBestand = 1267,
    kStunden = 1148,
    kStundenBestand = 1268,
    kVerteilung = 1271,
    kNutzungsgrad = 1270,
    kVerteilungBestand = 1269,
  };
  // The fuels of the list, by fuel code 0 to 4.
  static constexpr int kAnzahlBrennstoffe = 5;

  // rahmen (may be null) gives the active document's building, whose heating is the existing one.
  explicit OptSanHeizung(HausRahmen* rahmen = nullptr, QWidget* parent = nullptr);

  // The efficiency in per cent of a distribution kind of the list; -1 for any other text.
  static double ProzentDerVerteilung(const QString& text);

  // The existing heating (variant 0 of the active document's building); null for none, and
  // the defaults of a heating are shown then. Tests replace it.
  std::function<const DHeizung*()> Bestand;

  int BrennstoffIndex = -1;
  int BrennstoffBeibehalten = 0;
  double Stunden = 0;
  int StundenBeibehalten = 0;
  QString Verteilung;
  double Prozent = 0;
  int VerteilungBeibehalten = 0;

  void OnSetActive() override;

 protected:
  void DoDataExchange(DatenAustausch& dx) override;
  void VonOptionen(const DOptionen& optionen) override;
  void InOptionen(DOptionen& optionen) const override;

 private:
  DHeizung BestandsHeizung() const;
  void Freigeben();
  void OnBrennstoffBestand();
  void OnStundenBestand();
  void OnVerteilungBestand();
  void OnVerteilungGewaehlt(int index);

  // The fuel code the options held when the page became active: the list shows codes 0 to 4
  // only, and a list without selection keeps it.
  int brennstoffVorher_ = 0;
  QComboBox* brennstoff_ = nullptr;
  QCheckBox* brennstoffBestand_ = nullptr;
  QLineEdit* stunden_ = nullptr;
  QCheckBox* stundenBestand_ = nullptr;
  QComboBox* verteilung_ = nullptr;
  QLineEdit* prozent_ = nullptr;
  QCheckBox* verteilungBestand_ = nullptr;
};
