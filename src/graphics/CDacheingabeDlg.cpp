#include "graphics/CDacheingabeDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "graphics/C2DView.h"
#include "graphics/GrafikRahmen.h"
#include "graphics/Panelzeilen.h"
#include "graphics/core/CDachEingabe.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Wertepruefung.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "widgets/CBitmapCombo.h"

namespace {

constexpr int kBildgroesse = 96;
// The roof types in the order of the type list; the mono-pitch roof is not offered.
const char* const kDachtypen = "Flachdach\tPultdach\tSatteldach\tWalmdach\tKrüppelwalmdach\tMansarddach\tZeltdach";

int IndexVon(const DachArray& daecher, const CDach* dach) {
  for (int i = 0; i < daecher.GetSize(); ++i) {
    if (daecher[i] == dach) return i;
  }
  return -1;
}

}  // namespace

CDacheingabeDlg::CDacheingabeDlg(C2DView* ansicht, GrafikRahmen* rahmen, QWidget* parent)
    : CEingabeassistentDlg(rahmen, parent), Felderpanel(this), m_pView(ansicht) {
  setWindowTitle(QStringLiteral("Dacheingabe"));
  SetHilfethema(this, QStringLiteral("dach"));
  auto* oben = new QGridLayout;
  m_Dachtyp = new CBitmapCombo(this);
  SetControlId(m_Dachtyp, IdDachtyp);
  oben->addWidget(m_Dachtyp, 0, 0, 1, 3);
  auto* neu = new QPushButton(QStringLiteral("Neues Dach hinzufügen"), this);
  SetControlId(neu, IdNeuesDach);
  neu->setAutoDefault(false);
  auto* beheizt = new QCheckBox(QStringLiteral("beheizt"), this);
  SetControlId(beheizt, IdBeheizt);
  // A row each: side by side they do not fit a side bar 800 pixels wide screens leave, and
  // the grid would squeeze the height labels for them.
  oben->addWidget(neu, 1, 0, 1, 3);
  oben->addWidget(beheizt, 2, 0, 1, 3);
  const struct {
    int label, edit, einheit;
    const char* text;
  } zeilen[] = {{IdDachhoeheLabel, IdDachhoehe, IdDachhoeheEinheit, "Dachhöhe"},
                {1311, IdDachgeschosshoehe, 1342, "Dachgeschoßhöhe"},
                {IdMansardLabel, IdMansardhoehe, 1343, "Mansarddachhöhe"}};
  int r = 3;
  for (const auto& z : zeilen) {
    QLineEdit* e = Panelzeilen::Hoehenzeile(this, oben, r, z.label, z.edit, z.einheit, QString::fromUtf8(z.text));
    e->installEventFilter(this);
    Feldverlassen::Uebernehmen(e, this, [this, id = z.edit] { return OnFeldVerlassen(id); });
    ++r;
  }
  auto* drehen = new QPushButton(QStringLiteral("First drehen"), this);
  SetControlId(drehen, IdFirstDrehen);
  drehen->setAutoDefault(false);
  oben->addWidget(drehen, r, 0, 1, 3);
  // The list has no mono-pitch roof: the guide says how to draw one.
  auto* pultdach = new QLabel(QStringLiteral("<a href=\"#pultdach\">Wie zeichne ich ein Pultdach?</a>"), this);
  SetControlId(pultdach, IdPultdachHilfe);
  pultdach->setTextFormat(Qt::RichText);
  pultdach->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  oben->addWidget(pultdach, r + 1, 0, 1, 3);
  connect(pultdach, &QLabel::linkActivated, this, [this] {
    if (m_rahmen) m_rahmen->ZeigeHilfe(this, QStringLiteral("pultdach"));
  });
  m_Dachtyp->setToolTip(
      QStringLiteral("Ein Pultdach zeichnen Sie als Satteldach: „First drehen“,\n"
                     "dann den First auf die Kante ziehen, die hoch liegen soll.\n"
                     "Die Traufe ist die gegenüberliegende, tiefe Kante."));
  m_layout->insertLayout(0, oben);
  // The roof phase shows all three read-outs of the current input.
  for (int id : {IdLabelB, IdWertB, IdEinheitB, IdLabelC, IdWertC, IdEinheitC}) GetDlgItem(id)->show();

  connect(neu, &QPushButton::clicked, this, &CDacheingabeDlg::OnNeuesDach);
  connect(m_Dachtyp, qOverload<int>(&QComboBox::activated), this, [this](int) { OnSelendokDachtyp(); });
  connect(drehen, &QPushButton::clicked, this, &CDacheingabeDlg::OnFirstDrehen);
  connect(beheizt, &QCheckBox::clicked, this, &CDacheingabeDlg::OnBeheizt);
}

CDacheingabeDlg::~CDacheingabeDlg() = default;

bool CDacheingabeDlg::CreatePanel() { return Create(m_parent); }

Haus* CDacheingabeDlg::HoleHaus() const { return m_rahmen ? m_rahmen->GetHaus() : nullptr; }

QPixmap CDacheingabeDlg::Dachbild(int typ, Haus* haus) {
  QPixmap bild(kBildgroesse, kBildgroesse);
  bild.fill(Qt::white);
  CDach dach = haus ? CDach(typ, *haus) : CDach(typ);
  dach.Ausdehnung = Punkt2D(8, 6);
  dach.GetPunktzahl();
  dach.InitKanten();
  dach.BuildDachkoerper();
  dach.BuildFlaechen2D();
  // The plan of a 8 m x 6 m roof, a metre of margin around it.
  const double massstab = kBildgroesse / 10.0;
  auto punkt = [&](const Punkt2D& p) {
    return QPointF((p.x + 1) * massstab, kBildgroesse - (p.y + 2) * massstab);
  };
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  const DachZeichnung z = CDachEingabe::Draw(dach, true);
  for (const DachFuellung& f : z.flaechen) {
    QPolygonF poly;
    for (const Punkt2D& p : f.punkte) poly << punkt(p);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(255, 200, 200));
    maler.drawPolygon(poly);
  }
  for (const Strich& s : z.striche) {
    QPen stift(QColor::fromRgbF(s.r, s.g, s.bl));
    stift.setWidthF(1.5);
    maler.setPen(stift);
    maler.drawLine(punkt(s.a), punkt(s.b));
  }
  return bild;
}

bool CDacheingabeDlg::OnInitDialog() {
  CEingabeassistentDlg::OnInitDialog();
  for (int id : {IdWertA, IdWertB, IdWertC, IdWertD, IdWertE}) SetAnzeige(id, {});
  const QStringList namen = QString::fromUtf8(kDachtypen).split(QLatin1Char('\t'));
  // The mono-pitch roof (token 1, an empty picture slot) has no roof type and is left out:
  // token 0 is type 1 and token i from 2 on type i, so the list's item k is type k + 1 and
  // shows the picture of that type.
  m_Bilder.clear();
  for (int i = 0; i < namen.size(); ++i)
    m_Bilder.push_back(i == 1 ? QPixmap() : Dachbild(i == 0 ? 1 : i, HoleHaus()));
  m_Dachtyp->clear();
  for (int i = 0; i < namen.size(); ++i) {
    if (i == 1) continue;
    m_Dachtyp->AddBitmap(&m_Bilder[static_cast<std::size_t>(i)], &namen[i]);
  }
  m_Dachtyp->setCurrentIndex(1);
  m_Typwahl = 1;
  return true;
}

void CDacheingabeDlg::DoDataExchange(DatenAustausch& dx) {
  CEingabeassistentDlg::DoDataExchange(dx);
  dx.ComboIndex(IdDachtyp, m_Typwahl);
  // A field greyed out (the Mansard height of another roof type) cannot be corrected: it is
  // not checked.
  auto hoehe = [&](int id, double& wert, const Wertebereiche::Feld& feld) {
    if (GetDlgItem(id)->isEnabled()) {
      dx.Bereich(id, wert, feld, kMeter);
    } else {
      dx.Wert(id, wert, kMeter);
    }
  };
  hoehe(IdDachgeschosshoehe, m_Dachgeschosshoehe, Wertebereiche::kFeldDachgeschosshoehe);
  hoehe(IdDachhoehe, m_Dachhoehe, Wertebereiche::kFeldDachhoehe);
  hoehe(IdMansardhoehe, m_Mansardhoehe, Wertebereiche::kFeldMansardhoehe);
  dx.Check(IdBeheizt, m_Beheizt, CDach::kUnbeheizt, CDach::kBeheizt);
  if (dx.Speichern() && m_pAktDach && m_pAktDach->IsFertig()) {
    m_pAktDach->SetDachgeschosshoehe(m_Dachgeschosshoehe);
    m_pAktDach->SetDachhoehe(m_Dachhoehe);
    m_pAktDach->SetMansardhoehe(m_Mansardhoehe);
    m_pAktDach->SetBeheizt(m_Beheizt == CDach::kBeheizt ? CDach::kBeheizt : CDach::kUnbeheizt);
  }
}

bool CDacheingabeDlg::ZeigePhase(int phase) {
  if (phase != Eingabephase::kDachumrisse) {
    hide();
    return false;
  }
  if (m_rahmen) Set2DView(m_rahmen->Ansicht2D());
  show();
  raise();
  return true;
}

void CDacheingabeDlg::Set2DView(C2DView* ansicht) {
  m_pView = ansicht;
  if (ansicht) ansicht->SetDachPanel(this);
}

// Out of line, so that the header stays usable without the whole view.
C2DView* CDacheingabeDlg::Get2DView() const { return m_pView; }

CDachEingabe CDacheingabeDlg::Dacheingabe(CDach& dach) const {
  return m_pView ? m_pView->Dacheingabe(dach) : CDachEingabe(dach);
}

void CDacheingabeDlg::WerteAusVorgaben(const Haus& haus) {
  m_Dachgeschosshoehe = haus.Dachgeschosshoehe;
  m_Dachhoehe = haus.Dachhoehe;
  m_Mansardhoehe = m_Dachhoehe * 0.6666666666666666;
  m_Beheizt = haus.DachraumBeheizt;
}

void CDacheingabeDlg::showEvent(QShowEvent* event) {
  CEingabeassistentDlg::showEvent(event);
  Haus* haus = HoleHaus();
  // A roof of another building (a document opened since) is no longer current.
  if (m_pAktDach && (!haus || IndexVon(haus->Daecher, m_pAktDach) < 0)) m_pAktDach = nullptr;
  if (!haus || m_pAktDach) {
    UpdateControls();
    return;
  }
  if (haus->Zonen.GetSize() > 0 && haus->Zonen[0]) {
    m_Dachgeschosshoehe = haus->Zonen[0]->Dachgeschosshoehe;
    m_Dachhoehe = haus->Zonen[0]->Dachhoehe;
  }
  m_Mansardhoehe = m_Dachhoehe * 0.6666666666666666;
  m_Beheizt = haus->DachraumBeheizt;
  UpdateData(false);
  UpdateControls();
}

void CDacheingabeDlg::SetAktDach(CDach* dach) {
  // The panel's heights belong to the roof it showed, the one just drawn among them: all of
  // them go into it, the fields typed into and not left as well.
  if (m_pAktDach && m_pAktDach->IsFertig() && UpdateData(true)) Feldverlassen::Uebernommen(this);
  m_pAktDach = dach;
  // The list shows the type of the roof drawn or selected; with none it keeps the choice.
  if (dach) m_Typwahl = dach->GetTyp() - 1;
  if (dach && dach->IsFertig()) {
    m_Dachgeschosshoehe = dach->GetDachgeschosshoehe();
    m_Dachhoehe = dach->GetDachhoehe();
    m_Mansardhoehe = dach->GetMansardhoehe();
    m_Beheizt = dach->IsBeheizt();
  } else if (Haus* haus = HoleHaus()) {
    WerteAusVorgaben(*haus);
  }
  UpdateData(false);
  UpdateControls();
}

void CDacheingabeDlg::OnNeuesDach() {
  Haus* haus = HoleHaus();
  if (!haus) return;
  if (m_pAktDach && !m_pAktDach->IsFertig()) {
    // A roof still being drawn gives way to the new one.
    CDach* alt = m_pAktDach;
    m_pAktDach = nullptr;
    if (m_pView && m_pView->Eingabe().AktDach == alt) m_pView->SetAktDach(nullptr);
    const int i = IndexVon(haus->Daecher, alt);
    if (i >= 0) haus->Daecher.RemoveAt(i);
  }
  const int s = m_Dachtyp->currentIndex();
  if (s < 0 || s > 5) return;
  auto dach = std::make_unique<CDach>(s + 1, *haus);
  dach->SetDachgeschosshoehe(m_Dachgeschosshoehe);
  dach->SetDachhoehe(m_Dachhoehe);
  dach->SetMansardhoehe(m_Mansardhoehe);
  dach->SetBeheizt(m_Beheizt == CDach::kBeheizt ? CDach::kBeheizt : CDach::kUnbeheizt);
  CDach* neu = dach.get();
  haus->Daecher.Add(std::move(dach));
  SetAktDach(neu);
  if (m_pView) {
    m_pView->SetAktDach(nullptr);
    m_pView->update();
  }
  UpdateControls();
}

void CDacheingabeDlg::OnSelendokDachtyp() {
  m_Typwahl = m_Dachtyp->currentIndex();
  if (m_pAktDach && !m_pAktDach->IsFertig()) OnNeuesDach();
  UpdateControls();
}

CDach* CDacheingabeDlg::NewDach(bool flag) {
  Haus* haus = HoleHaus();
  if (!m_pAktDach && flag && haus && haus->Daecher.GetSize() == 0) OnNeuesDach();
  return m_pAktDach;
}

CDach* CDacheingabeDlg::FindDach(const Punkt2D& p) {
  Haus* haus = HoleHaus();
  if (!haus || haus->Daecher.GetSize() == 0) return nullptr;
  if (m_pAktDach && !m_pAktDach->IsFertig()) return nullptr;
  CDach* gefunden = nullptr;
  int best = 1;
  for (CDach* d : haus->Daecher) {
    const int wert = Dacheingabe(*d).HitTestDach(p);
    if (wert >= best) {
      best = wert;
      gefunden = d;
    }
  }
  if (!gefunden) return nullptr;
  SetAktDach(gefunden);
  return gefunden;
}

void CDacheingabeDlg::DeleteDach(CDach* dach) {
  Haus* haus = HoleHaus();
  if (!haus || !dach) return;
  const int i = IndexVon(haus->Daecher, dach);
  if (i < 0) return;
  if (dach == m_pAktDach) SetAktDach(nullptr);
  if (m_pView && m_pView->Eingabe().AktDach == dach) m_pView->SetAktDach(nullptr);
  haus->Daecher.RemoveAt(i);
  // The snap points of the others lay on the roof that is gone.
  if (haus->Daecher.GetSize() > 1) CDach::IntersectDaecher(haus->Daecher);
  UpdateControls();
}

void CDacheingabeDlg::UpdateControls() {
  const bool fertig = m_pAktDach && m_pAktDach->IsFertig();
  if (QWidget* k = GetDlgItem(IdFirstDrehen)) k->setEnabled(fertig && m_pAktDach->CanRotateFirst());
  const bool mansard = fertig && m_pAktDach->GetTyp() == CDach::Mansarddach;
  for (int id : {IdMansardLabel, IdMansardhoehe}) {
    if (QWidget* k = GetDlgItem(id)) k->setEnabled(mansard);
  }
  // A flat roof has no height and no roof space to heat: the current roof's type, else the
  // one chosen for the next.
  const int typ = m_pAktDach ? m_pAktDach->GetTyp() : (m_Dachtyp ? m_Dachtyp->currentIndex() + 1 : 0);
  const bool flach = typ == CDach::Flachdach;
  for (int id : {IdDachhoeheLabel, IdDachhoehe, IdDachhoeheEinheit, IdBeheizt}) {
    if (QWidget* k = GetDlgItem(id)) k->setEnabled(!flach);
  }
}

void CDacheingabeDlg::OnFirstDrehen() {
  if (m_pAktDach && m_pAktDach->IsFertig()) Dacheingabe(*m_pAktDach).RotateFirst();
  if (m_pView) m_pView->update();
}

void CDacheingabeDlg::OnBeheizt() {
  if (!m_pAktDach || m_FeldAbgelehnt || !UpdateFeld(IdBeheizt)) return;
  if (m_pAktDach->IsFertig() && m_rahmen) m_rahmen->SetModifiedFlag();
}

QString CDacheingabeDlg::TextWeiter3D() {
  return QStringLiteral(
      "Warnung:\nSind alle bisherigen Eingaben korrekt?\nBei Eintritt in die 3D-Editierphase wird das "
      "Gebäude\naus den bisherigen Eingaben zusammengesetzt.\nAlle weiteren Eingaben gehen bei Rückkehr in "
      "den\n2D-Editiermodus verloren.");
}

bool CDacheingabeDlg::OnFeldVerlassen(int id) {
  // The step checks the fields itself; checking on the way to it as well would report one
  // wrong value twice. The field stays open until then.
  if (VerlaesstZumSchritt()) return false;
  // Only this field: a stored height out of range in another one is named where it is used.
  if (!UpdateFeld(id)) {
    m_FeldAbgelehnt = true;
    QTimer::singleShot(0, this, [this] { m_FeldAbgelehnt = false; });
    return false;
  }
  if (m_pAktDach && m_pAktDach->IsFertig() && m_rahmen) m_rahmen->SetModifiedFlag();
  return true;
}

bool CDacheingabeDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Seen before the field reports the end of its editing.
  MerkeFokuswechsel(ereignis);
  return CEingabeassistentDlg::eventFilter(objekt, ereignis);
}

void CDacheingabeDlg::OnWeiter() {
  if (!m_rahmen || !HoleHaus()) return;
  // A height out of range has been reported, the focus is on its field: no building from it.
  if (!UpdateData(true)) return;
  Feldverlassen::Uebernommen(this);
  Meldung m;
  m.text = TextWeiter3D();
  m.knoepfe = Knoepfe::JaNein;
  m.symbol = Symbol::Warnung;
  m.vorgabe = Antwort::Nein;
  if (ZeigeMeldung(this, m) != Antwort::Ja) return;
  if (!ErzeugeGebaeude(*m_rahmen, this, true)) return;
  m_rahmen->NextPhase();
}
