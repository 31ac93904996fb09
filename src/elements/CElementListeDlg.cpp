/*
 * Edits the partial areas of one building surface, together with their windows, as rows of a
 * dialog. OnInitDialog copies the records and windows of the surface into working lists;
 * ShowZeilen and SaveZeilen move the kZeilen visible rows, starting at Offset, between those lists
 * and the controls. Row 1 is the bearing surface, and its area is what the other rows leave over.
 * Commands save the visible rows before they change or redraw anything. Only OnOK writes to the
 * building, after its checks, and it then replaces the temporary codes that tie windows to rows.
 */
#include "elements/CElementListeDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "elements/Fenster.h"
#include "elements/core/Bauteillage.h"
#include "elements/core/FensterCodes.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "elements/core/Teilflaechen.h"
#include "model/DBauteilOpaque.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Kennung.h"

CElementListeDlg::CElementListeDlg(const Art& art, ElementRahmen* rahmen, QWidget* parent)
    : CZeilenDialog(IdRadio, parent, rahmen), rahmen_(rahmen), art_(art) {
  Baue();
}

CElementListeDlg::~CElementListeDlg() = default;

void CElementListeDlg::Baue() {
  setWindowTitle(QString::fromUtf8(art_.Titel));
  auto* haupt = new QVBoxLayout(this);
  auto* raster = new QGridLayout;
  raster->addWidget(new QLabel(QStringLiteral("Nr."), this), 0, 0);
  raster->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this), 0, 1);
  raster->addWidget(new QLabel(QStringLiteral("Fläche\n[m²]"), this), 0, 2);
  if (HatGegen()) raster->addWidget(Mit(new QLabel(this), IdKopf), 0, 3);
  // k is the zero-based visible row and r its row in the grid. The same k indexes the control id
  // tables throughout, while handlers such as OnSelchangeGegen count from 1.
  BaueZeilen(raster, IdDetails, 4, [&](int k, int r) {
    auto* name = Mit(new QLineEdit(this), IdName[k]);
    auto* flaeche = Mit(new QLineEdit(this), IdFlaeche[k]);
    // The filter lets a click or tab into a field make its row the current one.
    for (QLineEdit* e : {name, flaeche}) e->installEventFilter(this);
    SetNamensfeld(name);
    SetZahlenfeld(flaeche, QStringLiteral("00000,00"));
    raster->addWidget(name, r, 1);
    raster->addWidget(flaeche, r, 2);
    if (HatGegen()) {
      auto* gegen = Mit(new QComboBox(this), IdGegen[k]);
      for (const char* text : art_.Gegen) gegen->addItem(QString::fromUtf8(text));
      gegen->installEventFilter(this);
      // k is captured by value because the handler outlives this call.
      connect(gegen, &QComboBox::activated, this, [this, k] { OnSelchangeGegen(k + 1); });
      raster->addWidget(gegen, r, 3);
    }
  });
  haupt->addLayout(raster);

  QHBoxLayout* leiste = BaueKnopfleiste();
  connect(Knopf(leiste, IdFenster, QStringLiteral("Fenster")), &QPushButton::clicked, this,
          &CElementListeDlg::OnFenster);
  haupt->addLayout(leiste);
}

Haus* CElementListeDlg::Gebaeude() const {
  ElementRahmen* rahmen = rahmen_;
  return rahmen ? rahmen->GetHaus() : nullptr;
}

// Appends a blank partial area derived from row 1, which must already exist. Its Code is temporary
// and unique in this dialog, so that windows can be assigned to the row before OnOK gives out the
// final codes.
void CElementListeDlg::NeueZeile() {
  const Plane traeger = Element(0).Ebene;
  DBauteilOpaque& neu = HaengeAn();
  // A new record has no area yet: its surface shrinks to row 1's centroid.
  const double a = traeger.GetFlaeche();
  // The test on a avoids a division by zero when the surface itself has no area.
  neu.Ebene = traeger.GetSkaliert(a > 0 ? neu.Flaeche / a : 0.0);
  neu.Ebene.Code = Codezaehler++;
  neu.Ebene.Traegercode = traeger.Code;
  neu.Ebene.Ursprungscode = traeger.Code;
  neu.Ebene.Gaubencode = traeger.Gaubencode;
  neu.Ebene.Verknuepfungscode = traeger.Verknuepfungscode;
  ++Zeilenzahl;
}

bool CElementListeDlg::OnInitDialog() {
  Offset = 0;
  AktuelleZeile = 1;
  Details = nullptr;
  Codezaehler = kErsterCode;
  haus_ = Gebaeude();
  if (HatGegen()) SetFensterText(GetDlgItem(IdKopf), QString::fromUtf8(art_.Kopf));
  Fensterliste.RemoveAll();
  // Without a building the code is -1, and the working lists start out empty.
  const int code = haus_ ? haus_->AktuellesElement : -1;
  if (haus_) {
    KopiereAusHaus(*haus_);
    Fensterliste = haus_->Fenster;
  }
  // The whole list of the kind was copied, so the rows of other surfaces are dropped here.
  // Counting down keeps the indices still to be visited valid after a removal.
  for (int i = Anzahl() - 1; i >= 0; --i) {
    if (Element(i).Ebene.Traegercode != code) Entferne(i);
  }
  if (art_.FlaecheAusEbene) {
    for (int i = 0; i < Anzahl(); ++i) Element(i).Flaeche = Element(i).Ebene.GetFlaeche();
  }
  // Windows are kept by Traegercode, the surface they lie in; which row they belong to is told
  // later by Ursprungscode.
  for (int i = Fensterliste.GetSize() - 1; i >= 0; --i) {
    if (Fensterliste[i]->Ebene.Traegercode != code) Fensterliste.RemoveAt(i);
  }
  if (Anzahl() == 0) {
    // No element record belongs to the surface: row 1 stands for the generated surface
    // itself, so that the rows always have their bearing element.
    DBauteilOpaque& erste = HaengeAn();
    const Plane* flaeche = nullptr;
    if (haus_) {
      for (const Plane* p : haus_->Flaechen)
        if (p && p->Code == code) flaeche = p;
    }
    if (flaeche) erste.Ebene = *flaeche;
    erste.Ebene.Code = erste.Ebene.Traegercode = erste.Ebene.Ursprungscode = code;
    erste.Flaeche = erste.Ebene.GetFlaeche();
  }
  // Blank rows fill the list up to kZeilen, because ShowZeilen and SaveZeilen access Offset to
  // Offset + kZeilen - 1 without a bounds check.
  Zeilenzahl = Anzahl();
  while (Zeilenzahl < kZeilen) NeueZeile();
  ShowZeilen();
  return true;
}

void CElementListeDlg::DoDataExchange(DatenAustausch& dx) {
  for (int k = 0; k < kZeilen; ++k) {
    dx.MaxZeichen(IdName[k], Namen[k], 30);
    dx.Zahl(IdFlaeche[k], Flaechen[k], Wertebereiche::kFeldFlaeche, kQuadratmeter);
  }
}

// Redraws the visible rows from the records. Whatever is typed but not saved is lost, so callers
// run SaveZeilen first when the fields may have changed.
void CElementListeDlg::ShowZeilen() {
  DBauteilOpaque& erste = Element(0);
  // The position code, and in words the storey and the side the element faces, so that the
  // user finds it without working the directions out from the north arrow.
  const Plane* blick = Blickflaeche(erste.Ebene);
  const QString lage = QString::fromStdString(
      Bauteillage::Text(erste.Ebene, blick ? *blick : erste.Ebene, haus_ ? haus_->Nordwinkel : 90.0));
  QString titel = QString::fromUtf8(art_.Titel);
  if (!erste.Position.empty()) {
    titel += QStringLiteral(" - ") + QString::fromStdString(erste.Position);
    if (!lage.isEmpty()) titel += QStringLiteral(" (") + lage + u')';
  } else if (!lage.isEmpty()) {
    titel += QStringLiteral(" - ") + lage;
  }
  setWindowTitle(titel);
  // Row 1 keeps what the complete partial areas leave of its surface.
  double netto = erste.Ebene.GetFlaeche();
  // Rows without a complete construction are not deducted: on a surface of 40 m² with a complete
  // area of 6 m² and an incomplete one of 4 m², row 1 shows 34 m².
  for (int i = 1; i < Anzahl(); ++i) {
    if (!Element(i).IsIncomplete()) netto -= Element(i).Ebene.GetFlaeche();
  }
  erste.Flaeche = netto;
  for (int k = 0; k < kZeilen; ++k) {
    DBauteilOpaque& e = Element(Offset + k);
    Namen[k] = QString::fromStdString(e.Name);
    // Row 1 has to show the stored value, which is the net area just computed; its plane still has
    // the gross area.
    if (art_.GespeicherteFlaeche || (k == 0 && Offset == 0)) {
      Flaechen[k] = e.Flaeche;
    } else {
      Flaechen[k] = e.Ebene.GetFlaeche();
    }
    if (const int* gegen = Angrenzung(Offset + k); gegen && HatGegen()) {
      int index = *gegen;
      // Only values above 10 are reduced, so 13 selects entry 3. An index outside the list clears
      // the selection, and SaveZeilen then leaves the stored value as it is.
      if (art_.GegenModulo && index > 10) index %= 10;
      if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdGegen[k])))
        c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    }
    SetFensterText(GetDlgItem(IdRadio[k]), QString::number(Offset + k + 1));
  }
  UpdateButtons();
  // Row 1's area is computed, never typed.
  Aktiviere(IdFlaeche[0], Offset != 0);
  UpdateData(false);
}

// With speichern 0 it only refreshes the controls from the members. Otherwise it stores the
// visible rows, and returns 0 with the records unchanged if a field is refused.
int CElementListeDlg::SaveZeilen(int speichern) {
  if (!speichern) return UpdateData(false) ? 1 : 0;
  if (!UpdateData(true)) return 0;
  for (int k = 0; k < kZeilen; ++k) {
    DBauteilOpaque& e = Element(Offset + k);
    e.Nummer = Offset + k + 1;
    e.Name = Namen[k].toStdString();
    // Row 1 keeps its plane, since the gross area is the basis of the net calculation; every other
    // plane is resized to the area typed.
    if (k != 0 || Offset != 0) e.Ebene.SetFlaeche(Flaechen[k]);
    e.Flaeche = Flaechen[k];
    if (int* gegen = Angrenzung(Offset + k); gegen && HatGegen()) {
      if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdGegen[k])); c && c->currentIndex() >= 0)
        *gegen = c->currentIndex();
    }
  }
  return 1;
}

// Windows are counted by the row's current Code, which is why a row and its windows must change
// codes together.
Teilflaechen::Zustand CElementListeDlg::Teilflaeche(int index) {
  const DBauteilOpaque& e = Element(index);
  int fenster = 0;
  for (const DFenster* f : Fensterliste) fenster += f->Ebene.Ursprungscode == e.Ebene.Code;
  return Teilflaechen::Pruefe(e, fenster);
}

// Reports the first row in the given state and returns false, or returns true if there is none.
// Row 1 is left out because it is the surface itself and not a partial area.
bool CElementListeDlg::PruefeTeilflaechen(Teilflaechen::Zustand fehler) {
  for (int i = 1; i < Anzahl(); ++i) {
    if (Teilflaeche(i) != fehler) continue;
    const std::string text = fehler == Teilflaechen::Zustand::FlaecheNichtPositiv
                                 ? Teilflaechen::TextFlaecheNichtPositiv(i + 1)
                                 : Teilflaechen::TextOhneKonstruktion(i + 1);
    ZeigeMeldung(this, QString::fromStdString(text), Knoepfe::Ok, Symbol::Warnung);
    // The row comes into view and becomes the current one, its area ready to be typed over.
    if (i < Offset || i >= Offset + kZeilen) {
      // The upper bound keeps the view full: with five visible rows out of 8, a fault at index 6
      // gives Offset 3, which shows rows 4 to 8.
      Offset = std::min(i, Zeilenzahl - kZeilen);
      ShowZeilen();
    }
    AktuelleZeile = i + 1;
    UpdateButtons();
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IdFlaeche[i - Offset]))) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
    return false;
  }
  return true;
}

// Keeps two balances. On 40 m² with a finished area of 25 m² and an unfinished one of 20 m², row 1
// would keep a net 15 m², but the space left is -5 m² and the input is refused.
int CElementListeDlg::CheckFlaechen() {
  DBauteilOpaque& erste = Element(0);
  // The net area of row 1 follows the partial areas as they were just saved, not as they
  // were last shown: areas typed since then count too.
  double netto = erste.Ebene.GetFlaeche();
  // What is placed on the surface: every partial area typed, with or without its construction.
  double verbleibend = netto;
  for (int i = 1; i < Anzahl(); ++i) {
    if (!Element(i).IsIncomplete()) netto -= Element(i).Ebene.GetFlaeche();
    if (Teilflaeche(i) != Teilflaechen::Zustand::Leer) verbleibend -= Element(i).Ebene.GetFlaeche();
  }
  erste.Flaeche = netto;
  double fenster = 0.0;
  for (const DFenster* f : Fensterliste) {
    if (f->Ebene.Ursprungscode == erste.Ebene.Code) fenster += f->Flaeche;
  }
  // Only windows placed directly on row 1 count here, and they must take up less than its gross
  // area: equality is refused too.
  if (erste.Ebene.GetFlaeche() <= fenster) {
    ZeigeMeldung(this, TextFensterflaeche(), Knoepfe::Ok, Symbol::Warnung);
    return 0;
  }
  // Exactly zero passes, so the partial areas may cover the whole surface.
  if (verbleibend < 0) {
    ZeigeMeldung(this, TextTeilflaechen(), Knoepfe::Ok, Symbol::Warnung);
    return 0;
  }
  return 1;
}

// k is the visible row counted from 1. The choice reaches the record at once, without waiting for
// SaveZeilen.
void CElementListeDlg::OnSelchangeGegen(int k) {
  auto* c = qobject_cast<QComboBox*>(GetDlgItem(IdGegen[k - 1]));
  if (int* gegen = Angrenzung(Offset + k - 1); gegen && c && c->currentIndex() >= 0) *gegen = c->currentIndex();
}

bool CElementListeDlg::eventFilter(QObject* watched, QEvent* event) {
  // Focus can arrive before the rows have been set up, so their number is checked before one is
  // made current.
  if (event->type() == QEvent::FocusIn && IstInitialisiert() && Anzahl() >= Offset + kZeilen) {
    const int id = GetControlId(qobject_cast<QWidget*>(watched));
    for (int k = 0; k < kZeilen; ++k) {
      if (id == IdName[k] || id == IdFlaeche[k] || id == IdGegen[k]) {
        OnZeile(k + 1);
        break;
      }
    }
  }
  return ZaviDialog::eventFilter(watched, event);
}

void CElementListeDlg::OnLoeschen() {
  if (AktuelleZeile == 1) {
    ZeigeMeldung(this, TextGeneriert(), Knoepfe::Ok, Symbol::Information);
    return;
  }
  // Saving first keeps what was typed in the other rows, as ShowZeilen redraws them all at the
  // end.
  if (!SaveZeilen(1)) return;
  if (AktuelleZeile < 1 || AktuelleZeile > Zeilenzahl) return;
  const QString frage =
      QString::fromUtf8(art_.Praefix) + QString::number(AktuelleZeile) + QStringLiteral(" löschen?");
  if (ZeigeMeldung(this, frage, Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja) return;
  const int index = AktuelleZeile - 1;
  const int code = Element(index).Ebene.Code;
  // The windows go with their row; otherwise they would stay in the list with a code no row
  // carries.
  for (int i = Fensterliste.GetSize() - 1; i >= 0; --i) {
    if (Fensterliste[i]->Ebene.Ursprungscode == code) Fensterliste.RemoveAt(i);
  }
  // Taken before the row is removed, because the count changes below. At the minimum of kZeilen
  // rows a blank one replaces the deleted row.
  const bool mehrAlsFuenf = Zeilenzahl > kZeilen;
  Entferne(index);
  --Zeilenzahl;
  // The replacement row gets a code of its own like every new partial area, so that its
  // windows never mix with those of another blank row.
  if (!mehrAlsFuenf) NeueZeile();
  // Closes the gap at the end of the view: with five visible rows, 8 rows and Offset 3, a deletion
  // leaves 7 - 3 = 4, so Offset becomes 2.
  if (Zeilenzahl - Offset < kZeilen) --Offset;
  ShowZeilen();
}

void CElementListeDlg::OnDetails(int k) {
  if (!BeginneDetails(k)) return;
  // The details dialog deletes itself when it has ended.
  Details = ErzeugeDetails(AktuelleZeile - 1);
  Details->Eingebettet = 0;
  Details->Liste = this;
  Details->DoModal();
}

void CElementListeDlg::ApplyDetails(CBauteilDetailsDlg& details) {
  if (AktuelleZeile >= 1 && AktuelleZeile <= Anzahl()) UebernimmDetails(details, AktuelleZeile - 1);
}

// The pointer is cleared because the details dialog deletes itself and would leave it dangling.
void CElementListeDlg::OnDetailsClosed() {
  Details = nullptr;
  EndeDetails();
}

void CElementListeDlg::OnNachDB() {
  // A refused field is told under the normal cursor: the wait is the save dialog's.
  if (!SaveZeilen(1) || AktuelleZeile < 1 || AktuelleZeile > Anzahl()) return;
  SpeichereInKatalog(AktuelleZeile - 1);
}

// The picker starts from the record and ShowZeilen redraws from the records, so the fields are
// saved before either. A cancelled choice leaves the row as saved.
void CElementListeDlg::OnAusDB() {
  if (!SaveZeilen(1)) return;
  if (AktuelleZeile < 1 || AktuelleZeile > Anzahl()) return;
  const int index = AktuelleZeile - 1;
  if (!WaehleAusKatalog(index)) return;
  if (QWidget* b = GetDlgItem(IdAusDB)) b->setFocus(Qt::OtherFocusReason);
  UpdateZwischenraumFlag(Element(index));
  ShowZeilen();
  // AktuelleZeile counts through the whole list; minus Offset it is the visible row, which may lie
  // outside the view after scrolling.
  const int zeile = AktuelleZeile - Offset;
  if (zeile >= 1 && zeile <= kZeilen) {
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IdFlaeche[zeile - 1]))) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
  }
}

void CElementListeDlg::OnFenster() {
  if (AktuelleZeile < 1 || AktuelleZeile > Anzahl()) return;
  const Plane& ebene = Element(AktuelleZeile - 1).Ebene;
  // The window list deletes itself when it has ended.
  auto* fenster = new Fenster(rahmen_, this);
  fenster->Traeger = ebene;
  // The window dialog is given this dialog's working list and not the building's, so its windows
  // reach the building only through OnOK.
  fenster->Liste = &Fensterliste;
  if (const Plane* quelle = Blickflaeche(ebene)) {
    fenster->Orientierung = quelle->GetOrientierung(haus_ ? haus_->Nordwinkel : 90.0);
    fenster->Neigungsklasse = quelle->GetNeigungsklasse();
  }
  fenster->DoModal();
}

// Without a building, kinds that look through their bearing surface get null, and the others the
// plane itself. Callers must handle null.
const Plane* CElementListeDlg::Blickflaeche(const Plane& ebene) const {
  if (haus_) return Bauteillage::Blickflaeche(*haus_, ebene, art_.Quelle);
  return art_.Quelle == Fensterquelle::Traeger ? nullptr : &ebene;
}

// Checks, asks for confirmation, then writes. Up to the confirmation a refusal leaves the dialog
// open and the building unchanged. Non-positive areas are refused before the sums are formed, and
// missing constructions are reported last.
void CElementListeDlg::OnOK() {
  haus_ = Gebaeude();
  if (!SaveZeilen(1) || !PruefeTeilflaechen(Teilflaechen::Zustand::FlaecheNichtPositiv) || !CheckFlaechen() ||
      !PruefeTeilflaechen(Teilflaechen::Zustand::OhneKonstruktion))
    return;
  ElementRahmen* rahmen = rahmen_;
  if (haus_) {
    std::unique_ptr<HausUmgebung> umgebung = rahmen ? rahmen->Umgebung(this) : nullptr;
    if (!haus_->ConfirmAenderung(1, umgebung.get())) return;
  }
  // Left now are the rows nobody touched.
  for (int i = Anzahl() - 1; i >= 1; --i) {
    // Blank rows exist only to fill the view, so they are removed with their windows before final
    // codes are given out.
    if (Teilflaeche(i) != Teilflaechen::Zustand::Leer) continue;
    const int code = Element(i).Ebene.Code;
    for (int w = Fensterliste.GetSize() - 1; w >= 0; --w) {
      if (Fensterliste[w]->Ebene.Ursprungscode == code) Fensterliste.RemoveAt(w);
    }
    Entferne(i);
  }
  Zeilenzahl = Anzahl();
  for (int i = 0; i < Anzahl(); ++i) UpdateZwischenraumFlag(Element(i));
  if (rahmen) rahmen->SetModifiedFlag();

  // Row 1's plane is copied as the common source of the codes below.
  const Plane erste = Element(0).Ebene;
  // Each row's windows are found by its old code before any code changes.
  std::vector<std::vector<DFenster*>> fensterJeZeile(static_cast<std::size_t>(Anzahl()));
  for (int j = 1; j < Anzahl(); ++j) {
    for (DFenster* f : Fensterliste) {
      if (f->Ebene.Ursprungscode == Element(j).Ebene.Code)
        fensterJeZeile[static_cast<std::size_t>(j)].push_back(f);
    }
  }
  for (int j = 1; j < Anzahl(); ++j) {
    Plane& e = Element(j).Ebene;
    // The final code is derived from the surface and the row: with surface code 123, row 2 gets
    // 10123 and row 3 gets 20123.
    e.Code = erste.Code + 10000 * j;
    e.Traegercode = erste.Code;
    e.Ursprungscode = erste.Code;
    e.Gaubencode = erste.Gaubencode;
    e.Verknuepfungscode = erste.Verknuepfungscode;
    int k = 0;
    // k numbers the windows from 0 within each row. Windows on row 1 need no new link, as its code
    // does not change.
    for (DFenster* f : fensterJeZeile[static_cast<std::size_t>(j)]) VerknuepfeFenster(*f, e, k++);
  }

  if (haus_) {
    SchreibeInHaus(*haus_, erste.Code);
    DFensterArray& fenster = haus_->Fenster;
    int position = 0;
    // Replaces the surface's windows as SchreibeInHaus does the elements: removal from the back
    // leaves position at the first old place, or at 0 if there were none.
    for (int i = fenster.GetSize() - 1; i >= 0; --i) {
      if (fenster[i]->Ebene.Traegercode == erste.Code) {
        fenster.RemoveAt(i);
        position = i;
      }
    }
    for (int j = 0; j < Fensterliste.GetSize(); ++j) {
      haus_->InitMassnahmen(*Fensterliste[j]);
      fenster.InsertAt(position + j, *Fensterliste[j]);
    }
    // The 3D view marks the surfaces that carry windows (the surface's first stored value).
    for (Plane* p : haus_->Flaechen) {
      // All surfaces with the same bearing code as row 1 are marked again, not just the one
      // edited.
      if (!p || p->Traegercode != erste.Traegercode) continue;
      bool mitFenster = false;
      for (const DFenster* f : fenster) {
        if (f->Ebene.Traegercode == p->Code) mitFenster = true;
      }
      p->Wert1 = mitFenster ? Plane::kMitFenster : Plane::kOhneFenster;
    }
  }
  if (rahmen) rahmen->OnListeGeschlossen(art_.Rahmenart);
  // The net areas are computed last, from the elements and windows just written.
  if (art_.Nettoflaechen && haus_) haus_->ComputeNettoflaechen();
  ZaviDialog::OnOK();
}

// The building needs no undoing, as the edits so far are in the working lists. The main window is
// still told that the list has closed.
void CElementListeDlg::OnCancel() {
  if (rahmen_) rahmen_->OnListeGeschlossen(art_.Rahmenart);
  EndDialog(IDCANCEL);
}

void CElementListeDlg::done(int ergebnis) {
  ZaviDialog::done(ergebnis);
  // deleteLater waits for the event loop, because handlers of this object are still on the call
  // stack. Kinds without the flag are left for their caller to destroy.
  if (art_.SelbstLoeschen) deleteLater();
}
