#include "reports/SanDetailFenster.h"

#include <QSplitter>
#include <algorithm>

#include "model/Haus.h"
#include "platform/gui/Fenster.h"
#include "reports/CSanDetail.h"
#include "reports/CSanDetailDia.h"
#include "reports/ErgebnisRahmen.h"

namespace {

constexpr int kSanDetailId = 0xE901;

}  // namespace

CSanDetail* SanDetailFenster::Ansicht() const { return detail_; }
CSanDetailDia* SanDetailFenster::Diagramm() const { return diagramm_; }

QWidget* SanDetailFenster::Zeige(int kennzahl, int variante, const Haus* gezeigt) {
  const Haus* haus = gezeigt ? gezeigt : rahmen_->GetHaus();
  if (!haus || kennzahl < 0 || kennzahl >= SanDetail::kKennzahlen) return nullptr;
  // Only a variant has figures to break down.
  if (variante < 1 || variante > haus->AnzahlVarianten) return nullptr;
  if (!splitter_) {
    QWidget* flaeche = rahmen_->Hauptflaeche();
    splitter_ = new QSplitter(Qt::Vertical, flaeche);
    splitter_->setObjectName(QStringLiteral("SanDetailSplitter"));
    SetControlId(splitter_, kSanDetailId);
    detail_ = new CSanDetail(rahmen_, splitter_);
    diagramm_ = new CSanDetailDia(splitter_);
    splitter_->addWidget(detail_);
    splitter_->addWidget(diagramm_);
    const int halb = std::max(1, flaeche->height() / 2);
    splitter_->setSizes({halb, halb});
    rahmen_->PlatziereAnsicht(splitter_);
  }
  // The chart is cleared first: building the page hands it the new values at once.
  diagramm_->SetWerte(nullptr, QString::fromUtf8(SanDetail::Einheit(kennzahl)));
  detail_->SetHaus(gezeigt, variante);
  detail_->SetKennzahl(kennzahl, variante);
  rahmen_->ZeigeErgebnisansicht(splitter_, nullptr);
  return detail_;
}

std::optional<int> SanDetailFenster::ZeigeWerte(const double* werte) {
  if (!diagramm_ || !detail_) return std::nullopt;
  diagramm_->SetWerte(werte, detail_->GetEinheit());
  // Every reload of the table ends here. A view that came from an editor stands aside behind
  // it with the panel as it was.
  if (detail_->GezeigtesHaus()) return std::nullopt;
  return detail_->GetVariante();
}

void SanDetailFenster::Loese(const Haus* haus) {
  if (!detail_ || !haus || detail_->GezeigtesHaus() != haus) return;
  detail_->SetHaus(nullptr);
  const Haus* doc = rahmen_->GetHaus();
  if (doc && detail_->GetVariante() >= 1 && detail_->GetVariante() <= doc->AnzahlVarianten) {
    detail_->SetKennzahl(detail_->GetKennzahl(), detail_->GetVariante());
  } else {
    Schliesse();
  }
}

void SanDetailFenster::ZeigeVariante(int variante) {
  if (!detail_ || variante == detail_->GetVariante()) return;
  // The panel shows the document's variants: so does the view it turns to another one.
  detail_->SetHaus(nullptr);
  detail_->SetKennzahl(detail_->GetKennzahl(), variante);
}

void SanDetailFenster::Erneuere() {
  if (detail_) detail_->SetKennzahl(detail_->GetKennzahl(), detail_->GetVariante());
}

void SanDetailFenster::Schliesse() {
  if (!splitter_) return;
  QSplitter* splitter = splitter_;
  splitter_ = nullptr;
  detail_ = nullptr;
  diagramm_ = nullptr;
  rahmen_->SchliesseErgebnisansicht(splitter);
}
