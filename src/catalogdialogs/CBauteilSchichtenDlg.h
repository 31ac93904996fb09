#pragma once

#include <QString>

#include "catalogdialogs/CKatalogDialog.h"
#include "model/Wertepruefung.h"

class DSchicht;
class DSchichtArray;
class QLineEdit;

// The layer sub-dialog of the construction save dialogs: one layer of the build-up at a time,
// chosen by its number counted from the inside. Changing the number stores the layer shown and
// shows the other one; a number beyond the last layer adds empty layers up to it. "Schließe&n"
// stores the layer shown; Escape leaves it as it was (layers left earlier stay changed).
class CBauteilSchichtenDlg : public CKatalogDialog {
  Q_OBJECT
 public:
  static constexpr int IdNummer = 1040;
  static constexpr int IdNummerHoch = 1041;
  static constexpr int IdNummerRunter = 1042;
  static constexpr int IdName = 1051;
  static constexpr int IdLambda = 1095;
  static constexpr int IdDicke = 1014;
  static constexpr int IdMu = 1020;
  static constexpr int IdLangtext = 1106;
  static constexpr int IdBitmappfad = 1107;
  static constexpr int IdDurchsuchen = 1108;

  // The caption names the build-up; mitBild adds the picture field (walls).
  CBauteilSchichtenDlg(const QString& titel, bool mitBild, DSchichtArray* schichtaufbau, QWidget* parent = nullptr,
                       DialogRahmen* rahmen = nullptr);

  DSchichtArray* Schichtaufbau = nullptr;
  unsigned int Nummer = 0;  // the layer shown, from 1
  QString Name;
  double Lambda = 0.0;  // W/(mK)
  double Dicke = 0.0;   // cm
  double Mu = 0.0;
  QString Langtext;
  QString Bitmappfad;

  // Store: the fields into the layer shown (Nummer); returns the result of the checks. Load:
  // the layer Nummer into the fields.
  bool ExchangeSchicht(bool speichern);
  void OnChangeNummer();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  // The arrow keys in the number field step the number as the arrow buttons do.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Schritt(int richtung);
  void ZeigeNummer();
  void OnDurchsuchen();

  QLineEdit* nummer_ = nullptr;
  bool zeigeNummer_ = false;
  bool mitBild_ = false;

 protected:
  // The lowest mu a layer takes: a ceiling's layers may hold -1, as the details dialog allows.
  Wertebereiche::Feld mu_ = Wertebereiche::kFeldMu;
};

class CBodenSchichtenDlg : public CBauteilSchichtenDlg {
 public:
  explicit CBodenSchichtenDlg(DSchichtArray* s, QWidget* p = nullptr, DialogRahmen* r = nullptr)
      : CBauteilSchichtenDlg(QStringLiteral("Schichten im Bodenaufbau"), false, s, p, r) {}
};
class CDeckeSchichtenDlg : public CBauteilSchichtenDlg {
 public:
  explicit CDeckeSchichtenDlg(DSchichtArray* s, QWidget* p = nullptr, DialogRahmen* r = nullptr)
      : CBauteilSchichtenDlg(QStringLiteral("Schichten im Deckenaufbau"), false, s, p, r) {
    mu_ = Wertebereiche::kFeldMuDecke;
  }
};
class CFlachdachSchichtenDlg : public CBauteilSchichtenDlg {
 public:
  explicit CFlachdachSchichtenDlg(DSchichtArray* s, QWidget* p = nullptr, DialogRahmen* r = nullptr)
      : CBauteilSchichtenDlg(QStringLiteral("Schichten im Flachdachaufbau"), false, s, p, r) {}
};
class CSteildachSchichtenDlg : public CBauteilSchichtenDlg {
 public:
  explicit CSteildachSchichtenDlg(DSchichtArray* s, QWidget* p = nullptr, DialogRahmen* r = nullptr)
      : CBauteilSchichtenDlg(QStringLiteral("Schichten im Steildachaufbau"), false, s, p, r) {}
};
class CWandSchichtenDlg : public CBauteilSchichtenDlg {
 public:
  explicit CWandSchichtenDlg(DSchichtArray* s, QWidget* p = nullptr, DialogRahmen* r = nullptr)
      : CBauteilSchichtenDlg(QStringLiteral("Schichten im Wandaufbau"), true, s, p, r) {}
};
