/*
 * Runs the panel for entering storey count and heights, and draws a house section that marks the
 * height of the focused field. Values travel from the first zone into m_Werte, from there into the
 * fields, and back through DoDataExchange; ApplyHoehen then writes them into the building and
 * repaints the views. Leaving a field takes that field alone, while the forward step reads and
 * checks all of them. The event filter has to see focus changes first, because it picks the
 * picture and notes whether a step button was clicked.
 */
#include "graphics/CHoehenangabenDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/GrafikRahmen.h"
#include "graphics/Panelzeilen.h"
#include "graphics/core/C2DZeichnung.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Wertepruefung.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"

namespace {

// The position in this list is the value stored in Bodenabschluss, since the combo box is
// exchanged by index. Reordering or inserting entries would change the meaning of values already
// held by the zones.
const char* const kBodenabschluesse[] = {"Außenluft",       "beheizt",         "Erdreich",       "unbeheizt + 2°C",
                                         "unbeheizt + 4°C", "unbeheizt + 6°C", "unbeheizt + 8°C"};

// Which picture a field explains.
int BildVon(int id) {
  // The numbers are those the switch in HoehenBild::paintEvent draws for. An id without a picture
  // gives 0, which leaves the section unmarked.
  switch (id) {
    case CHoehenangabenDlg::IdHoeheUeberGrund: return 1;
    case CHoehenangabenDlg::IdVollgeschosshoehe: return 2;
    case CHoehenangabenDlg::IdVollgeschosse: return 3;
    case CHoehenangabenDlg::IdKellerhoehe: return 4;
    case CHoehenangabenDlg::IdDrempelhoehe: return 5;
    case CHoehenangabenDlg::IdDachhoehe: return 6;
    case CHoehenangabenDlg::IdDachgeschosshoehe: return 7;
    default: return 0;
  }
}

// The section of a house with the height the focused field stands for marked in red.
class HoehenBild : public QWidget {
 public:
  HoehenBild(CHoehenangabenDlg* panel, GrafikRahmen* rahmen) : QWidget(panel), panel_(panel), rahmen_(rahmen) {
    setMinimumHeight(150);
    SetControlId(this, CHoehenangabenDlg::IdBild);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double w = width();
    const double h = height();
    const double l = 0.2 * w, r = 0.7 * w;
    // Heights of the picture from the top: ridge, eaves, knee wall, two storeys, the ground
    // floor's floor, the terrain (the basement stands out above it), the basement's floor.
    const double first = 0.05 * h, traufe = 0.3 * h, drempel = 0.38 * h, og = 0.58 * h, boden = 0.78 * h,
                 gelaende = 0.84 * h, keller = 0.95 * h;
    p.setPen(QPen(Qt::gray, 1));
    // The roof the building has: a flat roof closes the upper storey, without knee wall.
    const Haus* haus = rahmen_ ? rahmen_->GetHaus() : nullptr;
    // Profile points are relative: x runs from 0 to 1 across the house, y from 0 at the eaves to 1
    // at the ridge. Without a building a plain gable stands in. In a 200 by 200 widget its peak
    // (0.5, 1) lands at x = 40 + 100 * 0.5 = 90 and y = 60 - 50 * 1 = 10.
    const std::vector<Punkt2D> profil =
        haus ? C2DZeichnung::Dachprofil(*haus) : std::vector<Punkt2D>{{0, 0}, {0.5, 1}, {1, 0}};
    if (profil.size() >= 2) {
      QPolygonF dach;
      for (const Punkt2D& q : profil) dach << QPointF(l + (r - l) * q.x, traufe - (traufe - first) * q.y);
      p.drawPolyline(dach);
      p.drawRect(QRectF(QPointF(l, traufe), QPointF(r, drempel)));
    } else {
      // Fewer than two points make no outline, so the roof becomes a thick line on top of the
      // upper storey. The thin pen is restored afterwards for the storeys below.
      p.setPen(QPen(Qt::gray, 3));
      p.drawLine(QPointF(l, drempel), QPointF(r, drempel));
      p.setPen(QPen(Qt::gray, 1));
    }
    p.drawRect(QRectF(QPointF(l, drempel), QPointF(r, og)));
    p.drawRect(QRectF(QPointF(l, og), QPointF(r, boden)));
    p.drawRect(QRectF(QPointF(l, boden), QPointF(r, keller)));
    p.drawLine(QPointF(0.05 * w, gelaende), QPointF(0.95 * w, gelaende));
    // Draws a vertical dimension line with end ticks to the right of the house, between two
    // heights counted from the top edge.
    auto mass = [&](double oben, double unten) {
      p.setPen(QPen(Qt::red, 2));
      const double x = 0.82 * w;
      p.drawLine(QPointF(x, oben), QPointF(x, unten));
      p.drawLine(QPointF(x - 4, oben), QPointF(x + 4, oben));
      p.drawLine(QPointF(x - 4, unten), QPointF(x + 4, unten));
    };
    // Case 3 spans both storeys, as it stands for their number. Case 7 starts halfway up the roof:
    // with h = 200 that is (10 + 60) / 2 = 35, down to the top of the upper storey at 76.
    switch (panel_->GetBild()) {
      case 1: mass(boden, gelaende); break;
      case 2: mass(og, boden); break;
      case 3: mass(drempel, boden); break;
      case 4: mass(boden, keller); break;
      case 5: mass(traufe, drempel); break;
      case 6: mass(first, traufe); break;
      case 7: mass((first + traufe) / 2, drempel); break;
      default: break;
    }
  }

 private:
  CHoehenangabenDlg* panel_;
  GrafikRahmen* rahmen_;
};

}  // namespace

CHoehenangabenDlg::CHoehenangabenDlg(GrafikRahmen* rahmen, QWidget* parent)
    : CRightBaseDialog(parent), Felderpanel(this), m_rahmen(rahmen), m_parent(parent) {
  setWindowTitle(QStringLiteral("Höhenangaben"));
  // Holds only as long as there is no first zone to load; Initialisieren otherwise replaces the
  // whole of m_Werte.
  m_Werte.Bodenabschluss = DBoden::kBeheizt;
  m_layout = new QVBoxLayout(this);
  auto* alle = new QRadioButton(QStringLiteral("alle Zonen"), this);
  SetControlId(alle, IdAlleZonen);
  auto* eine = new QRadioButton(QStringLiteral("eine Zone"), this);
  SetControlId(eine, IdEineZone);
  auto* gruppe = new QLabel(QStringLiteral("Alle Zonen"), this);
  SetControlId(gruppe, IdGruppe);
  m_Zonen = new QComboBox(this);
  SetControlId(m_Zonen, IdZone);
  m_Bodenabschluss = new QComboBox(this);
  SetControlId(m_Bodenabschluss, IdBodenabschluss);
  for (QWidget* w : {static_cast<QWidget*>(alle), static_cast<QWidget*>(eine), static_cast<QWidget*>(gruppe),
                     static_cast<QWidget*>(m_Zonen), static_cast<QWidget*>(m_Bodenabschluss)}) {
    m_layout->addWidget(w);
  }
  auto* felder = new QGridLayout;
  // Control ids of each row's edit field, label and unit, in display order from the roof down to
  // the terrain. The storey count is a plain number and has 0 in place of a unit id.
  const struct {
    int edit, label, einheit;
    const char* text;
  } zeilen[] = {{IdDachhoehe, 1309, 1337, "Dachhöhe"},
                {IdDrempelhoehe, 1310, 1317, "Drempelhöhe"},
                {IdDachgeschosshoehe, 1311, 1318, "Dachgeschoßhöhe"},
                {IdVollgeschosshoehe, 1313, 1320, "Vollgeschoßhöhe"},
                {IdVollgeschosse, 1314, 0, "Vollgeschosse"},
                {IdKellerhoehe, 1312, 1319, "Kellerhöhe"},
                {IdHoeheUeberGrund, 1336, 1321, "Höhe über Grund"}};
  int r = 0;
  for (const auto& z : zeilen) {
    QLineEdit* e =
        Panelzeilen::Hoehenzeile(this, felder, r, z.label, z.edit, z.einheit, QString::fromUtf8(z.text));
    // The filter feeds both the picture choice and the detection of a click on a step button, so a
    // field without it would take part in neither.
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, &CHoehenangabenDlg::OnChangeHoehe);
    // The id is copied into the lambda because the table is local to the constructor and gone by
    // the time a field is left.
    Feldverlassen::Uebernehmen(e, this, [this, id = z.edit] { return OnKillfocusHoehe(id); });
    ++r;
  }
  m_layout->addLayout(felder);
  auto* hinweis = new QLabel(this);
  SetControlId(hinweis, IdHinweis);
  hinweis->setWordWrap(true);
  hinweis->setStyleSheet(QStringLiteral("color: #b00000"));
  hinweis->hide();
  m_layout->addWidget(hinweis);
  // Where the basement's height is asked for, what to enter without one.
  auto* ohneKeller = new QLabel(TextOhneKeller(), this);
  SetControlId(ohneKeller, IdOhneKeller);
  ohneKeller->setWordWrap(true);
  m_layout->addWidget(ohneKeller);
  // The field together with its label and unit from the table above, so the tip appears anywhere
  // along the row.
  for (int id : {IdKellerhoehe, 1312, 1319}) {
    if (QWidget* w = GetDlgItem(id)) w->setToolTip(TextOhneKeller());
  }
  m_pBild = new HoehenBild(this, m_rahmen);
  m_layout->addWidget(m_pBild, 1);
  // Creates the step buttons, so it has to come before the lookups by IdZurueck and IdWeiter
  // below.
  m_layout->addLayout(Panelzeilen::Schrittknoepfe(this, m_rahmen, IdHilfe, IdZurueck, IdWeiter));
  connect(alle, &QRadioButton::clicked, this, &CHoehenangabenDlg::OnAlleZonen);
  connect(eine, &QRadioButton::clicked, this, &CHoehenangabenDlg::OnEineZone);
  // The activated signal comes only from a choice by the user. Clearing and refilling the lists in
  // Initialisieren therefore does not run these handlers.
  connect(m_Zonen, qOverload<int>(&QComboBox::activated), this, [this](int) { OnSelchangeZone(); });
  connect(m_Bodenabschluss, qOverload<int>(&QComboBox::activated), this,
          [this](int) { OnKillfocusHoehe(IdBodenabschluss); });
  connect(qobject_cast<QPushButton*>(GetDlgItem(IdZurueck)), &QPushButton::clicked, this,
          &CHoehenangabenDlg::OnZurueck);
  connect(qobject_cast<QPushButton*>(GetDlgItem(IdWeiter)), &QPushButton::clicked, this,
          &CHoehenangabenDlg::OnWeiter);
}

CHoehenangabenDlg::~CHoehenangabenDlg() = default;

bool CHoehenangabenDlg::CreatePanel(QWidget* parent) { return Create(parent ? parent : m_parent); }

Haus* CHoehenangabenDlg::HoleHaus() const { return m_rahmen ? m_rahmen->GetHaus() : nullptr; }

bool CHoehenangabenDlg::OnInitDialog() {
  CRightBaseDialog::OnInitDialog();
  m_Resizer.Init(nullptr);
  Initialisieren();
  return true;
}

// Loads the first zone into m_Werte, sets up the controls, fills the fields and applies the
// values. Without a building or first zone, m_Werte keeps what it held.
void CHoehenangabenDlg::Initialisieren() {
  // Filled only when empty, so repeated calls add no duplicates; Reinitialize empties the list
  // beforehand to have it rebuilt.
  if (m_Bodenabschluss->count() == 0) {
    for (const char* t : kBodenabschluesse) m_Bodenabschluss->addItem(QString::fromUtf8(t));
  }
  Haus* haus = HoleHaus();
  if (haus && haus->Zonen.GetSize() > 0 && haus->Zonen[0]) m_Werte = Hoehenwerte::AusZone(*haus->Zonen[0]);
  m_Zonen->clear();
  if (haus) {
    for (int i = 0; i < haus->Zonen.GetSize(); ++i) m_Zonen->addItem(QStringLiteral("Zone %1").arg(i + 1));
  }
  // The panel edits the first zone; the choice of zones stays hidden.
  m_AlleZonen = 0;
  m_Zone = 0;
  for (int id : {IdAlleZonen, IdEineZone, IdZone, IdBodenabschluss}) GetDlgItem(id)->hide();
  SetFensterText(GetDlgItem(IdGruppe), QString());
  GetDlgItem(IdGruppe)->hide();
  // The three roof heights can be entered only for a pitched roof. This must be settled before
  // UpdateData, because DoDataExchange looks at the enabled state to decide whether a height is
  // range-checked.
  const bool steil = haus && haus->Dachform == Haus::kSteildachform;
  for (int id : {IdDachhoehe, IdDrempelhoehe, IdDachgeschosshoehe}) GetDlgItem(id)->setEnabled(steil);
  UpdateData(false);
  ApplyHoehen();
}

void CHoehenangabenDlg::Reinitialize() {
  m_Bodenabschluss->clear();
  if (IstInitialisiert()) {
    Initialisieren();
  } else {
    Initialisiere();
  }
}

bool CHoehenangabenDlg::ZeigePhase(int phase) {
  if (phase != Eingabephase::kHoehen) {
    hide();
    return false;
  }
  // The values are loaded before the panel is shown, so it does not appear with those of an
  // earlier visit.
  Reinitialize();
  show();
  raise();
  // The heights are typed: the panel's first field takes what comes.
  FokusAufErstesFeld(this);
  return true;
}

void CHoehenangabenDlg::DoDataExchange(DatenAustausch& dx) {
  using namespace Wertebereiche;
  CRightBaseDialog::DoDataExchange(dx);
  // A field the panel does not offer (the roof's with a flat roof) cannot be corrected: it
  // keeps what it holds unchecked.
  auto hoehe = [&](int id, double& wert, const Feld& feld) {
    if (GetDlgItem(id)->isEnabled()) {
      dx.Bereich(id, wert, feld, kMeter);
    } else {
      dx.Wert(id, wert, kMeter);
    }
  };
  hoehe(IdDachhoehe, m_Werte.Dachhoehe, kFeldDachhoehe);
  dx.ComboIndex(IdZone, m_Zone);
  dx.ComboIndex(IdBodenabschluss, m_Werte.Bodenabschluss);
  hoehe(IdKellerhoehe, m_Werte.Kellerhoehe, kFeldKellerhoehe);
  hoehe(IdHoeheUeberGrund, m_Werte.HoeheUeberGrund, kFeldHoeheUeberGrund);
  hoehe(IdDrempelhoehe, m_Werte.Drempelhoehe, kFeldDrempelhoehe);
  hoehe(IdDachgeschosshoehe, m_Werte.Dachgeschosshoehe, kFeldDachgeschosshoehe);
  hoehe(IdVollgeschosshoehe, m_Werte.Vollgeschosshoehe, kFeldVollgeschosshoehe);
  // A count rather than a length, so it is exchanged without the metre format and is range-checked
  // whatever the roof form.
  dx.Bereich(IdVollgeschosse, m_Werte.Vollgeschosse, kFeldVollgeschosse);
  // Filling the fields refreshes the hint as well. After a single field has been read,
  // OnKillfocusHoehe does this itself.
  if (!dx.Speichern()) ZeigeBefunde();
}

// Puts one finding on each line of the hint and hides the label when there are none. The roof form
// is passed along because the findings depend on it.
void CHoehenangabenDlg::ZeigeBefunde() {
  Haus* haus = HoleHaus();
  const std::vector<std::string> befunde =
      m_Werte.Befunde(haus && haus->Dachform == Haus::kSteildachform, BenutzerZahlenstil());
  QStringList zeilen;
  for (const std::string& b : befunde) zeilen << QString::fromStdString(b);
  QWidget* hinweis = GetDlgItem(IdHinweis);
  SetFensterText(hinweis, zeilen.join(QLatin1Char('\n')));
  hinweis->setVisible(!zeilen.isEmpty());
}

void CHoehenangabenDlg::ApplyHoehen() {
  Haus* haus = HoleHaus();
  if (!haus) return;
  m_Werte.Anwenden(*haus, m_Zone, m_AlleZonen != 0);
  // The panel's own picture draws the roof profile from the building, so it is refreshed along
  // with the views.
  repaint();
  if (!m_rahmen) return;
  if (C2DView* v = m_rahmen->Ansicht2D(); v && v->isVisible()) v->repaint();
  if (C3DView* v = m_rahmen->Ansicht3D(); v && v->isVisible()) v->repaint();
}

// The order matters: m_Zone still holds the previous zone on entry, so the current values are
// stored there before UpdateData(true) fetches the new index. Going from "Zone 1" to "Zone 2",
// index 0 is written first, then index 1 is loaded and shown.
void CHoehenangabenDlg::OnSelchangeZone() {
  Haus* haus = HoleHaus();
  if (!haus) return;
  if (m_AlleZonen == 0) {
    if (m_Zone >= 0 && m_Zone < haus->Zonen.GetSize() && haus->Zonen[m_Zone]) m_Werte.InZone(*haus->Zonen[m_Zone]);
  } else {
    // Taken straight from the combo box, because the full read of the controls comes only after
    // the zones are written.
    m_Werte.Bodenabschluss = m_Bodenabschluss->currentIndex();
    for (Zone* z : haus->Zonen) {
      if (z) m_Werte.InZone(*z);
    }
  }
  UpdateData(true);
  // Checked again because the index has just been read anew and may not point to an existing zone.
  if (m_Zone >= 0 && m_Zone < haus->Zonen.GetSize() && haus->Zonen[m_Zone]) {
    m_Werte = Hoehenwerte::AusZone(*haus->Zonen[m_Zone]);
  }
  UpdateData(false);
  if (C2DView* v = m_rahmen ? m_rahmen->Ansicht2D() : nullptr) v->HighlightZone(m_Zone);
}

void CHoehenangabenDlg::OnAlleZonen() {
  GetDlgItem(IdZone)->hide();
  m_AlleZonen = 1;
}

void CHoehenangabenDlg::OnEineZone() {
  GetDlgItem(IdZone)->show();
  m_AlleZonen = 0;
}

// Marks the document while the user is still typing, before the value is taken. The textEdited
// signal does not fire when the program sets the text, so loading values leaves the document
// unmarked.
void CHoehenangabenDlg::OnChangeHoehe() {
  if (m_rahmen) m_rahmen->SetModifiedFlag();
}

bool CHoehenangabenDlg::OnKillfocusHoehe(int id) {
  // "Weiter >>" and "<< Zurück" read and check the fields themselves; checking on the way to
  // them as well would report one wrong value twice. The field stays open until then.
  if (VerlaesstZumSchritt()) return false;
  // Only this field: a stored value out of range in another one is named by the hint below
  // the fields and by the calculation, not each time the user leaves a field.
  if (!UpdateFeld(id)) return false;
  // Applied only once the field has passed its check, so a refused value reaches neither the
  // building nor the views.
  ApplyHoehen();
  ZeigeBefunde();
  if (m_rahmen) m_rahmen->SetModifiedFlag();
  return true;
}

bool CHoehenangabenDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Seen before the field reports the end of its editing.
  MerkeFokuswechsel(ereignis);
  if (ereignis->type() == QEvent::FocusIn) {
    if (auto* w = qobject_cast<QWidget*>(objekt)) {
      // Leaving a field does not reset the picture; it stays until another watched field gets the
      // focus.
      m_Bild = BildVon(GetControlId(w));
      if (m_pBild) m_pBild->repaint();
    }
  }
  return CRightBaseDialog::eventFilter(objekt, ereignis);
}

// Reads and checks every field, and stays in this phase if one is refused. Without a pitched roof
// the user must confirm before the 3D model is generated; on "No" the phase stays, but the heights
// are already applied.
void CHoehenangabenDlg::OnWeiter() {
  Haus* haus = HoleHaus();
  if (!haus || !m_rahmen) return;
  if (!UpdateData(true)) return;
  // Every field has just been read, so none should still count as open input when the phase
  // changes.
  Feldverlassen::Uebernommen(this);
  ApplyHoehen();
  if (haus->Dachform != Haus::kSteildachform) {
    Meldung m;
    m.text = CDacheingabeDlg::TextWeiter3D();
    m.knoepfe = Knoepfe::JaNein;
    m.symbol = Symbol::Warnung;
    m.vorgabe = Antwort::Nein;
    if (ZeigeMeldung(this, m) != Antwort::Ja) return;
    CEingabeassistentDlg::ErzeugeGebaeude(*m_rahmen, this, false);
  }
  m_rahmen->NextPhase();
}

// Unlike OnWeiter, this takes only fields typed into and not left yet. An out-of-range stored
// value in an untouched field therefore does not block the way back. UebernimmEingabe also clears
// the step-button mark, which would otherwise make OnKillfocusHoehe turn the field away.
void CHoehenangabenDlg::OnZurueck() {
  if (!m_rahmen || !UebernimmEingabe()) return;
  ApplyHoehen();
  m_rahmen->PreviousPhase();
}
