/*
 * Compares variant 0 with the edited variant: fuel demand, fuel costs, renovation costs and the
 * saving per 1000 EUR invested. The constructor builds all controls once, and each time the page
 * is shown Berechne computes both variants anew, has VariantenRegeln derive the figures and writes
 * them into the labels as text. Depending on the result it shows the figures, the demand alone or
 * only a reason why there are none. Buttons and linked row labels pass the request for a detailed
 * view on to the editor.
 */
#include "renovation/CSanBerechnungDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/ErgebnisAnzeige.h"
#include "model/Haus.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Kennung.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/core/ErgebnisSeite.h"
#include "widgets/CZahlLabel.h"

CSanBerechnungDlg::CSanBerechnungDlg(CSanEingabeDlg* editor) : CSanSeite(editor) { Baue(); }

CSanBerechnungDlg::~CSanBerechnungDlg() = default;

void CSanBerechnungDlg::Baue() {
  auto* haupt = new QVBoxLayout(this);
  // One group of rows "label: value unit, value unit".
  // By reference: the cost groups go into the cover below, which hides them for the annual method.
  auto gruppe = [this, &haupt](
                    int id, const QString& titel,
                    std::initializer_list<std::tuple<const char*, int, const char*, int, const char*>> zeilen) {
    auto* g = new QGroupBox(titel, this);
    // An id of 0 leaves the group without a control id; likewise an id2 of 0 below leaves out the
    // second value and its unit.
    if (id) SetControlId(g, id);
    auto* l = new QGridLayout(g);
    int r = 0;
    for (const auto& [text, id1, e1, id2, e2] : zeilen) {
      l->addWidget(new QLabel(QString::fromUtf8(text), g), r, 0);
      // The figures elide rather than widen the editor: a document may hold any value.
      auto* w1 = Mit(new CZahlLabel(QStringLiteral("00"), g), id1);
      w1->setAlignment(id1 == IdSowieso ? Qt::AlignLeft : Qt::AlignRight);
      l->addWidget(w1, r, 1);
      l->addWidget(new QLabel(QString::fromUtf8(e1), g), r, 2);
      if (id2) {
        auto* w2 = Mit(new CZahlLabel(QStringLiteral("00"), g), id2);
        w2->setAlignment(Qt::AlignRight);
        l->addWidget(w2, r, 3);
        l->addWidget(new QLabel(QString::fromUtf8(e2), g), r, 4);
      }
      ++r;
    }
    haupt->addWidget(g);
    return g;
  };
  hinweis_ = Mit(new QLabel(this), IdHinweis);
  hinweis_->setWordWrap(true);
  hinweis_->hide();
  haupt->addWidget(hinweis_);
  bedarf_ = gruppe(IdGruppeBedarf, QStringLiteral("Brennstoffbedarf"),
                   {{"vorher:", IdVorher, "kWh/a", IdVorherQm, "kWh/(m²a)"},
                    {"nachher:", IdNachher, "kWh/a", IdNachherQm, "kWh/(m²a)"},
                    {"eingespart:", IdGespart, "kWh/a", IdGespartQm, "kWh/(m²a)"}});
  // One widget around all cost groups, so that a single call in Berechne shows or hides them
  // together.
  abdeckung_ = Mit(new QWidget(this), IdAbdeckung);
  auto* kosten = new QVBoxLayout(abdeckung_);
  kosten->setContentsMargins(0, 0, 0, 0);
  haupt->addWidget(abdeckung_);
  auto* alt = haupt;
  // The lambda reads haupt anew at each call, so the groups that follow land in the cover. The
  // page's own layout is put back after them; otherwise the line about missing values and the
  // buttons would vanish with the costs.
  haupt = kosten;
  gruppe(0, QStringLiteral("Brennstoffkosten"),
         {{"vorher:", IdKostenVorher, "EUR/a", IdKostenVorherQm, "EUR/(m²a)"},
          {"nachher:", IdKostenNachher, "EUR/a", IdKostenNachherQm, "EUR/(m²a)"},
          {"eingespart:", IdKostenGespart, "EUR/a", IdKostenGespartQm, "EUR/(m²a)"}});
  gruppe(0, QStringLiteral("Sanierungskosten"),
         {{"gesamt:", IdGesamt, "EUR", IdProJahr, "EUR/a"}, {"erforderlich:", IdSowieso, "EUR", 0, ""}});
  gruppe(0, QString(),
         {{"spezifische Kosten:", IdProTausend,
           "EUR/a Heizkostenersparnis pro 1000 EUR investierter Sanierungskosten", 0, ""}});
  haupt = alt;
  ohneWert_ = Mit(new QLabel(TextOhneWertKurz(), this), IdOhneWert);
  ohneWert_->setToolTip(TextOhneWert());
  ohneWert_->hide();
  haupt->addWidget(ohneWert_);

  auto* unten = new QHBoxLayout;
  auto* details = Mit(new QPushButton(QStringLiteral("&Details..."), this), IdDetails);
  auto* grafik = Mit(new QPushButton(QStringLiteral("&Grafik"), this), IdGrafik);
  for (QPushButton* b : {details, grafik}) {
    b->setAutoDefault(false);
    unten->addWidget(b);
  }
  unten->addStretch();
  auto* verfahrenText = new QLabel(QStringLiteral("Berechnungsverfahren :"), this);
  auto* verfahren = Mit(new QComboBox(this), IdVerfahren);
  // The order of the entries has to match the numbers in Haus::Berechnungsverfahren, because
  // ZeigeVerfahren uses that number as the index. The box stays hidden but still holds the current
  // method.
  verfahren->addItems({QStringLiteral("EnEV"), QStringLiteral("SIA 380/1"), QStringLiteral("WSVO´95")});
  verfahrenText->hide();
  verfahren->hide();
  unten->addWidget(verfahrenText);
  unten->addWidget(verfahren);
  haupt->addLayout(unten);
  haupt->addStretch();
  connect(details, &QPushButton::clicked, this, &CSanBerechnungDlg::OnDetails);
  connect(grafik, &QPushButton::clicked, this, &CSanBerechnungDlg::OnGrafik);
  // Comes after the groups are built, as Verlinke looks up the finished rows.
  Verlinke(IdGespart, kDetailEnergie);
  Verlinke(IdKostenGespart, kDetailHeizkosten);
  Verlinke(IdGesamt, kDetailKosten);
}

// Turns the label in front of a value into a link to its detailed view. The label has no id of its
// own, so it is found through the grid: the value's row, column 0. For IdGespart, at row 2 and
// column 1, that is "eingespart:" at row 2, column 0. If the value, its grid or the label is not
// found, nothing changes.
void CSanBerechnungDlg::Verlinke(int wertId, int kennzahl) {
  QWidget* wert = GetDlgItem(wertId);
  auto* raster = wert ? qobject_cast<QGridLayout*>(wert->parentWidget()->layout()) : nullptr;
  if (!raster) return;
  int zeile = 0, spalte = 0, hoch = 0, breit = 0;
  raster->getItemPosition(raster->indexOf(wert), &zeile, &spalte, &hoch, &breit);
  QLayoutItem* item = raster->itemAtPosition(zeile, 0);
  auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  if (!label) return;
  // Written and pointed at as a link, so that it reads as one.
  label->setText(QStringLiteral("<a href=\"#%1\">%2</a>").arg(kennzahl).arg(label->text().toHtmlEscaped()));
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(QString::fromStdString(VariantenRegeln::TipDetailansicht(kennzahl)));
  // The number comes from the capture; the link's target is not parsed. QLabel emits this signal
  // as long as it is not set to open links itself.
  connect(label, &QLabel::linkActivated, this, [this, kennzahl] { OnDetailAnsicht(kennzahl); });
}

bool CSanBerechnungDlg::OnInitDialog() {
  CSanSeite::OnInitDialog();
  ZeigeVerfahren();
  return true;
}

// Brings the hidden method box and the diagram button in line with the building. Without a
// building both stay as they are.
void CSanBerechnungDlg::ZeigeVerfahren() {
  auto* verfahren = qobject_cast<QComboBox*>(GetDlgItem(IdVerfahren));
  if (!haus_ || !verfahren) return;
  verfahren->setCurrentIndex(haus_->Berechnungsverfahren);
  // The diagrams need the monthly balance, which the annual method has not.
  GetDlgItem(IdGrafik)->setVisible(verfahren->currentIndex() != Haus::kVerfahrenWsvo);
}

void CSanBerechnungDlg::showEvent(QShowEvent* event) {
  CSanSeite::showEvent(event);
  // The measures may have been edited on other pages since the last visit, so nothing is reused
  // from the previous display.
  Berechne();
}

QString CSanBerechnungDlg::Text(int id) const { return GetFensterText(GetDlgItem(id)); }

// Writes a figure in the user's number style. Berechne reads the text back to find fields that
// show "###".
void CSanBerechnungDlg::Setze(int id, double wert) {
  SetFensterText(GetDlgItem(id), QString::fromStdString(VariantenRegeln::FeldText(wert, BenutzerZahlenstil())));
}

void CSanBerechnungDlg::SetzeGeld(int id, double wert) {
  // Money as computed, to the euro.
  SetFensterText(GetDlgItem(id),
                 QString::fromStdString(VariantenRegeln::GeldFeldText(wert, BenutzerZahlenstil())));
}

void CSanBerechnungDlg::SetzeGeldProFlaeche(int id, double wert) {
  SetFensterText(GetDlgItem(id),
                 QString::fromStdString(VariantenRegeln::GeldProFlaecheFeldText(wert, BenutzerZahlenstil())));
}

void CSanBerechnungDlg::Berechne() {
  if (!haus_ || !Editor()) return;
  const DOptionen& optionen = *Editor()->Optionen();
  const int m = haus_->Berechnungsverfahren;
  // An unknown method leaves the page as it was last shown; the check stands before anything is
  // computed or written.
  if (m < 0 || m > 2) return;
  // The method may have changed since the page was last shown.
  ZeigeVerfahren();
  // Both sides of the comparison are brought up to date before BerechneWerte reads them, first the
  // energy and then the costs.
  haus_->ComputeEndenergie(0);
  haus_->ComputeEndenergie(variante_);
  haus_->ComputeVarianteKosten(0, optionen);
  haus_->ComputeVarianteKosten(variante_, optionen);
  const auto w = VariantenRegeln::BerechneWerte(*haus_, variante_, optionen);
  if (!w) return;
  // A comparison with a balance that could not be computed compares zeros: the page names
  // the reason instead.
  const ErgebnisAnzeige anzeige = ErgebnisAnzeigeFuer(*haus_, variante_, &optionen, haus_->Ergebnisse[0]->Status,
                                                      haus_->Ergebnisse[variante_]->Status);
  // The reason and the figures exclude each other: either the hint stands alone or the demand
  // group appears without it.
  hinweis_->setText(QString::fromStdString(anzeige.hinweis));
  hinweis_->setVisible(!anzeige.werte);
  bedarf_->setVisible(anzeige.werte);
  // Hidden before the early return below, so that a line from an earlier calculation does not
  // remain beside the reason. With figures, the loop at the end decides on it again.
  ohneWert_->hide();
  if (!anzeige.werte) {
    abdeckung_->hide();
    return;
  }
  // Without costs only the demand group remains, and its title then names the annual heating
  // demand instead of the fuel.
  abdeckung_->setVisible(w->mitKosten);
  bedarf_->setTitle(w->mitKosten ? QStringLiteral("Brennstoffbedarf")
                                 : QStringLiteral("Jahres-Heizwärmebedarf nach Wärmeschutzverordnung'95"));
  Setze(IdVorher, w->vorher);
  Setze(IdVorherQm, w->vorherQm);
  Setze(IdNachher, w->nachher);
  Setze(IdNachherQm, w->nachherQm);
  Setze(IdGespart, w->gespart);
  Setze(IdGespartQm, w->gespartQm);
  if (w->mitKosten) SetzeKosten(*w);
  // A figure that cannot be given says why, where it stands and in a line below.
  bool ohne = false;
  // A further field that can show "###" has to be added here to get its explanation.
  for (int id : {IdVorher, IdVorherQm, IdNachher, IdNachherQm, IdGespart, IdGespartQm, IdKostenVorherQm,
                 IdKostenNachherQm, IdKostenGespartQm, IdProTausend}) {
    QWidget* feld = GetDlgItem(id);
    // Visibility is asked relative to the page, so it does not matter whether the page itself is
    // on screen. Cost fields keep their old text when the method has no costs; as their cover is
    // hidden, an old "###" in IdProTausend does not count.
    const bool leer = feld->isVisibleTo(this) && GetFensterText(feld) == QStringLiteral("###");
    // The empty text removes the tooltip again once the field has a value.
    feld->setToolTip(leer ? TextOhneWert() : QString());
    ohne = ohne || leer;
  }
  ohneWert_->setVisible(ohne);
}

// Called only for a method with costs. The amounts go through the euro format, those per area
// through a format of their own.
void CSanBerechnungDlg::SetzeKosten(const VariantenRegeln::Berechnungswerte& werte) {
  const VariantenRegeln::Berechnungswerte* w = &werte;
  SetzeGeld(IdKostenVorher, w->kostenVorher);
  SetzeGeldProFlaeche(IdKostenVorherQm, w->kostenVorherQm);
  SetzeGeld(IdKostenNachher, w->kostenNachher);
  SetzeGeldProFlaeche(IdKostenNachherQm, w->kostenNachherQm);
  SetzeGeld(IdKostenGespart, w->kostenGespart);
  SetzeGeldProFlaeche(IdKostenGespartQm, w->kostenGespartQm);
  SetzeGeld(IdGesamt, w->gesamt);
  SetzeGeld(IdSowieso, w->sowieso);
  SetzeGeld(IdProJahr, w->proJahr);
  // The saving per 1000 EUR is optional. Its placeholder must be the exact text Berechne compares
  // with, or the field would stand without an explanation.
  if (w->proTausend) {
    Setze(IdProTausend, *w->proTausend);
  } else {
    SetFensterText(GetDlgItem(IdProTausend), QStringLiteral("###"));
  }
}

QString CSanBerechnungDlg::TextOhneWertKurz() {
  return QStringLiteral("### = kein Wert: noch keine Maßnahme mit Kosten, oder keine Einsparung");
}

// The full explanation, used as the tooltip of the affected fields and of the short line below the
// figures.
QString CSanBerechnungDlg::TextOhneWert() {
  return QStringLiteral(
      "### steht für einen Wert, der sich nicht angeben lässt: Die Variante hat noch keine Maßnahme mit "
      "Kosten, oder sie spart nichts ein.");
}

void CSanBerechnungDlg::OnDetails() {
  if (Editor()) Editor()->ZeigeBedarf();
}

void CSanBerechnungDlg::OnGrafik() {
  if (Editor()) Editor()->ZeigeGrafik();
}

// Receives the number that Verlinke bound to the clicked label; the editor chooses the view from
// it. Without an editor the click has no effect.
void CSanBerechnungDlg::OnDetailAnsicht(int kennzahl) {
  if (Editor()) Editor()->ZeigeDetail(kennzahl);
}
