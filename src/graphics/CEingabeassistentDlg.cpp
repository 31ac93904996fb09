/*
 * Builds the step panel of the graphical input and moves the building from phase to phase. The
 * constructor creates the controls once, with numeric ids; ZeigePhase then finds them by id and
 * shows, hides and relabels them for the current phase. Values arrive through SetAnzeige and are
 * painted by LeseAnzeige. The step buttons lead to OnWeiter and OnZurueck, which read the phase
 * from the building held by the main window, refuse the step while an outline is being drawn, and
 * leave the change of phase itself to that window.
 */
#include "graphics/CEingabeassistentDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/COptionen3DDlg.h"
#include "graphics/GrafikRahmen.h"
#include "graphics/Panelzeilen.h"
#include "graphics/core/CGeschossflaechen.h"
#include "graphics/core/Grafikeingabe.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

namespace {

// A row of the input panel: label, value and unit.
struct Panelzeile {
  int label, wert, einheit;
};
// The letters carry no fixed meaning: row A is the line length in the floor plan, the angle in the
// north phase and the upper height for a dormer.
constexpr Panelzeile kZeileA{CEingabeassistentDlg::IdLabelA, CEingabeassistentDlg::IdWertA,
                             CEingabeassistentDlg::IdEinheitA};
constexpr Panelzeile kZeileB{CEingabeassistentDlg::IdLabelB, CEingabeassistentDlg::IdWertB,
                             CEingabeassistentDlg::IdEinheitB};
constexpr Panelzeile kZeileC{CEingabeassistentDlg::IdLabelC, CEingabeassistentDlg::IdWertC,
                             CEingabeassistentDlg::IdEinheitC};
constexpr Panelzeile kZeileD{CEingabeassistentDlg::IdLabelD, CEingabeassistentDlg::IdWertD,
                             CEingabeassistentDlg::IdEinheitD};
constexpr Panelzeile kZeileE{CEingabeassistentDlg::IdLabelE, CEingabeassistentDlg::IdWertE,
                             CEingabeassistentDlg::IdEinheitE};
constexpr Panelzeile kZeileF{CEingabeassistentDlg::IdLabelF, CEingabeassistentDlg::IdWertF,
                             CEingabeassistentDlg::IdEinheitF};

// An id that the panel does not have is skipped without a message.
void Zeige(QWidget* panel, int id, bool zeigen) {
  if (QWidget* w = FindControl(panel, id)) w->setVisible(zeigen);
}

void Zeige(QWidget* panel, const Panelzeile& z, bool zeigen) {
  for (int id : {z.label, z.wert, z.einheit}) Zeige(panel, id, zeigen);
}

// Writes all three texts of a row; an empty string clears what an earlier phase left there.
void Texte(QWidget* panel, const Panelzeile& z, const QString& label, const QString& wert,
           const QString& einheit) {
  // The array holds addresses of the parameters, so it must not outlive this call.
  const std::pair<int, const QString*> felder[] = {{z.label, &label}, {z.wert, &wert}, {z.einheit, &einheit}};
  for (const auto& [id, text] : felder) {
    if (QWidget* w = FindControl(panel, id)) SetFensterText(w, *text);
  }
}

QLabel* Ueberschrift(QWidget* eltern, int id, const QString& text) {
  auto* l = new QLabel(text, eltern);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  SetControlId(l, id);
  return l;
}

}  // namespace

// The order of the calls below is the order on the screen from top to bottom, since all of them
// append to the one vertical layout.
CEingabeassistentDlg::CEingabeassistentDlg(GrafikRahmen* rahmen, QWidget* parent)
    : CRightBaseDialog(parent), m_rahmen(rahmen), m_parent(parent) {
  setWindowTitle(QStringLiteral("3D - Eingabeassistent"));
  m_layout = new QVBoxLayout(this);
  m_layout->addWidget(Ueberschrift(this, IdGruppeGeometrie, QStringLiteral("Gebäudegeometrie")));
  m_layout->addWidget(Ueberschrift(this, IdGruppeEingabe, QStringLiteral("Aktuelle Eingabe")));
  m_layout->addWidget(Ueberschrift(this, IdGruppeEingabeGross, QStringLiteral("Aktuelle Eingabe")));
  Zeile(IdLabelA, QStringLiteral("Linienlänge"), IdWertA, IdEinheitA);
  Zeile(IdLabelB, QStringLiteral("x-Versatz"), IdWertB, IdEinheitB);
  Zeile(IdLabelC, QStringLiteral("y-Versatz"), IdWertC, IdEinheitC);
  // Row F sits directly below C because the dormer phase shows A, B, C and F together. The text
  // given here is replaced by "Breite :" when ZeigePhase shows the row.
  Zeile(IdLabelF, QStringLiteral("m31a"), IdWertF, IdEinheitF);
  m_layout->addWidget(Ueberschrift(this, IdGruppePosition, QStringLiteral("Absolute Position")));
  Zeile(IdLabelD, QStringLiteral("x :"), IdWertD, IdEinheitD);
  Zeile(IdLabelE, QStringLiteral("y :"), IdWertE, IdEinheitE);
  auto* optionen = new QPushButton(QStringLiteral("Eingabe-Optionen"), this);
  SetControlId(optionen, IdOptionen);
  m_layout->addWidget(optionen);
  // The stretch takes up the free height and so keeps the step buttons at the lower edge, however
  // many rows are hidden.
  m_layout->addStretch(1);
  m_layout->addLayout(Panelzeilen::Schrittknoepfe(this, m_rahmen, IdHilfe, IdZurueck, IdWeiter));
  // Hidden until a phase shows them.
  for (int id : {IdGruppeGeometrie, IdGruppeEingabeGross, IdLabelB, IdWertB, IdEinheitB, IdLabelC, IdWertC,
                 IdEinheitC, IdLabelF, IdWertF, IdEinheitF}) {
    // The result is used without a null check, so each id in this list must belong to a control
    // created above.
    GetDlgItem(id)->hide();
  }
  connect(optionen, &QPushButton::clicked, this, &CEingabeassistentDlg::OnEingabeOptionen);
  // The button is looked up by its id, which works only after Schrittknoepfe has made it.
  connect(qobject_cast<QPushButton*>(GetDlgItem(IdZurueck)), &QPushButton::clicked, this,
          &CEingabeassistentDlg::OnZurueck);
  // OnWeiter is virtual and is called at the click, so a derived panel such as the roof panel runs
  // its own step here.
  connect(qobject_cast<QPushButton*>(GetDlgItem(IdWeiter)), &QPushButton::clicked, this, [this] { OnWeiter(); });
}

CEingabeassistentDlg::~CEingabeassistentDlg() = default;

// Appends one row to the layout. Label and value share the width equally, the unit takes only what
// it needs; the value starts empty and the unit as "m".
void CEingabeassistentDlg::Zeile(int label, const QString& text, int wert, int einheit) {
  auto* zeile = new QHBoxLayout;
  auto* l = new QLabel(text, this);
  SetControlId(l, label);
  auto* w = new QLabel(this);
  SetControlId(w, wert);
  w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  w->setMinimumWidth(60);
  auto* e = new QLabel(QStringLiteral("m"), this);
  SetControlId(e, einheit);
  zeile->addWidget(l, 1);
  zeile->addWidget(w, 1);
  zeile->addWidget(e);
  m_layout->addLayout(zeile);
}

bool CEingabeassistentDlg::CreatePanel() { return Create(m_parent); }

bool CEingabeassistentDlg::OnInitDialog() {
  CRightBaseDialog::OnInitDialog();
  // The layout places the controls; the anchors of the base would move them a second time.
  m_Resizer.Init(nullptr);
  RefreshAnsichten();
  return true;
}

// Either view may be absent. update() only schedules the painting, so several calls in a row cost
// little.
void CEingabeassistentDlg::RefreshAnsichten() {
  if (!m_rahmen) return;
  if (C2DView* v = m_rahmen->Ansicht2D()) v->update();
  if (C3DView* v = m_rahmen->Ansicht3D()) v->update();
}

void CEingabeassistentDlg::SetAnzeige(int id, const std::string& text) {
  if (QWidget* w = GetDlgItem(id)) SetFensterText(w, QString::fromStdString(text));
}

// repaint() draws immediately, where update() would wait for the event loop and the numbers could
// lag behind the mouse. Row F is not among the rows refreshed here.
void CEingabeassistentDlg::LeseAnzeige() {
  // The read-outs are plain texts; what the view wrote is shown at once.
  for (int id : {IdWertA, IdWertB, IdWertC, IdWertD, IdWertE}) {
    if (QWidget* w = GetDlgItem(id)) w->repaint();
  }
}

void CEingabeassistentDlg::OnEingabeOptionen() {
  COptionen3DDlg dlg(m_rahmen, this);
  dlg.DoModal();
}

// The range test relies on the phase codes being ordered from the floor plan to the roof outlines.
// Without a building or a 2D view the answer is false.
bool CEingabeassistentDlg::ZeichnetNoch() const {
  Haus* haus = m_rahmen ? m_rahmen->GetHaus() : nullptr;
  C2DView* v = m_rahmen ? m_rahmen->Ansicht2D() : nullptr;
  return haus && v && haus->Phase >= Eingabephase::kGrundriss && haus->Phase <= Eingabephase::kDachumrisse &&
         v->Eingabe().Zeichnen != 0;
}

// Returns false without a building, without a 3D view, or when the question is not answered with
// Yes. With warnen off, a failed roof still counts as true.
bool CEingabeassistentDlg::ErzeugeGebaeude(GrafikRahmen& rahmen, QWidget* parent, bool warnen) {
  Haus* haus = rahmen.GetHaus();
  if (!haus) return false;
  haus->ModellGeaendert = false;
  CGeschossflaechen flaechen(*haus);
  flaechen.ComputeFlaechen();
  flaechen.ComputeVolumen();
  // Set again before the 3D view is looked up, so the early return below leaves the flag true as
  // well.
  haus->ModellGeaendert = true;
  // The main window makes both input views before it shows any panel of the graphical input.
  C3DView* ansicht3D = rahmen.Ansicht3D();
  if (!ansicht3D) return false;
  const std::int32_t ergebnis = ansicht3D->RebuildHaus();
  // Comes before the result is examined, so the 2D projection is set up for a failed roof too.
  if (C2DView* v = rahmen.Ansicht2D()) v->SetupProjection();
  // A result of 0 stands for the failed roof and leads to the question; other values count as
  // success.
  if (ergebnis != 0 || !warnen) return true;
  Meldung m;
  m.titel = QStringLiteral("Dach Generator Warnung");
  m.text = TextDachGenerator();
  m.knoepfe = Knoepfe::JaNein;
  m.symbol = Symbol::Warnung;
  m.vorgabe = Antwort::Ja;
  return ZeigeMeldung(parent, m) == Antwort::Ja;
}

void CEingabeassistentDlg::OnWeiter() {
  Haus* haus = m_rahmen ? m_rahmen->GetHaus() : nullptr;
  if (!haus) return;
  const int phase = haus->Phase;
  if (phase == Eingabephase::kGrundriss) {
    // Only a closed outline makes a building; say what is missing.
    const C2DView* v = m_rahmen->Ansicht2D();
    // Without a 2D view a fresh, empty input object makes the check on the same building.
    const std::string fehlt = v ? v->Eingabe().GrundrissFehlt(*haus) : C2DEingabe().GrundrissFehlt(*haus);
    if (!fehlt.empty()) {
      ZeigeMeldung(this, QString::fromStdString(fehlt), Knoepfe::Ok, Symbol::Information);
      return;
    }
  }
  // This return is silent. It stands after the floor-plan check so that a missing part of the
  // outline is reported first.
  if (ZeichnetNoch()) return;
  // The building is generated only on leaving the roof outlines, and before NextPhase: a No to the
  // warning keeps the user in the 2D phase.
  if (phase == Eingabephase::kDachumrisse && !ErzeugeGebaeude(*m_rahmen, this, true)) return;
  m_rahmen->NextPhase();
  RefreshAnsichten();
}

QString CEingabeassistentDlg::TextDachGenerator() {
  return QStringLiteral(
      "Das Dach konnte nicht ohne Schnittpunkte mit den Wänden konstruiert werden.\n\nMöchten Sie dennoch "
      "fortfahren?\n\nWarnung: Die Berechnung kann nicht korrekt durchgeführt werden.");
}

QString CEingabeassistentDlg::TextZurueck3D() {
  // A line per sentence: the message box wraps them, and a break inside a sentence after a
  // wrapped line would leave a word on a line of its own.
  return QStringLiteral(
      "Warnung:\nRückkehr in den 2D-Editiermodus löscht alle Gauben-, Fenster- sowie erweiterte "
      "Bauteileingaben.\nZAVI generiert bei erneutem Eintritt in die 3D-Eingabephase das Gebäude komplett "
      "neu aus den Vorgabe-Materialdaten sowie den Grundriß-, Dachlinien- und Höheneingaben.\nMöchten Sie "
      "trotzdem zurückgehen?");
}

// Only the step out of the 3D phase asks questions. Refusing either one returns before anything is
// deleted, so phase and variants stay as they were.
void CEingabeassistentDlg::OnZurueck() {
  Haus* haus = m_rahmen ? m_rahmen->GetHaus() : nullptr;
  if (!haus || ZeichnetNoch()) return;
  if (haus->Phase == Eingabephase::k3D) {
    Meldung m;
    m.text = TextZurueck3D();
    m.knoepfe = Knoepfe::JaNein;
    m.symbol = Symbol::Warnung;
    // No is preselected because Yes discards input; the roof warning in ErzeugeGebaeude preselects
    // Yes.
    m.vorgabe = Antwort::Nein;
    if (ZeigeMeldung(this, m) != Antwort::Ja) return;
    // The model is built anew on the way back in: no variant may keep measures for elements
    // that will no longer exist, and the change guard asks for them as for every change.
    if (!m_rahmen->BestaetigeAenderung(this)) return;
    // Deleted only after both confirmations and before the phase changes.
    m_rahmen->DeleteAllVarianten();
  }
  m_rahmen->PreviousPhase();
  RefreshAnsichten();
}

// Controls keep their visibility from the phase shown before, so each case sets every group, the
// options button and all six rows. A new row or group has to be added to each case.
bool CEingabeassistentDlg::ZeigePhase(int phase) {
  CEingabeassistentDlg* p = this;
  using D = CEingabeassistentDlg;
  QString titel;
  const QString m = QStringLiteral("m");
  switch (phase) {
    case Eingabephase::kGrundriss:
    case Eingabephase::kNordrichtung:
      Zeige(p, D::IdGruppeEingabeGross, false);
      for (int id : {D::IdGruppeEingabe, D::IdGruppePosition, D::IdOptionen}) Zeige(p, id, true);
      for (const Panelzeile& z : {kZeileA, kZeileB, kZeileC, kZeileD, kZeileE}) Zeige(p, z, true);
      Zeige(p, kZeileF, false);
      Zeige(p, D::IdGruppeGeometrie, false);
      if (phase == Eingabephase::kGrundriss) {
        Texte(p, kZeileA, QStringLiteral("Linienlänge :"), {}, m);
        Texte(p, kZeileB, QStringLiteral("x-Versatz :"), {}, m);
        Texte(p, kZeileC, QStringLiteral("y-Versatz :"), {}, m);
        Texte(p, kZeileD, QStringLiteral("x :"), {}, m);
        Texte(p, kZeileE, QStringLiteral("y :"), {}, m);
        titel = QStringLiteral("Grundrißeingabe");
      } else {
        Haus* haus = m_rahmen ? m_rahmen->GetHaus() : nullptr;
        if (!haus) return false;
        // The angle is formatted once, from the stored value and in the user's number style, each
        // time the phase is shown.
        const QString winkel =
            QString::fromStdString(Grafikeingabe::NordwinkelText(haus->Nordwinkel, BenutzerZahlenstil()));
        Texte(p, kZeileA, QStringLiteral("Winkel :"), winkel, QStringLiteral("°"));
        // These rows are blanked, not hidden, so they keep their place in the layout. Returning to
        // the floor plan writes their labels again.
        for (const Panelzeile& z : {kZeileB, kZeileC, kZeileD, kZeileE}) Texte(p, z, {}, {}, {});
        Zeige(p, D::IdGruppePosition, false);
        titel = QStringLiteral("Geographische Ausrichtung");
      }
      break;
    case Eingabephase::k3D:
      for (int id : {D::IdGruppeEingabe, D::IdGruppeEingabeGross, D::IdGruppePosition, D::IdGruppeGeometrie,
                     D::IdOptionen}) {
        Zeige(p, id, false);
      }
      for (const Panelzeile& z : {kZeileA, kZeileB, kZeileC, kZeileD, kZeileE, kZeileF}) Zeige(p, z, false);
      titel = QStringLiteral("3D-Editiermodus");
      break;
    case Eingabephase::kGaube:
      // The large input group replaces the normal one here; the two carry the same heading and are
      // not shown together.
      Zeige(p, D::IdGruppeEingabeGross, true);
      for (int id : {D::IdGruppePosition, D::IdGruppeEingabe, D::IdOptionen, D::IdGruppeGeometrie})
        Zeige(p, id, false);
      for (const Panelzeile& z : {kZeileA, kZeileB, kZeileC, kZeileF}) Zeige(p, z, true);
      for (const Panelzeile& z : {kZeileD, kZeileE}) Zeige(p, z, false);
      Texte(p, kZeileA, QStringLiteral("Höhe Oben :"), {}, m);
      Texte(p, kZeileB, QStringLiteral("Höhe Mitte :"), {}, m);
      Texte(p, kZeileC, QStringLiteral("Höhe Unten :"), {}, m);
      Texte(p, kZeileF, QStringLiteral("Breite :"), {}, m);
      titel = QStringLiteral("Gaubeneingabe");
      break;
    default: p->hide(); return false;
  }
  p->setWindowTitle(titel);
  p->show();
  p->raise();
  // In the 3D phase the panel is raised but does not ask for the keyboard focus.
  if (phase != Eingabephase::k3D) p->activateWindow();
  return true;
}
