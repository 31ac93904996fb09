/*
 * Edits one building element and its layers, of which kZeilen rows show a movable section.
 * UpdateData carries values between the controls and the members, SaveZeilen copies the row
 * members into the layer records behind fenster_, and ShowZeilen goes the opposite way. While the
 * user types, ComputeUWert works on copies made from the controls and leaves the records alone.
 * The rows must be saved before the section moves, because their meaning depends on its offset.
 * Layer records therefore change during editing, while the element's own fields are written in
 * OnOK.
 */
#include "elements/CBauteilDetailsDlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "calc/UWert.h"
#include "catalogdialogs/CKatalogDialog.h"
#include "catalogdialogs/CSchichtSpeichernDlg.h"
#include "catalogdialogs/CSchichtenDatenbankDlg.h"
#include "elements/CBitmapKnopf.h"
#include "elements/SchichtKatalog.h"
#include "model/DBauteilOpaque.h"
#include "model/DSchicht.h"
#include "model/Haus.h"
#include "model/Wertebereiche.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/DialogRahmen.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "platform/gui/Kennung.h"
#include "platform/gui/Wartecursor.h"

CBauteilDetailsDlg::CBauteilDetailsDlg(const Art& art, QWidget* parent, SchichtKatalog* katalog, const Haus* haus,
                                       DialogRahmen* rahmen)
    : ZaviDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      art_(art),
      katalog_(katalog),
      haus_(haus),
      rahmen_(rahmen) {
  setModal(true);
  Baue();
}

CBauteilDetailsDlg::~CBauteilDetailsDlg() = default;

// Runs once from the constructor and reads nothing of the element. OnInitDialog supplies the
// contents later and replaces the window title set here by the one in art_.
void CBauteilDetailsDlg::Baue() {
  setWindowTitle(art_.Flachdach ? QStringLiteral("Flachdachdetails") : QStringLiteral("Wanddetails"));
  auto* haupt = new QVBoxLayout(this);
  haupt->addWidget(Mit(new QLabel(this), IdLabel));
  auto* benutzen = Mit(new QCheckBox(QStringLiteral("&Schichtaufbau benutzen"), this), IdSchichtenBenutzen);
  haupt->addWidget(benutzen);
  // The clicked signal comes from the user's action and not from setChecked, so filling the dialog
  // does not start the handler. The other check boxes rely on this too.
  connect(benutzen, &QCheckBox::clicked, this, &CBauteilDetailsDlg::OnSchichtaufbauBenutzen);

  auto* oben = new QGridLayout;
  auto zeileOben = [&](int r, const QString& text, int id, const QString& einheit) {
    auto* label = new QLabel(text, this);
    auto* edit = Mit(new QLineEdit(this), id);
    label->setBuddy(edit);
    oben->addWidget(label, r, 0);
    oben->addWidget(edit, r, 1);
    if (!einheit.isEmpty()) oben->addWidget(new QLabel(einheit, this), r, 2);
  };
  zeileOben(0, QStringLiteral("&U-Wert:"), IdUWert, QStringLiteral("W/m²K"));
  zeileOben(1, QStringLiteral("Di&cke:"), IdDicke, QStringLiteral("cm"));
  zeileOben(2, QStringLiteral("&Bezeichnung:"), IdName, {});
  haupt->addLayout(oben);

  auto* sanierung = new QGroupBox(QStringLiteral("Sanierung"), this);
  auto* sg = new QGridLayout(sanierung);
  sg->addWidget(new QLabel(QStringLiteral("möglich"), sanierung), 0, 0);
  auto* erforderlichText = new QLabel(QStringLiteral("erforderlich"), sanierung);
  sg->addWidget(erforderlichText, 0, 1, 1, 2);
  auto* innen = Mit(new QCheckBox(QStringLiteral("&Innenseite"), sanierung), IdMoeglichInnen);
  auto* zwischen = Mit(new QCheckBox(QStringLiteral("&Zwischenräume"), sanierung), IdMoeglichZwischen);
  auto* aussen = Mit(new QCheckBox(QStringLiteral("A&ußenseite"), sanierung), IdMoeglichAussen);
  auto* erfInnen = Mit(new QCheckBox(QStringLiteral("Inn&enseite"), sanierung), IdErforderlichInnen);
  auto* erfAussen = Mit(new QCheckBox(QStringLiteral("Außensei&te"), sanierung), IdErforderlichAussen);
  auto* wertInnen = Mit(new QLineEdit(sanierung), IdWertInnen);
  auto* wertAussen = Mit(new QLineEdit(sanierung), IdWertAussen);
  sg->addWidget(innen, 1, 0);
  sg->addWidget(zwischen, 2, 0);
  sg->addWidget(aussen, 3, 0);
  sg->addWidget(erfInnen, 1, 1);
  sg->addWidget(wertInnen, 1, 2);
  sg->addWidget(erfAussen, 3, 1);
  sg->addWidget(wertAussen, 3, 2);
  auto* fassade = Mit(new QCheckBox(QStringLiteral("Gesamte Fassade betrachten"), sanierung), IdGesamteFassade);
  sg->addWidget(fassade, 4, 0, 1, 3);
  if (art_.Flachdach) {
    auto* warm = Mit(new QRadioButton(QStringLiteral("&Warmdach"), sanierung), IdWarmdach);
    auto* kalt = Mit(new QRadioButton(QStringLiteral("Kaltdach"), sanierung), IdKaltdach);
    sg->addWidget(warm, 5, 0);
    sg->addWidget(kalt, 5, 1);
    wertInnen->setEnabled(false);
    wertAussen->setEnabled(false);
  } else {
    // These controls are created and then hidden, not left out, because DoDataExchange and
    // UpdateButtons address their ids for every kind of element.
    for (QWidget* w : {static_cast<QWidget*>(erforderlichText), static_cast<QWidget*>(erfInnen),
                       static_cast<QWidget*>(erfAussen), static_cast<QWidget*>(wertInnen),
                       static_cast<QWidget*>(wertAussen), static_cast<QWidget*>(fassade)})
      w->hide();
  }
  haupt->addWidget(sanierung);
  // This changes only whether the box can be used. A tick left in "erforderlich" after "möglich"
  // was taken away stays in the control, and OnOK drops it by combining the two.
  connect(innen, &QCheckBox::clicked, this, [this, innen] { Aktiviere(IdErforderlichInnen, innen->isChecked()); });
  // Remembers that the user touched the box, whichever way it went; OnOK looks at this together
  // with the tick itself before it asks about losing it.
  connect(zwischen, &QCheckBox::clicked, this, [this] { zwischenGeklickt_ = true; });
  connect(aussen, &QCheckBox::clicked, this,
          [this, aussen] { Aktiviere(IdErforderlichAussen, aussen->isChecked()); });
  // SaveZeilen reads the new tick into ErforderlichInnen as part of the whole exchange. If some
  // field is refused, the member is not relied on and the cost field keeps its state.
  connect(erfInnen, &QCheckBox::clicked, this, [this] {
    if (SaveZeilen()) Aktiviere(IdWertInnen, ErforderlichInnen != 0);
  });
  connect(erfAussen, &QCheckBox::clicked, this, [this] {
    if (SaveZeilen()) Aktiviere(IdWertAussen, ErforderlichAussen != 0);
  });

  auto* aufbau = new QGroupBox(QStringLiteral("Schichtaufbau"), this);
  auto* ag = new QGridLayout(aufbau);
  const QString koepfe[] = {QStringLiteral("Material"), QStringLiteral("Lambda\n [W/mK]"),
                            QStringLiteral("Dicke\n[cm]"), QStringLiteral("µ"), QStringLiteral("R-Wert\n[m²K/W]")};
  for (int s = 0; s < 5; ++s) ag->addWidget(new QLabel(koepfe[s], aufbau), 0, s + 2);
  for (int k = 0; k < kZeilen; ++k) {
    const int r = k + 1;
    auto* seite = Mit(new QLabel(aufbau), IdSeite[k]);
    // The rows stay where they are while the labels move with the scrolling.
    seite->setMinimumWidth(std::max(seite->fontMetrics().horizontalAdvance(QStringLiteral("innen")),
                                    seite->fontMetrics().horizontalAdvance(QStringLiteral("außen"))));
    ag->addWidget(seite, r, 0);
    auto* radio = Mit(new QRadioButton(QString::number(k + 1), aufbau), IdRadio[k]);
    // The dialog checks the radio of the selected layer itself, also none at all.
    radio->setAutoExclusive(false);
    ag->addWidget(radio, r, 1);
    connect(radio, &QRadioButton::clicked, this, [this, k] { OnZeile(k + 1); });
    // The order fixes the column numbers used by PruefeZeilenfeld and TauscheZeilenfeld: 1 is
    // lambda, 2 the thickness and 3 mu. Column 0, the name, has no numeric check.
    const int ids[] = {IdMaterial[k], IdLambda[k], IdZeileDicke[k], IdMu[k]};
    for (int s = 0; s < 4; ++s) {
      auto* edit = Mit(new QLineEdit(aufbau), ids[s]);
      // The filter makes the row that receives the focus the selected layer, so the buttons act on
      // the row being typed in.
      edit->installEventFilter(this);
      if (s > 0) {
        SetZahlenfeld(edit, QStringLiteral("0,00000"));
        Feldverlassen::BeimVerlassen(edit, this, [this, k, s] { PruefeZeilenfeld(k, s); });
      } else {
        SetNamensfeld(edit);
        // Room for the catalogue's longest material names (some 40 characters), which often
        // differ only in their last word ("..., Normalmörtel", "..., Leichtmörtel").
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 42 + 12);
      }
      ag->addWidget(edit, r, s + 2);
      // A changed name, thickness or lambda changes the U-value; mu counts for nothing here.
      if (s < 3) {
        // While ShowZeilen fills the fields one after another, zeigt_ holds this back; otherwise a
        // U-value would be computed from rows of which some still show the former section.
        connect(edit, &QLineEdit::textChanged, this, [this] {
          if (!zeigt_) ComputeUWert();
        });
      }
    }
    auto* rWert = Mit(new QLabel(aufbau), IdR[k]);
    rWert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ag->addWidget(rWert, r, 6);
  }
  ag->setColumnStretch(2, 3);
  auto* pfeile = new QVBoxLayout;
  const std::pair<int, const char*> knoepfe[] = {
      {IdErste, "BIT_M_UP"}, {IdHoch, "BIT_UP"}, {IdRunter, "BIT_DOWN"}, {IdLetzte, "BIT_M_DOWN"}};
  for (const auto& [id, bild] : knoepfe) {
    auto* k = Mit(new CBitmapKnopf(aufbau), id);
    k->LoadBitmaps(QString::fromLatin1(bild));
    pfeile->addWidget(k);
  }
  // Every layer of the list is within reach: the bar shows how many there are and which of
  // them the rows show.
  auto* balken = Mit(new QScrollBar(Qt::Vertical, aufbau), IdRollbalken);
  balken->setPageStep(kZeilen);
  balken->setSingleStep(1);
  // valueChanged is also emitted when the value is set from code, which is why ZeigeLage blocks
  // the signals while it adjusts the bar.
  connect(balken, &QScrollBar::valueChanged, this, &CBauteilDetailsDlg::OnRollbalken);
  ag->addWidget(balken, 1, 7, kZeilen, 1);
  ag->addLayout(pfeile, 1, 8, kZeilen, 1);
  connect(static_cast<CBitmapKnopf*>(GetDlgItem(IdErste)), &QAbstractButton::clicked, this,
          &CBauteilDetailsDlg::OnErste);
  connect(static_cast<CBitmapKnopf*>(GetDlgItem(IdHoch)), &QAbstractButton::clicked, this,
          &CBauteilDetailsDlg::OnHoch);
  connect(static_cast<CBitmapKnopf*>(GetDlgItem(IdRunter)), &QAbstractButton::clicked, this,
          &CBauteilDetailsDlg::OnRunter);
  connect(static_cast<CBitmapKnopf*>(GetDlgItem(IdLetzte)), &QAbstractButton::clicked, this,
          &CBauteilDetailsDlg::OnLetzte);
  haupt->addWidget(aufbau);

  auto* leiste = new QHBoxLayout;
  auto knopf = [&](int id, const QString& text) { return Leistenknopf(leiste, this, id, text); };
  auto* ok = knopf(IdOk, QStringLiteral("&OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(knopf(IdAusDB, QStringLiteral("Aus &DB...")), &QPushButton::clicked, this, &CBauteilDetailsDlg::OnAusDB);
  connect(knopf(IdNachDB, QStringLiteral("&Nach DB...")), &QPushButton::clicked, this,
          &CBauteilDetailsDlg::OnNachDB);
  connect(knopf(IdLoeschen, QStringLiteral("&Löschen")), &QPushButton::clicked, this,
          &CBauteilDetailsDlg::OnLoeschen);
  connect(knopf(IdAbbrechen, QStringLiteral("&Abbrechen")), &QPushButton::clicked, this, [this] { OnCancel(); });
  // The guide's section on layer build-ups, opened over this dialog.
  SetHilfethema(this, QStringLiteral("schichtaufbau"));
  connect(knopf(IdHilfe, QStringLiteral("&Hilfe")), &QPushButton::clicked, this, [this] {
    if (rahmen_) rahmen_->ZeigeHilfe(this, Hilfethema(this));
  });
  haupt->addLayout(leiste);
}

QLineEdit* CBauteilDetailsDlg::Edit(int id) const { return qobject_cast<QLineEdit*>(GetDlgItem(id)); }

void CBauteilDetailsDlg::Aktiviere(int id, bool an) {
  if (QWidget* w = GetDlgItem(id)) w->setEnabled(an);
}

// Passes the focus on before a control is disabled. Without this Qt would choose the next control
// itself, and the keyboard user would land somewhere unrelated.
void CBauteilDetailsDlg::Weg(int id, int ziel) {
  QWidget* w = GetDlgItem(id);
  if (w && w->hasFocus()) {
    if (QWidget* z = GetDlgItem(ziel)) z->setFocus(Qt::OtherFocusReason);
  }
}

bool CBauteilDetailsDlg::OnInitDialog() {
  DBauteilOpaque& e = Element();
  setWindowTitle(QString::fromUtf8(art_.Titel));
  SetFensterText(GetDlgItem(IdLabel), QString::fromUtf8(art_.Praefix) + QString::number(e.Nummer));

  // The element holds metres and the field shows centimetres, so 0.24 becomes 24; OnOK multiplies
  // by 0.01 to go back.
  Dicke = e.Dicke * 100.0;
  kWert = e.kWert;
  Name = QString::fromStdString(e.Name);
  // Every code other than kOhneSchichtaufbau counts as a build-up in use.
  SchichtenBenutzen = e.SchichtenBenutzen != DBauteilOpaque::kOhneSchichtaufbau ? 1 : 0;
  // The check boxes of the renovation flags: checked for the code that sets the flag.
  constexpr int kNichtMoeglich = DBauteilOpaque::kSanierungNichtMoeglich;
  constexpr int kMoeglich = DBauteilOpaque::kSanierungMoeglich;
  constexpr int kNichtErforderlich = DBauteilOpaque::kSanierungNichtErforderlich;
  constexpr int kErforderlich = DBauteilOpaque::kSanierungErforderlich;
  MoeglichInnen = DatenAustausch::Kaestchenstand(e.SanierungMoeglichInnen, kNichtMoeglich, kMoeglich);
  MoeglichZwischen = DatenAustausch::Kaestchenstand(e.SanierungMoeglichZwischen, kNichtMoeglich, kMoeglich);
  MoeglichAussen = DatenAustausch::Kaestchenstand(e.SanierungMoeglichAussen, kNichtMoeglich, kMoeglich);
  ErforderlichInnen =
      DatenAustausch::Kaestchenstand(e.SanierungErforderlichInnen, kNichtErforderlich, kErforderlich);
  ErforderlichAussen =
      DatenAustausch::Kaestchenstand(e.SanierungErforderlichAussen, kNichtErforderlich, kErforderlich);
  WertInnen = e.SowiesoKostenInnen;
  WertAussen = e.SowiesoKostenAussen;
  GesamteFassade = e.GesamteFassade;
  LiesArt();

  // The event filter, ComputeUWert and the scroll handler do nothing until this object exists,
  // because the controls they serve are created earlier, in the constructor. ShowZeilen needs it
  // and so comes later.
  fenster_ = std::make_unique<Schichtfenster>(e.Schichtaufbau);
  fenster_->Beginne();
  // A tick the element has with a cavity to fill is the user's as much as one set here.
  zwischenGeklickt_ = MoeglichZwischen && (!SchichtenBenutzen || HatHohlraum(e.Schichtaufbau));

  // UpdateButtons leaves the two cost fields alone, so their first state is set here and later
  // changes come from the clicks on "erforderlich".
  Aktiviere(IdWertInnen, ErforderlichInnen != 0);
  Aktiviere(IdWertAussen, ErforderlichAussen != 0);
  if (art_.Boden) {
    // Outside insulation of a floor needs a cold basement one can stand in.
    const Haus* haus = haus_;
    // Without a building there is nothing to decide by and the box stays usable. With one, a
    // cellar height of 1.0 passes and 0.9 does not.
    Aktiviere(IdMoeglichAussen,
              haus == nullptr || (haus->KellerBeheizt == Haus::kKellerUnbeheizt && haus->Kellerhoehe >= 1.0));
  }
  if (!titelErgaenzt_) {
    // An element of a guided page has no position yet: no dash with nothing after it.
    if (!e.Position.empty())
      setWindowTitle(windowTitle() + QStringLiteral(" - ") + QString::fromStdString(e.Position));
    titelErgaenzt_ = true;
  }
  ShowZeilen();
  return true;
}

void CBauteilDetailsDlg::DoDataExchange(DatenAustausch& dx) {
  namespace wb = Wertebereiche;
  // This tick is exchanged first because it decides, in the same pass, whether the U-value and the
  // thickness are read from their fields or left as ComputeUWert set them.
  dx.Check(IdSchichtenBenutzen, SchichtenBenutzen);
  if (SchichtenBenutzen) {
    // Computed from the layers, whose rows have their own checks: shown, never read back (a
    // build-up of no resistance shows them empty).
    if (!dx.Speichern()) {
      dx.Wert(IdUWert, kWert, kUWert);
      dx.Wert(IdDicke, Dicke, kZentimeter);
    }
  } else {
    dx.Bereich(IdUWert, kWert, wb::kFeldUWert, kUWert);
    dx.Bereich(IdDicke, Dicke, wb::kFeldDicke, kZentimeter);
  }
  dx.MaxZeichen(IdName, Name, 30);
  for (int k = 0; k < kZeilen; ++k) {
    dx.Text(IdMaterial[k], ZeileName[k]);
    for (int spalte = 1; spalte <= 3; ++spalte) TauscheZeilenfeld(dx, k, spalte);
  }
  dx.Check(IdMoeglichInnen, MoeglichInnen);
  dx.Check(IdMoeglichZwischen, MoeglichZwischen);
  dx.Check(IdMoeglichAussen, MoeglichAussen);
  dx.Check(IdErforderlichInnen, ErforderlichInnen);
  dx.Check(IdErforderlichAussen, ErforderlichAussen);
  dx.Bereich(IdWertInnen, WertInnen, wb::kFeldSowiesokostenInnen);
  dx.Bereich(IdWertAussen, WertAussen, wb::kFeldSowiesokostenAussen);
  dx.Check(IdGesamteFassade, GesamteFassade);
  // The two radio buttons exist only for a flat roof.
  if (art_.Flachdach) dx.Radio(IdWarmdach, Dachart);
}

// Exchanges one numeric field of one row. It is shared by the full exchange and by the check on
// leaving a field, so both apply the same ranges and messages.
void CBauteilDetailsDlg::TauscheZeilenfeld(DatenAustausch& dx, int k, int spalte) {
  if (spalte == 2) {
    dx.Bereich(IdZeileDicke[k], ZeileDicke[k], Wertebereiche::kFeldSchichtdicke);
    return;
  }
  if (spalte == 3) {
    dx.Bereich(IdMu[k], ZeileMu[k], art_.Mu);
    return;
  }
  double lambda = ZeileLambda[k];
  // One message for every wrong text, a word as much as a number out of range: it names the
  // range that is checked.
  const QString lambdaFehler = QString::fromStdString(TextLambdaZuKlein(fenster_->Offset() + k + 1));
  double gelesen = 0;
  // Text that is no number, and an empty field, are refused here before the value is taken over;
  // the test after the exchange then judges the number itself.
  if (dx.Speichern() && (!ParseWindowZahl(GetDlgItem(IdLambda[k]), &gelesen) ||
                         GetFensterText(GetDlgItem(IdLambda[k])).trimmed().isEmpty()))
    dx.Fehler(IdLambda[k], lambdaFehler + dx.KommaHinweis(IdLambda[k]));
  dx.Wert(IdLambda[k], lambda);
  if (dx.Speichern() && !LambdaFeldZulaessig(lambda)) dx.Fehler(IdLambda[k], lambdaFehler);
  ZeileLambda[k] = lambda;
}

// Checks a single field when it is left, without touching the others. With the build-up off the
// rows are blank and their contents count for nothing. The value goes into the row member, not yet
// into the layer record.
void CBauteilDetailsDlg::PruefeZeilenfeld(int k, int spalte) {
  if (!SchichtenBenutzen || !fenster_) return;
  DatenAustausch::Austauschen(this, true, [&](DatenAustausch& dx) { TauscheZeilenfeld(dx, k, spalte); });
}

// Gives the thickness in centimetres that the running calculation should use. Unreadable text
// counts as 0. A number outside the range, as can occur halfway through typing, is replaced by the
// record's value: a stored 0.1 m gives 10.
double CBauteilDetailsDlg::ZeilenDicke(int k) const {
  double wert = 0.0;
  if (!ParseWindowZahl(GetDlgItem(IdZeileDicke[k]), &wert)) return 0.0;
  if (Wertebereiche::kFeldSchichtdicke.Gueltig(wert)) return wert;
  return fenster_ ? fenster_->Zeile(k + 1).Dicke * 100.0 : 0.0;
}

// Follows the rule of ZeilenDicke, with LambdaFeldZulaessig as the test and no change of unit.
double CBauteilDetailsDlg::ZeilenLambda(int k) const {
  double wert = 0.0;
  if (!ParseWindowZahl(GetDlgItem(IdLambda[k]), &wert)) return 0.0;
  if (LambdaFeldZulaessig(wert)) return wert;
  return fenster_ ? fenster_->Zeile(k + 1).Lambda : 0.0;
}

// Brings the scroll bar and the side labels in line with the section shown. The layers come from
// the caller, so the outside label can follow what is being typed before it is saved.
void CBauteilDetailsDlg::ZeigeLage(const std::vector<DSchicht>& schichten) {
  if (!fenster_) return;
  const int anzahl = fenster_->Anzahl();
  const int offset = fenster_->Offset();
  if (auto* balken = qobject_cast<QScrollBar*>(GetDlgItem(IdRollbalken))) {
    // Without the blocker, setRange and setValue could call OnRollbalken and start another move
    // from within this update.
    const QSignalBlocker still(balken);
    // The range counts positions of the first row: three layers more than kZeilen give 0 to 3, and
    // a list that fits into the rows gives 0 to 0.
    balken->setRange(0, std::max(anzahl - kZeilen, 0));
    balken->setValue(offset);
    balken->setEnabled(SchichtenBenutzen != 0);
  }
  // The outside layer is the last that holds anything; of an empty list, its last row.
  int aussen = static_cast<int>(schichten.size()) - 1;
  while (aussen >= 0 && schichten[static_cast<std::size_t>(aussen)].IsEmpty()) --aussen;
  // With the build-up off the visible rows are blank, so the search above says nothing about the
  // real layers and the last place of the list is labelled.
  if (aussen < 0 || !SchichtenBenutzen) aussen = anzahl - 1;
  for (int k = 0; k < kZeilen; ++k) {
    const int i = offset + k;
    QString text;
    // If layers 0 to 2 are filled and the rest empty, the row of layer 0 reads "innen" and that of
    // layer 2 "außen". A single filled layer 0 is both and reads "innen/außen".
    if (i == 0) text = QStringLiteral("innen");
    if (i == aussen) text += text.isEmpty() ? QStringLiteral("außen") : QStringLiteral("/außen");
    SetFensterText(GetDlgItem(IdSeite[k]), text);
  }
}

void CBauteilDetailsDlg::OnRollbalken(int offset) {
  // Nothing is checked or redrawn when the section already stands at this offset.
  if (!fenster_ || offset == fenster_->Offset()) return;
  if (!CheckSchichtaufbau()) {
    // The rows keep what the user typed and the bar stays where they are.
    ZeigeLage(AktuelleSchichten());
    return;
  }
  // The move comes after the rows were checked and saved. Zeile(k + 1) refers to other layers from
  // here on, and a later save would write the typed values into those.
  fenster_->Gehe(offset);
  ShowZeilen();
}

// Loads the rows from the records and redraws everything that depends on them. Text not saved
// before the call is lost, so callers that must keep it run SaveZeilen or CheckSchichtaufbau
// first.
void CBauteilDetailsDlg::ShowZeilen() {
  for (int k = 0; k < kZeilen; ++k) {
    if (SchichtenBenutzen) {
      const DSchicht& s = fenster_->Zeile(k + 1);
      ZeileName[k] = QString::fromStdString(s.Name);
      ZeileLambda[k] = s.Lambda;
      ZeileMu[k] = s.Mu;
      ZeileDicke[k] = s.Dicke * 100.0;
    } else {
      // Only the row members are blanked; the layer records stay and come back when the build-up
      // is switched on again.
      ZeileName[k].clear();
      ZeileLambda[k] = 0.0;
      ZeileMu[k] = 0.0;
      ZeileDicke[k] = 0.0;
    }
    SetFensterText(GetDlgItem(IdRadio[k]), QString::number(fenster_->Offset() + k + 1));
  }
  UpdateButtons();
  zeigt_ = true;
  const bool ok = UpdateData(false);
  zeigt_ = false;
  ZeigeLage(AktuelleSchichten());
  // The calculation reads the controls, so it runs once, after all of them have been filled.
  if (ok) ComputeUWert();
}

// Copies the rows into the records of the section shown. It applies the checks of the single
// fields, while the rules that join name, thickness and lambda are those of CheckSchichtaufbau.
// When a field is refused, no record is changed.
bool CBauteilDetailsDlg::SaveZeilen() {
  if (!UpdateData(true)) return false;
  // Rows cleared while the build-up is off hold nothing of the layers; copying them would
  // wipe the layers the user gets back on switching it on again.
  if (!SchichtenBenutzen) return true;
  for (int k = 0; k < kZeilen; ++k) {
    DSchicht& s = fenster_->Zeile(k + 1);
    s.Name = ZeileName[k].toStdString();
    s.Lambda = ZeileLambda[k];
    s.Mu = ZeileMu[k];
    s.Dicke = ZeileDicke[k] * 0.01;
  }
  return true;
}

// Computes and shows the resistance of one row from its current text. belueftet carries the state
// from layer to layer, so the rows must be taken from inside to outside, starting with the state
// reached by the layers before them.
double CBauteilDetailsDlg::ComputeZeileR(int zeile, bool* belueftet) {
  const int k = zeile - 1;
  DSchicht s;
  s.Name = GetFensterText(GetDlgItem(IdMaterial[k])).toStdString();
  s.Dicke = ZeilenDicke(k) * 0.01;
  s.Lambda = ZeilenLambda(k);
  const ZeileR r = ::ComputeZeileR(s, *belueftet, art_.Richtung);
  // Set only after this row was computed: the ventilated layer itself is still treated with the
  // state it was reached in, and the layers outside it see the change.
  if (!*belueftet && s.IsHinterlueftung()) *belueftet = true;
  SetFensterText(GetDlgItem(IdR[k]), QString::fromStdString(ZeileRText(r, BenutzerZahlenstil())));
  return r.Beitrag;
}

// Returns a copy of the whole list in which the visible rows are replaced by what their fields
// show. This lets the U-value and the labels follow the typing while the records stay unchanged
// until SaveZeilen.
std::vector<DSchicht> CBauteilDetailsDlg::AktuelleSchichten() {
  const DSchichtArray& liste = Element().Schichtaufbau;
  std::vector<DSchicht> schichten;
  schichten.reserve(static_cast<std::size_t>(liste.GetSize()));
  // A null entry becomes an empty layer and is not skipped, since the positions must match the
  // offset of the section.
  for (const DSchicht* s : liste) schichten.push_back(s ? *s : DSchicht());
  if (!fenster_) return schichten;
  const int offset = fenster_->Offset();
  for (int k = 0; k < kZeilen && offset + k < static_cast<int>(schichten.size()); ++k) {
    DSchicht& s = schichten[static_cast<std::size_t>(offset + k)];
    s.Name = GetFensterText(GetDlgItem(IdMaterial[k])).toStdString();
    s.Dicke = ZeilenDicke(k) * 0.01;
    s.Lambda = ZeilenLambda(k);
    double mu = 0.0;
    // A mu that is unreadable or out of range leaves the record's value in the copy.
    s.Mu = ParseWindowZahl(GetDlgItem(IdMu[k]), &mu) && art_.Mu.Gueltig(mu) ? mu : s.Mu;
  }
  return schichten;
}

void CBauteilDetailsDlg::ZeigeZwischenraeume(bool moeglich) {
  Aktiviere(IdMoeglichZwischen, moeglich);
  if (QWidget* w = GetDlgItem(IdMoeglichZwischen))
    w->setToolTip(moeglich ? QString() : QString::fromStdString(TextZwischenraeumeOhneHohlraum()));
}

// Recomputes the results from all layers, including those outside the section. It runs on text
// changes as well as from ShowZeilen, so it must cope with half-typed values and shows no message
// about them.
void CBauteilDetailsDlg::ComputeUWert() {
  if (!SchichtenBenutzen || !fenster_) return;
  // The visible rows count with what they show now, the others with their records.
  const std::vector<DSchicht> schichten = AktuelleSchichten();
  const int offset = fenster_->Offset();
  bool belueftet = false;
  // The layers inside the section's first row are not shown but may already be ventilated. With an
  // offset of 2 and a ventilated layer 1, the first visible row starts with belueftet true.
  for (int i = 0; i < offset && i < static_cast<int>(schichten.size()); ++i)
    if (schichten[static_cast<std::size_t>(i)].IsHinterlueftung()) belueftet = true;
  for (int k = 0; k < kZeilen; ++k) ComputeZeileR(k + 1, &belueftet);
  // The pointers refer into schichten, which is not changed after this point, so they stay valid
  // for the calls below.
  std::vector<const DSchicht*> zeiger;
  zeiger.reserve(schichten.size());
  for (const DSchicht& s : schichten) zeiger.push_back(&s);
  const UWertErgebnis e = ::ComputeUWert(zeiger, art_.Richtung);
  // Both members are set here directly because DoDataExchange does not read the two fields back
  // while the build-up is in use.
  kWert = e.kWert;
  Dicke = e.Dicke * 100.0;
  // U-values to three digits and thicknesses to the hundredth, as the lists show them; the
  // values themselves stay whole for OK.
  DatenAustausch::ZeigeWert(GetDlgItem(IdUWert), kWert, kUWert);
  DatenAustausch::ZeigeWert(GetDlgItem(IdDicke), Dicke, kZentimeter);
  ZeigeZwischenraeume(HatHohlraum(zeiger));
  ZeigeLage(schichten);
}

// Derives the enabled state of the controls from the members, the selection and the position of
// the section. It changes no values, so it can also run when only the selection moves.
void CBauteilDetailsDlg::UpdateButtons() {
  const bool benutzt = SchichtenBenutzen != 0;
  Aktiviere(IdUWert, !benutzt);
  Aktiviere(IdDicke, !benutzt);
  Aktiviere(IdErforderlichAussen, MoeglichAussen != 0);
  Aktiviere(IdErforderlichInnen, MoeglichInnen != 0);
  for (int k = 0; k < kZeilen; ++k) {
    for (int id : {IdRadio[k], IdMaterial[k], IdLambda[k], IdZeileDicke[k], IdMu[k]}) Aktiviere(id, benutzt);
  }
  for (int id : {IdErste, IdHoch, IdRunter, IdLetzte}) Aktiviere(id, benutzt);
  const int knoepfe[] = {IdLoeschen, IdAusDB, IdNachDB};
  if (!benutzt) {
    // Without layers there is no cavity to look for, so the box is left to the user.
    ZeigeZwischenraeume(true);
    for (int id : knoepfe) {
      Weg(id, IdAbbrechen);
      Aktiviere(id, false);
    }
    return;
  }
  const int zeile = fenster_->AusgewaehlteZeile();
  // The radios do not exclude one another, so each is set explicitly. When the selected layer lies
  // outside the section, zeile is 0 and all of them are cleared.
  for (int k = 0; k < kZeilen; ++k) {
    if (auto* r = qobject_cast<QRadioButton*>(GetDlgItem(IdRadio[k]))) r->setChecked(k + 1 == zeile);
  }
  for (int id : knoepfe) {
    // With no selected row there is nothing to delete or exchange with the catalogue, so the three
    // buttons go off, after the focus has left them.
    if (zeile == 0) Weg(id, IdAbbrechen);
    Aktiviere(id, zeile != 0);
  }
  // This button is never disabled by the position, which makes it a dependable place for the focus
  // of the two upward buttons.
  Aktiviere(IdRunter, true);
  if (!fenster_->KannHoch()) {
    Weg(IdErste, IdRunter);
    Weg(IdHoch, IdRunter);
    Aktiviere(IdErste, false);
    Aktiviere(IdHoch, false);
  }
  if (!fenster_->KannLetzte()) {
    Weg(IdLetzte, IdHoch);
    Aktiviere(IdLetzte, false);
  }
  // "Zwischenräume" follows the layers as they are typed (ComputeUWert), not the rows' state.
}

// Has to succeed before the section moves or the dialog closes with OK. It reads the fields,
// checks each row as a whole and only then saves; a false result means the user has been told and
// the section must stay.
bool CBauteilDetailsDlg::CheckSchichtaufbau() {
  // The rows are checked before they are written: a refused layer leaves the record as it was.
  if (!UpdateData(true)) return false;
  if (!SchichtenBenutzen) return SaveZeilen();
  for (int k = 0; k < kZeilen; ++k) {
    // Values up to 1e-8 count as zero. A wholly empty row passes, while a row without a name but
    // with a thickness of 5 is refused.
    if (ZeileName[k].isEmpty() && (ZeileDicke[k] > 1e-8 || ZeileLambda[k] > 1e-8)) {
      ZeigeMeldung(this, TextNichtKorrekt(), Knoepfe::Ok, Symbol::Fehler);
      return false;
    }
  }
  for (int k = 0; k < kZeilen; ++k) {
    // The test needs name, thickness and lambda together, so it is made on a temporary layer in
    // metres and the record is not touched.
    DSchicht s;
    s.Name = ZeileName[k].toStdString();
    s.Dicke = ZeileDicke[k] * 0.01;
    s.Lambda = ZeileLambda[k];
    if (LambdaZulaessig(s)) continue;
    ZeigeMeldung(this, QString::fromStdString(TextLambdaZuKlein(fenster_->Offset() + k + 1)), Knoepfe::Ok,
                 Symbol::Warnung);
    // The refused value is selected so that typing replaces it at once.
    if (QLineEdit* lambda = Edit(IdLambda[k])) {
      lambda->setFocus(Qt::OtherFocusReason);
      lambda->selectAll();
    }
    return false;
  }
  return SaveZeilen();
}

// Takes over only this tick and does not run the full exchange, which could refuse another field
// and leave the tick and the rows in disagreement.
void CBauteilDetailsDlg::OnSchichtaufbauBenutzen() {
  if (auto* b = qobject_cast<QCheckBox*>(GetDlgItem(IdSchichtenBenutzen)))
    SchichtenBenutzen = b->isChecked() ? 1 : 0;
  ShowZeilen();
}

// Shared by the four arrow buttons: it checks and saves, moves by the given step, then redraws. A
// refused row leaves both the section and the typed text as they are.
void CBauteilDetailsDlg::Blaettere(void (Schichtfenster::*schritt)()) {
  if (!CheckSchichtaufbau()) return;
  (fenster_.get()->*schritt)();
  ShowZeilen();
}

void CBauteilDetailsDlg::OnErste() { Blaettere(&Schichtfenster::Erste); }
void CBauteilDetailsDlg::OnHoch() { Blaettere(&Schichtfenster::Hoch); }
void CBauteilDetailsDlg::OnRunter() { Blaettere(&Schichtfenster::Runter); }
void CBauteilDetailsDlg::OnLetzte() { Blaettere(&Schichtfenster::Letzte); }

// Changes the selection only. The rows are not reloaded, so this can run on every change of focus
// without losing unsaved text.
void CBauteilDetailsDlg::OnZeile(int zeile) {
  fenster_->WaehleZeile(zeile);
  UpdateButtons();
}

bool CBauteilDetailsDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && fenster_) {
    const int id = GetControlId(qobject_cast<QWidget*>(watched));
    for (int k = 0; k < kZeilen; ++k) {
      if (id == IdMaterial[k] || id == IdLambda[k] || id == IdZeileDicke[k] || id == IdMu[k]) {
        OnZeile(k + 1);
        break;
      }
    }
  }
  // The event is always passed on, so the field still handles its focus in the usual way.
  return ZaviDialog::eventFilter(watched, event);
}

// Replaces the material of the selected layer by one from the catalogue. The rows are saved first
// because ShowZeilen reloads all of them at the end, and unsaved text in the others would
// otherwise be lost.
void CBauteilDetailsDlg::OnAusDB() {
  const int zeile = fenster_->AusgewaehlteZeile();
  if (zeile == 0) return;
  // A refused row is told under the normal cursor: the wait is the picker's.
  if (!SaveZeilen()) return;
  DSchicht material;
  bool gewaehlt = false;
  {
    Wartecursor warten;
    DSchicht& schicht = fenster_->Zeile(zeile);
    // The choice is made on a copy, so a cancelled one leaves the layer as it was.
    material = schicht;
    if (SchichtKatalog* katalog = katalog_) {
      warten.Ende();
      gewaehlt = katalog->WaehleMaterial(this, material);
    } else {
      CSchichtenDatenbankDlg picker(this, rahmen_);
      warten.Ende();
      // The getters read the picker's current database row, so the four values are copied while
      // the picker still exists.
      if (picker.DoModal() == IDOK) {
        gewaehlt = true;
        material.Name = picker.GetName().toStdString();
        material.Langtext = picker.GetLangtext().toStdString();
        material.Lambda = picker.GetLambda();
        material.Mu = picker.GetMu();
      }
    }
    if (!gewaehlt) return;
    if (QWidget* b = GetDlgItem(IdAusDB)) b->setFocus(Qt::OtherFocusReason);
    // The thickness the user gave the layer stays.
    schicht.Name = material.Name;
    schicht.Langtext = material.Langtext;
    schicht.Lambda = material.Lambda;
    schicht.Mu = material.Mu;
  }
  ShowZeilen();
  // The catalogue gives no thickness, so the cursor goes to that field. The selected row counts
  // from 1 and the ids from 0.
  if (QLineEdit* dicke = Edit(IdZeileDicke[zeile - 1])) {
    dicke->setFocus(Qt::OtherFocusReason);
    dicke->selectAll();
  }
}

// Offers the selected layer's material for storing in the catalogue. Saving the rows first makes
// the record hold what the fields show.
void CBauteilDetailsDlg::OnNachDB() {
  // A refused row is told under the normal cursor: the wait is the save dialog's.
  if (!SaveZeilen()) return;
  const int zeile = fenster_->AusgewaehlteZeile();
  if (zeile == 0) return;
  Wartecursor warten;
  const DSchicht& schicht = fenster_->Zeile(zeile);
  // The thickness belongs to the layer in this build-up and not to the material, so it is not
  // handed over.
  DSchicht material;
  material.Name = schicht.Name;
  material.Lambda = schicht.Lambda;
  material.Mu = schicht.Mu;
  if (SchichtKatalog* katalog = katalog_) {
    warten.Ende();
    katalog->SpeichereMaterial(this, material);
    return;
  }
  CSchichtSpeichernDlg dialog(this, rahmen_);
  dialog.Name = QString::fromStdString(material.Name);
  dialog.Lambda = material.Lambda;
  dialog.Mu = material.Mu;
  warten.Ende();
  dialog.DoModal();
}

void CBauteilDetailsDlg::OnLoeschen() {
  // Edits in all visible rows have to be saved first, since the redraw after deleting reads the
  // records again.
  if (!SaveZeilen()) return;
  // This number counts through the whole list, unlike AusgewaehlteZeile, which gives the row
  // within the section. The test that follows rejects a selection outside the list.
  const int nummer = fenster_->Ausgewaehlt();
  if (nummer < 1 || nummer > fenster_->Anzahl()) return;
  const QString frage = QStringLiteral("Schicht Nr. ") + QString::number(nummer) + QStringLiteral(" löschen?");
  if (ZeigeMeldung(this, frage, Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja) return;
  fenster_->LoescheAusgewaehlte();
  ShowZeilen();
}

// Checks the rows, asks where needed, writes the members into the element, tidies its layers and
// only then tells the list. Both early returns come before the element's own fields are written
// and leave the dialog open.
void CBauteilDetailsDlg::OnOK() {
  if (!CheckSchichtaufbau()) return;
  DBauteilOpaque& e = Element();
  // Without a cavity the flag cannot stand; the user's own tick does not go without a word.
  const bool hohlraum = !SchichtenBenutzen || HatHohlraum(e.Schichtaufbau);
  if (!hohlraum && MoeglichZwischen && zwischenGeklickt_ &&
      ZeigeMeldung(this, QString::fromStdString(TextZwischenraeumeVerworfen()), Knoepfe::JaNein, Symbol::Frage,
                   Antwort::Nein) != Antwort::Ja) {
    return;
  }
  e.Dicke = Dicke * 0.01;
  // kWert still has its full precision when it was computed, because the rounding applies to the
  // display alone.
  e.kWert = kWert;
  e.Name = Name.toStdString();
  e.SchichtenBenutzen = SchichtenBenutzen ? DBauteilOpaque::kMitSchichtaufbau : DBauteilOpaque::kOhneSchichtaufbau;
  auto moeglich = [](int stand, int bisher) {
    return DatenAustausch::CodeVon(stand, DBauteilOpaque::kSanierungNichtMoeglich,
                                   DBauteilOpaque::kSanierungMoeglich, bisher);
  };
  auto erforderlich = [](bool an) {
    return an ? DBauteilOpaque::kSanierungErforderlich : DBauteilOpaque::kSanierungNichtErforderlich;
  };
  e.SanierungMoeglichInnen = moeglich(MoeglichInnen, e.SanierungMoeglichInnen);
  e.SanierungMoeglichZwischen =
      hohlraum ? moeglich(MoeglichZwischen, e.SanierungMoeglichZwischen) : DBauteilOpaque::kSanierungNichtMoeglich;
  e.SanierungMoeglichAussen = moeglich(MoeglichAussen, e.SanierungMoeglichAussen);
  // A renovation counts as required only where it is possible at all.
  e.SanierungErforderlichInnen = erforderlich(ErforderlichInnen && MoeglichInnen);
  e.SanierungErforderlichAussen = erforderlich(ErforderlichAussen && MoeglichAussen);
  e.SowiesoKostenInnen = WertInnen;
  e.SowiesoKostenAussen = WertAussen;
  e.GesamteFassade = GesamteFassade;
  SchreibeArt();
  if (!SchichtenBenutzen) {
    // The layers are given up only here. Until OK, switching the build-up on again brings them
    // back.
    e.Schichtaufbau.RemoveAll();
  } else {
    TrimSchichtaufbau(e.Schichtaufbau);
  }
  if (Eingebettet == 0 && Liste) {
    // Comes after all fields and layers have been written, so the list takes over the finished
    // element; the notice of closing follows once that is done.
    Liste->ApplyDetails(*this);
    Liste->OnDetailsClosed();
  }
  EndDialog(IDOK);
}

// The list learns that the dialog closes, but ApplyDetails is not called.
void CBauteilDetailsDlg::OnCancel() {
  if (Eingebettet == 0 && Liste) Liste->OnDetailsClosed();
  EndDialog(IDCANCEL);
}

void CBauteilDetailsDlg::done(int ergebnis) {
  ZaviDialog::done(ergebnis);
  // Opened by a list dialog, the dialog is its own: it goes once its run has ended.
  if (Eingebettet != 1) deleteLater();
}
