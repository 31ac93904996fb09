/*
 * Edits the windows of one bearing surface on a working copy and writes them to the opener's list
 * only on OK. OnInitDialog copies the list, keeps the windows whose origin code matches Traeger
 * and pads them to five rows. ShowZeilen and SaveZeilen then carry values between the records, the
 * exchange members and the controls, with Offset choosing the visible part. Focus handlers store
 * single fields in between, and the flags speichert_ and endet_ keep them out during a save or
 * after the end. OnOK checks, confirms, links and merges the result.
 */
#include "elements/Fenster.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "catalogdialogs/CBestandFensterDlg.h"
#include "elements/ElementRahmen.h"
#include "elements/core/FensterCodes.h"
#include "model/Haus.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Kennung.h"
#include "platform/gui/Wartecursor.h"

namespace {

// The position in this table is the sector number 0..7 stored in DFenster::Orientierung, for
// example SO is 3, so the order must not change.
const char* const kOrientierungen[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};

}  // namespace

QString Fenster::LoeschFrage(int nummer) {
  return QStringLiteral("Fenster Nr. ") + QString::number(nummer) + QStringLiteral(" löschen?");
}

Fenster::Fenster(ElementRahmen* rahmen, QWidget* parent)
    : CZeilenDialog(IdRadio, parent, rahmen), rahmen_(rahmen) {
  Baue();
}

Fenster::~Fenster() = default;

void Fenster::Baue() {
  setWindowTitle(QStringLiteral("Eingabe Fenster"));
  auto* haupt = new QVBoxLayout(this);
  auto* raster = new QGridLayout;
  const QString koepfe[] = {QStringLiteral("Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("Fläche\n[m²]"),
                            QStringLiteral("Rahmen-\nanteil [%]"), QStringLiteral("Orientierung")};
  for (int s = 0; s < 5; ++s) raster->addWidget(new QLabel(koepfe[s], this), 0, s);
  // Grid row r is k + 1 because the header takes row 0. The three edits fill columns 1 to 3, the
  // orientation column 4 and the details button column 5.
  BaueZeilen(raster, IdDetails, 5, [&](int k, int r) {
    const int ids[] = {IdName[k], IdFlaeche[k], IdRahmenanteil[k]};
    for (int s = 0; s < 3; ++s) {
      auto* edit = Mit(new QLineEdit(this), ids[s]);
      edit->installEventFilter(this);
      if (s == 0) {
        SetNamensfeld(edit);
      } else {
        SetZahlenfeld(edit, QStringLiteral("00000,00"));
      }
      // The handlers capture k by value because they run long after this building step has ended;
      // they take the row 1-based.
      if (s == 1) Feldverlassen::BeimVerlassen(edit, this, [this, k] { OnKillfocusFlaeche(k + 1); });
      if (s == 2) Feldverlassen::BeimVerlassen(edit, this, [this, k] { OnKillfocusRahmenanteil(k + 1); });
      raster->addWidget(edit, r, s + 1);
    }
    auto* orientierung = Mit(new QComboBox(this), IdOrientierung[k]);
    for (const char* o : kOrientierungen) orientierung->addItem(QString::fromLatin1(o));
    // The dialog sets the orientation itself; the combos only show it.
    orientierung->setEnabled(false);
    orientierung->installEventFilter(this);
    connect(orientierung, &QComboBox::activated, this, [this, k] { OnSelchangeOrientierung(k + 1); });
    raster->addWidget(orientierung, r, 4);
  });
  haupt->addLayout(raster);

  QHBoxLayout* leiste = BaueKnopfleiste();
  haupt->addLayout(leiste);
}

Haus* Fenster::Gebaeude() const {
  ElementRahmen* rahmen = rahmen_;
  return rahmen ? rahmen->GetHaus() : nullptr;
}

DFenster Fenster::Vorlage() const {
  if (haus_ && haus_->VorlageFenster) return *haus_->VorlageFenster;
  return DFenster();
}

// Only when both members are -1 does the bearing surface decide. If the opener sets just one of
// them, both are still taken from the members, so the other would be stored as -1. Without a
// building the north angle counts as 90 degrees.
void Fenster::Ausrichten(DFenster& fenster) const {
  if (Orientierung == -1 && Neigungsklasse == -1) {
    fenster.Orientierung = Traeger.GetOrientierung(haus_ ? haus_->Nordwinkel : 90.0);
    fenster.Neigung = Traeger.GetNeigungsklasse();
  } else {
    fenster.Orientierung = Orientierung;
    fenster.Neigung = Neigungsklasse;
  }
}

bool Fenster::OnInitDialog() {
  Offset = 0;
  AktuelleZeile = 1;
  Details = nullptr;
  endet_ = false;
  haus_ = Gebaeude();
  Zeilen.RemoveAll();
  Kopie.RemoveAll();
  if (Liste) {
    // Zeilen is cut down to this surface's windows, while Kopie stays complete so that its indices
    // match those of the opener's list when OnOK merges.
    Zeilen = *Liste;
    Kopie = *Liste;
  }
  // Runs backwards so that a removal does not shift entries still to be looked at.
  for (int i = Zeilen.GetSize() - 1; i >= 0; --i) {
    if (!Zeilen[i] || Zeilen[i]->Ebene.Ursprungscode != Traeger.Code) Zeilen.RemoveAt(i);
  }
  Zeilenzahl = Zeilen.GetSize();
  // The display and save loops index five records without a check, so there must be at least five.
  // With two windows found, three copies of the template follow.
  while (Zeilenzahl < kZeilen) {
    Zeilen.Add(std::make_unique<DFenster>(Vorlage()));
    ++Zeilenzahl;
  }
  // The orientation follows the opener or the bearing surface every time, for the windows
  // already there too.
  for (DFenster* f : Zeilen) Ausrichten(*f);
  ShowZeilen();
  return true;
}

void Fenster::DoDataExchange(DatenAustausch& dx) {
  for (int k = 0; k < kZeilen; ++k) {
    dx.Text(IdName[k], Namen[k]);
    dx.Bereich(IdFlaeche[k], Flaechen[k], Wertebereiche::kFeldFlaeche, kQuadratmeter);
    dx.Bereich(IdRahmenanteil[k], Rahmenanteile[k], Wertebereiche::kFeldRahmenanteil, kProzent);
  }
}

void Fenster::ShowZeilen() {
  for (int k = 0; k < kZeilen; ++k) {
    const DFenster& f = ZeileBei(Offset + k);
    Flaechen[k] = f.Flaeche;
    Namen[k] = QString::fromStdString(f.Verglasung);
    // Records hold the frame share as a fraction and the fields as per cent: 0.3 is shown as 30,
    // and SaveZeilen turns it back.
    Rahmenanteile[k] = f.Rahmenanteil * 100.0;
    // An orientation outside the list leaves the combo empty, and SaveZeilen then keeps the stored
    // value.
    if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdOrientierung[k])))
      c->setCurrentIndex(f.Orientierung >= 0 && f.Orientierung < c->count() ? f.Orientierung : -1);
    SetFensterText(GetDlgItem(IdRadio[k]), QString::number(Offset + k + 1));
  }
  UpdateButtons();
  UpdateData(false);
}

// Nothing is written to the records until every visible field has passed its check, so a refused
// save leaves all five as they were. Rows outside the view are not touched, as they were saved
// before scrolling.
int Fenster::SaveZeilen(int speichern) {
  if (!speichern) return UpdateData(false) ? 1 : 0;
  // A failed check moves the focus; the focus-lost handlers must not save again meanwhile.
  speichert_ = true;
  const bool gelesen = UpdateData(true);
  speichert_ = false;
  if (!gelesen) return 0;
  for (int k = 0; k < kZeilen; ++k) {
    DFenster& f = ZeileBei(Offset + k);
    // Numbers run over the whole list: with Offset 3 the first visible row gets number 4.
    f.Nummer = Offset + k + 1;
    f.Verglasung = Namen[k].toStdString();
    f.Flaeche = Flaechen[k];
    f.Rahmenanteil = Rahmenanteile[k] * 0.01;
    if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdOrientierung[k])); c && c->currentIndex() >= 0)
      f.Orientierung = c->currentIndex();
  }
  return 1;
}

// Adds up all rows, not just the visible five, including those OnOK would drop as incomplete. The
// windows must stay below the bearing area: on 10 m² a total of 10 is refused and 9.9 passes.
int Fenster::CheckFensterflaeche() {
  double summe = 0.0;
  for (const DFenster* f : Zeilen) summe += f->Flaeche;
  if (Traeger.GetFlaeche() <= summe) {
    ZeigeMeldung(this, TextFensterflaeche(), Knoepfe::Ok, Symbol::Warnung);
    return 0;
  }
  return 1;
}

// Focus events can arrive before the controls are set up, during a save, or once the rows have
// been cleared; in each case ZeileBei would be reached too early or out of range.
bool Fenster::ZeilenBereit() const {
  return !endet_ && !speichert_ && Zeilen.GetSize() >= Offset + kZeilen && IstInitialisiert();
}

bool Fenster::LiesFeld(int id) {
  // Only the field left: a stored value out of range in another row is named by OK and by the
  // calculation, not whenever a field is left.
  speichert_ = true;
  const bool ok = UpdateFeld(id);
  speichert_ = false;
  return ok;
}

// Stores the area only after its check has passed; a refused entry leaves the record's old value.
void Fenster::OnKillfocusFlaeche(int k) {
  if (!ZeilenBereit()) return;
  if (LiesFeld(IdFlaeche[k - 1])) ZeileBei(Offset + k - 1).Flaeche = Flaechen[k - 1];
}

void Fenster::OnKillfocusRahmenanteil(int k) {
  if (!ZeilenBereit()) return;
  if (LiesFeld(IdRahmenanteil[k - 1])) ZeileBei(Offset + k - 1).Rahmenanteil = Rahmenanteile[k - 1] * 0.01;
}

void Fenster::OnSelchangeOrientierung(int k) {
  if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdOrientierung[k - 1])); c && c->currentIndex() >= 0)
    ZeileBei(Offset + k - 1).Orientierung = c->currentIndex();
}

bool Fenster::eventFilter(QObject* watched, QEvent* event) {
  const auto typ = event->type();
  if (typ == QEvent::FocusIn) {
    const int id = GetControlId(qobject_cast<QWidget*>(watched));
    for (int k = 0; k < kZeilen; ++k) {
      if (id == IdName[k] || id == IdFlaeche[k] || id == IdRahmenanteil[k] || id == IdOrientierung[k]) {
        // Entering a field makes its row the current one, which deleting and the catalogue act on.
        // The event is still passed on below, so the field gets its focus as usual.
        if (ZeilenBereit()) OnZeile(k + 1);
        break;
      }
    }
  }
  return ZaviDialog::eventFilter(watched, event);
}

void Fenster::OnLoeschen() {
  // Saves first, because ShowZeilen at the end would otherwise overwrite unsaved input in the
  // remaining rows.
  if (!SaveZeilen(1)) return;
  if (AktuelleZeile < 1 || AktuelleZeile > Zeilenzahl) return;
  if (ZeigeMeldung(this, LoeschFrage(AktuelleZeile), Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja)
    return;
  // Above five rows the list shrinks; at five a fresh template row takes the free place at the
  // end, so the count stays at five.
  const bool mehrAlsFuenf = Zeilenzahl > kZeilen;
  Zeilen.RemoveAt(AktuelleZeile - 1);
  if (mehrAlsFuenf) {
    --Zeilenzahl;
  } else {
    auto neu = std::make_unique<DFenster>(Vorlage());
    Ausrichten(*neu);
    Zeilen.Add(std::move(neu));
  }
  // Keeps the view filled: with 8 rows and Offset 3, deleting leaves 7, only 4 of them from Offset
  // on, so Offset becomes 2.
  if (Zeilenzahl - Offset < kZeilen) --Offset;
  ShowZeilen();
}

void Fenster::NeueZeile() {
  auto neu = std::make_unique<DFenster>(Vorlage());
  // An appended row starts with no area, unlike the padding rows, which keep the template's.
  neu->Flaeche = 0.0;
  Ausrichten(*neu);
  Zeilen.Add(std::move(neu));
  ++Zeilenzahl;
}

void Fenster::OnDetails(int k) {
  if (!BeginneDetails(k)) return;
  // The details dialog deletes itself when it has ended.
  Details = new CFensterDetailsDlg(nullptr, rahmen_);
  Details->Bauteil = ZeileBei(AktuelleZeile - 1);
  Details->Eingebettet = 0;
  Details->Liste = this;
  Details->DoModal();
}

void Fenster::ApplyDetails(CFensterDetailsDlg& details) {
  if (AktuelleZeile >= 1 && AktuelleZeile <= Zeilenzahl) ZeileBei(AktuelleZeile - 1) = details.Bauteil;
}

// Clears the pointer first, since the details dialog is about to delete itself, then enables the
// list again.
void Fenster::OnDetailsClosed() {
  Details = nullptr;
  EndeDetails();
}

void Fenster::OnAusDB() {
  // A refused field is told under the normal cursor: the wait is the picker's.
  if (!SaveZeilen(1) || AktuelleZeile < 1 || AktuelleZeile > Zeilenzahl) return;
  Wartecursor warten;
  CBestandFensterDlg picker(this, rahmen_);
  // The picker works on its own Bauteil; the row changes only when it ends with OK.
  picker.Bauteil = ZeileBei(AktuelleZeile - 1);
  warten.Ende();
  if (picker.DoModal() == IDOK) {
    ZeileBei(AktuelleZeile - 1) = picker.Bauteil;
    ShowZeilen();
    if (QWidget* b = GetDlgItem(IdAusDB)) b->setFocus(Qt::OtherFocusReason);
    // Turns the list position into a visible row: row 7 with Offset 4 is visible row 3. If the
    // current row is scrolled out of view, the focus stays on the button.
    const int zeile = AktuelleZeile - Offset;
    if (zeile >= 1 && zeile <= kZeilen) {
      if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IdFlaeche[zeile - 1]))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
      }
    }
  } else {
    ShowZeilen();
  }
}

void Fenster::OnOK() {
  // The field being edited is left first, so that its focus-lost handler runs.
  setFocus(Qt::OtherFocusReason);
  // Fetched again, as the active document's building may differ from the one at the start.
  haus_ = Gebaeude();
  if (!SaveZeilen(1) || !CheckFensterflaeche()) return;
  ElementRahmen* rahmen = rahmen_;
  if (haus_) {
    std::unique_ptr<HausUmgebung> umgebung = rahmen ? rahmen->Umgebung(this) : nullptr;
    // A refused confirmation leaves the dialog open with its rows intact, because nothing has been
    // removed or written yet.
    if (!haus_->ConfirmAenderung(1, umgebung.get())) return;
  }
  // Dropped before the codes are given, so that j counts the kept windows without gaps.
  for (int i = Zeilen.GetSize() - 1; i >= 0; --i) {
    if (Zeilen[i]->IsIncomplete()) Zeilen.RemoveAt(i);
  }
  Zeilenzahl = Zeilen.GetSize();
  if (rahmen) rahmen->SetModifiedFlag();
  for (int j = 0; j < Zeilen.GetSize(); ++j) {
    DFenster& f = *Zeilen[j];
    f.Ebene.SetFlaeche(f.Flaeche);
    VerknuepfeFenster(f, Traeger, j);
  }
  if (Liste) {
    int position = 0;
    // The opener's list still stands as it was copied.
    const int n = std::min(Liste->GetSize(), Kopie.GetSize());
    // Replaces this surface's old windows where they stood. For origins A, B, B, C and surface B,
    // entries 2 and 1 go, position ends at 1 and the new rows are inserted between A and C. If
    // there were none before, they go to the front.
    for (int i = n - 1; i >= 0; --i) {
      if (Kopie[i]->Ebene.Ursprungscode == Traeger.Code) {
        Liste->RemoveAt(i);
        position = i;
      }
    }
    for (int j = 0; j < Zeilen.GetSize(); ++j) {
      if (haus_) haus_->InitMassnahmen(*Zeilen[j]);
      Liste->InsertAt(position + j, *Zeilen[j]);
    }
  }
  // Set before the rows are cleared, so that a focus change while closing finds ZeilenBereit false
  // and does not index an empty list.
  endet_ = true;
  Zeilen.RemoveAll();
  Kopie.RemoveAll();
  ZaviDialog::OnOK();
}

void Fenster::OnCancel() {
  endet_ = true;
  Zeilen.RemoveAll();
  Kopie.RemoveAll();
  EndDialog(IDCANCEL);
}

void Fenster::done(int ergebnis) {
  endet_ = true;
  ZaviDialog::done(ergebnis);
  // Opened by an element list dialog, the dialog is its own: it goes once its run has ended.
  deleteLater();
}
