#include "renovation/CSanierungsseiteDlg.h"

#include <QEvent>

#include <algorithm>
#include <vector>

#include "model/DBedarf.h"
#include "model/Haus.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/VariantenRahmen.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/core/Kennzahlen.h"
#include "widgets/CFlatButton.h"
#include "widgets/CValueLabel.h"
#include "widgets/Kennzahllabels.h"

namespace {

constexpr int kIds[] = {CSanierungsseiteDlg::IdDach,  CSanierungsseiteDlg::IdDecke,
                        CSanierungsseiteDlg::IdWand,  CSanierungsseiteDlg::IdFenster,
                        CSanierungsseiteDlg::IdBoden, CSanierungsseiteDlg::IdHeizung};
constexpr const char* kTexte[] = {"Dach", "Decke", "Wand", "Fenster", "Boden", "Heizung"};

template <class Liste>
bool Renoviert(const Liste& liste, int v) {
  for (int i = 0; i < liste.GetSize(); ++i) {
    if (liste[i] && liste[i]->HatMassnahme(v)) return true;
  }
  return false;
}

}  // namespace

CSanierungsseiteDlg::CSanierungsseiteDlg(VariantenRahmen* rahmen, QWidget* parent)
    : CBaseDialog(parent), rahmen_(rahmen) {
  methode_ = new CValueLabel(QStringLiteral("Methode"), this);
  optimiert_ = new CValueLabel(QStringLiteral("Optimiert hinsichtlich"), this);
  massnahmen_ = new CValueLabel(QStringLiteral("Maßnahmen"), this);
  SetControlId(methode_, IdMethode);
  SetControlId(optimiert_, IdOptimiert);
  SetControlId(massnahmen_, IdMassnahmen);
  for (int i = 0; i < 6; ++i) {
    auto* b = new CFlatButton(QString::fromUtf8(kTexte[i]), massnahmen_);
    SetControlId(b, kIds[i]);
    knoepfe_[static_cast<std::size_t>(i)] = b;
    const int id = kIds[i];
    connect(b, &CFlatButton::clicked, this, [this, id] { OnGruppe(id); });
  }
  massnahmen_->installEventFilter(this);
}

void CSanierungsseiteDlg::Platziere() {
  // Without the target label, and without the method, the group of measures moves up into
  // their places.
  const int ohneMethode = methode_->isHidden() ? 18 : 0;
  const int hoch = (optimiert_->isHidden() ? 28 : 0) + ohneMethode;
  // The method's line stays in the list when hidden: the lowest line sets the row unit.
  std::vector<KennzahlLabel> labels{{IdMethode, "", {2, 2, 96, 18}},
                                    {IdMassnahmen, "", {2, 48 - hoch, 96, 93 - hoch}}};
  if (!optimiert_->isHidden()) labels.push_back({IdOptimiert, "", {2, 20 - ohneMethode, 96, 46 - ohneMethode}});
  PlatziereKennzahlLabels(*this, KennzahlVorlage{98, 95 - hoch, labels});
  // The frame holds its caption and three rows of buttons a line of text high, whatever the
  // font: the page grows by what the template's lines leave missing.
  const int fehlt = KnopfRahmenHoehe() - massnahmen_->height();
  if (fehlt > 0) {
    massnahmen_->resize(massnahmen_->width(), massnahmen_->height() + fehlt);
    resize(width(), height() + fehlt);
  }
  PlatziereKnoepfe();
}

int CSanierungsseiteDlg::KnopfHoehe() const { return knoepfe_[0]->fontMetrics().height() + 6; }

int CSanierungsseiteDlg::KnopfRahmenHoehe() const {
  return massnahmen_->fontMetrics().height() + 2 + 3 * (KnopfHoehe() + 2) + 8;
}

void CSanierungsseiteDlg::changeEvent(QEvent* event) {
  CBaseDialog::changeEvent(event);
  if (event->type() == QEvent::FontChange && massnahmen_ && IstInitialisiert()) PasseHoeheAn();
}

bool CSanierungsseiteDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == massnahmen_ && event->type() == QEvent::Resize) PlatziereKnoepfe();
  return CBaseDialog::eventFilter(watched, event);
}

void CSanierungsseiteDlg::PlatziereKnoepfe() {
  // Two columns of three buttons inside the frame, below its caption and above its lower edge.
  // A button is no higher than a line of text: its check mark is as high as the button, and a
  // higher one would reach into the caption and out of the frame.
  const QRect r = massnahmen_->rect();
  const int oben = massnahmen_->fontMetrics().height() + 2;
  const int zeile = std::max(1, (r.height() - oben - 8) / 3);
  const int hoehe = std::max(0, std::min(zeile - 2, KnopfHoehe()));
  const int bw = std::max(0, (r.width() - 24) / 2);
  for (int i = 0; i < 6; ++i) {
    knoepfe_[static_cast<std::size_t>(i)]->setGeometry(
        8 + (i % 2) * (bw + 8), oben + (i / 2) * zeile + (zeile - 2 - hoehe) / 2, bw, hoehe);
  }
}

CSanierungsseiteDlg::~CSanierungsseiteDlg() = default;

bool CSanierungsseiteDlg::OnInitDialog() {
  Platziere();
  CBaseDialog::OnInitDialog();
  methode_->SetStyle(0x0002);
  methode_->SetUnitText(QString());
  methode_->SetValueText(QStringLiteral("Automatisch"));
  optimiert_->SetStyle(14);
  optimiert_->SetUnitText(QString());
  optimiert_->SetValueText(QString());
  massnahmen_->SetStyle(0x1000);
  for (CFlatButton* b : knoepfe_) b->SetChecked(1);
  return true;
}

CFlatButton* CSanierungsseiteDlg::Knopf(int id) const {
  for (std::size_t i = 0; i < 6; ++i) {
    if (kIds[i] == id) return knoepfe_[i];
  }
  return nullptr;
}

void CSanierungsseiteDlg::ShowVariante(const Haus& haus, int v) {
  variante_ = v;
  const int ziel = v < haus.Ergebnisse.GetSize() && haus.Ergebnisse[v] ? haus.Ergebnisse[v]->GetOptIndex()
                                                                       : DBedarf::OptIndexUnbekannt;
  const bool vorher = optimiert_->isHidden();
  const bool methodeVorher = methode_->isHidden();
  // A variant read from a document does not tell how it was made: no method rather than a
  // wrong one.
  methode_->setHidden(ziel == DBedarf::OptIndexUnbekannt);
  if (ziel == DBedarf::OptIndexUnbekannt) {
    optimiert_->hide();
  } else if (ziel == DBedarf::OptIndexVonHand) {
    methode_->SetValueText(QStringLiteral("Manuell"));
    optimiert_->hide();
  } else {
    methode_->SetValueText(QStringLiteral("Automatisch"));
    optimiert_->SetValueText(QString::fromStdString(
        VariantenRegeln::ZielText(ziel, haus.Ergebnisse[v]->GetOptGrenze(), BenutzerZahlenstil())));
    optimiert_->show();
  }
  const bool dach = Renoviert(haus.Flachdaecher, v) || Renoviert(haus.Steildaecher, v);
  bool fenster = false;
  for (int i = 0; i < haus.Fenster.GetSize(); ++i) {
    if (haus.Fenster[i] && haus.Fenster[i]->HatMassnahme(v)) fenster = true;
  }
  const bool heizung = v < haus.Heizungen.GetSize() && haus.Heizungen[v] && haus.Heizungen[0] &&
                       *haus.Heizungen[v] != *haus.Heizungen[0];
  const bool gruppen[] = {dach,    Renoviert(haus.Decken, v), Renoviert(haus.Waende, v),
                          fenster, Renoviert(haus.Boeden, v), heizung};
  for (std::size_t i = 0; i < 6; ++i) {
    knoepfe_[i]->SetChecked(gruppen[i] ? 1 : 0);
    knoepfe_[i]->update();
  }
  methode_->update();
  optimiert_->update();
  if (optimiert_->isHidden() != vorher || methode_->isHidden() != methodeVorher) PasseHoeheAn();
}

void CSanierungsseiteDlg::PasseHoeheAn() {
  // The rollup lays its pages out by their heights: without the target label the page is
  // smaller, and the anchoring follows the new places. The old anchors must not move the
  // labels back while the page takes its new size.
  m_Resizer.Init(nullptr);
  Platziere();
  m_Resizer.Init(this);
  for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    m_Resizer.SetAnchor(kind, CDlgResizer::KEEPNEAR, CDlgResizer::KEEPSIZE | CDlgResizer::KEEPNEAR);
  }
}

int CSanierungsseiteDlg::Tab(int id, const Haus& haus) {
  switch (id) {
    case IdDach:
      return VariantenRegeln::DachAufFlachdach(haus) ? CSanEingabeDlg::Flachdach : CSanEingabeDlg::Steildach;
    case IdDecke: return CSanEingabeDlg::Decke;
    case IdWand: return CSanEingabeDlg::Wand;
    case IdBoden: return CSanEingabeDlg::Boden;
    case IdFenster: return CSanEingabeDlg::Fenster;
    case IdHeizung: return CSanEingabeDlg::Heizung;
    default: return CSanEingabeDlg::Berechnung;
  }
}

void CSanierungsseiteDlg::OnGruppe(int id) {
  VariantenRahmen* rahmen = rahmen_;
  Haus* haus = rahmen ? rahmen->GetHaus() : nullptr;
  if (haus && variante_ > 0)
    PosteNachricht(rahmen->Fenster(), PrivateNachricht::SanierungTab(variante_, Tab(id, *haus)));
}
