/*
 * Side panel that lets the user pick a variant and a calculation method, has the building's final
 * energy recomputed and hands the building to the main window for display. The figures come from
 * the document's building or from one given to ShowBedarf, and GezeigtesHaus decides which.
 * variante_ indexes the building's result records, with 0 as the existing state, and is shared by
 * the lists, the calculation, the diagrams and the report. A calculation has to precede
 * UpdateBedarfView, since stored figures may be out of date.
 */
#include "reports/CBedarfDlg.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "calc/ErgebnisAnzeige.h"
#include "model/Haus.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "platform/gui/Namensliste.h"
#include "reports/CBilanzGrafikDlg.h"
#include "reports/ErgebnisRahmen.h"

namespace {

// Dialog units of the panel's template in pixels.
QRect Einheiten(int x, int y, int b, int h) { return QRect(x * 3 / 2, y * 13 / 8, b * 3 / 2, h * 13 / 8); }

// The width of the lists and of the method's label, in template units.
constexpr int kListeEinheiten = 159;

// The new widget belongs to parent, which deletes it. An empty text sets nothing, so lists and the
// caveat label start blank.
template <class T>
T* Element(QWidget* parent, int id, const QString& text, const QRect& lage) {
  T* w = new T(parent);
  SetControlId(w, id);
  if (!text.isEmpty()) SetFensterText(w, text);
  w->setGeometry(lage);
  return w;
}

}  // namespace

CBedarfDlg::CBedarfDlg(ErgebnisRahmen* rahmen, int variante)
    : CRightBaseDialog(nullptr), rahmen_(rahmen), variante_(variante) {
  setObjectName(QStringLiteral("CBedarfDlg"));
  setWindowTitle(QStringLiteral("Wärmebedarfsberechnung"));
  // The integer division rounds down: (0, 7, 159, 12) becomes y = 91 / 8 = 11, width 477 / 2 = 238
  // and height 156 / 8 = 19 pixels.
  varianten_ = Element<QComboBox>(this, IdVariante, {}, Einheiten(0, 7, kListeEinheiten, 12));
  ZeigeNamenGekuerzt(varianten_);
  auto* schliessen =
      Element<QPushButton>(this, IdSchliessen, QStringLiteral("&Schließen"), Einheiten(0, 24, 50, 14));
  grafikKnopf_ = Element<QPushButton>(this, IdGrafik, QStringLiteral("&Grafik"), Einheiten(0, 43, 50, 14));
  auto* hilfe = Element<QPushButton>(this, IdHilfe, QStringLiteral("&Hilfe"), Einheiten(0, 60, 50, 14));
  auto* report = Element<QPushButton>(this, IdReport, QStringLiteral("&Report"), Einheiten(0, 78, 50, 14));
  verfahrenText_ =
      Element<QLabel>(this, 0, QStringLiteral("Berechnungsverfahren :"), Einheiten(0, 100, kListeEinheiten, 10));
  verfahren_ = Element<QComboBox>(this, IdVerfahren, {}, Einheiten(0, 111, kListeEinheiten, 12));
  // The order of the entries is binding: the list index is stored as Berechnungsverfahren and read
  // back from it.
  verfahren_->addItems({QStringLiteral("EnEV"), QStringLiteral("SIA 380/1"), QString::fromUtf8("WSVO´95")});
  vorbehalt_ = Element<QLabel>(this, 0, {}, Einheiten(0, 130, kListeEinheiten, 64));
  vorbehalt_->setWordWrap(true);
  vorbehalt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  vorbehalt_->hide();
  schliessen->setDefault(true);

  // activated reports the user's choices and not setCurrentIndex, so FuelleListen can refill both
  // lists without starting a calculation.
  connect(varianten_, qOverload<int>(&QComboBox::activated), this, [this] { OnSelendokVariante(); });
  connect(verfahren_, qOverload<int>(&QComboBox::activated), this, [this] { OnSelendokVerfahren(); });
  connect(schliessen, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(grafikKnopf_, &QPushButton::clicked, this, [this] { OnGrafik(); });
  connect(report, &QPushButton::clicked, this, [this] { OnReport(); });
  connect(hilfe, &QPushButton::clicked, this, [this] {
    if (rahmen_) rahmen_->ZeigeHilfe();
  });
}

CBedarfDlg::~CBedarfDlg() = default;

bool CBedarfDlg::Create() { return CBaseDialog::Create(rahmen_ ? rahmen_->RechteLeisteClient() : nullptr); }

Haus* CBedarfDlg::DokumentHaus() const { return rahmen_ ? rahmen_->GetHaus() : nullptr; }

// A building given to ShowBedarf counts until ShowBedarf(nullptr) drops it; with gebunden_ at 1
// the document's building is used regardless.
Haus* CBedarfDlg::GezeigtesHaus() const { return gebunden_ == 1 || !gezeigt_ ? DokumentHaus() : gezeigt_; }

bool CBedarfDlg::OnInitDialog() {
  CRightBaseDialog::OnInitDialog();
  for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    m_Resizer.SetAnchor(kind, CDlgResizer::KEEPNEAR | CDlgResizer::KEEPSIZE,
                        CDlgResizer::KEEPNEAR | CDlgResizer::KEEPSIZE);
  }
  FuelleListen();
  ShowBedarf(nullptr);
  return true;
}

void CBedarfDlg::resizeEvent(QResizeEvent* event) {
  CRightBaseDialog::resizeEvent(event);
  // A side bar narrower than the template (on a screen 800 pixels wide) cuts no list: the lists
  // and their label end inside the panel.
  for (QWidget* w : {static_cast<QWidget*>(varianten_), static_cast<QWidget*>(verfahrenText_),
                     static_cast<QWidget*>(verfahren_), static_cast<QWidget*>(vorbehalt_)}) {
    // In a panel 200 pixels wide a list at x = 0 shrinks from 238 to 200; the lower bound of 0
    // prevents a negative width.
    if (w)
      w->resize(std::max(0, std::min(Einheiten(0, 0, kListeEinheiten, 0).width(), width() - w->x())), w->height());
  }
}

void CBedarfDlg::FuelleListen() {
  const Haus* haus = GezeigtesHaus();
  // One entry per result record: the existing building, then the variants.
  const int n = haus ? haus->Ergebnisse.GetSize() - 1 : 0;
  varianten_->clear();
  varianten_->addItem(QStringLiteral("Bestand"));
  for (int i = 1; i <= n; ++i) varianten_->addItem(QStringLiteral("Variante %1").arg(i));
  // A variant beyond the last one is shown as the last one.
  if (variante_ > n) variante_ = n;
  // The order of the two tests matters: an empty result list gives n = -1, the test above lowers
  // variante_ to -1, and this one brings it back to 0, the "Bestand" entry.
  if (variante_ < 0) variante_ = 0;
  varianten_->setCurrentIndex(variante_);
  const int verfahren = haus ? haus->Berechnungsverfahren : Haus::kVerfahrenEnEV;
  // A stored method outside the known range is shown as EnEV while the building keeps its value.
  verfahren_->setCurrentIndex(
      verfahren >= Haus::kVerfahrenEnEV && verfahren <= Haus::kVerfahrenWsvo ? verfahren : Haus::kVerfahrenEnEV);
  // The diagrams need the monthly balance, which the annual method has not.
  grafikKnopf_->setVisible(verfahren != Haus::kVerfahrenWsvo);
}

// Moves the selection without computing; the view follows with the next ShowBedarf.
void CBedarfDlg::SetVariante(int variante) {
  variante_ = variante;
  FuelleListen();
}

// Null returns to the document's building.
void CBedarfDlg::ShowBedarf(Haus* haus) {
  if (gebunden_ == 1 || !haus) {
    gezeigt_ = nullptr;
  } else {
    gezeigt_ = haus;
  }
  Haus* rechnen = haus ? haus : DokumentHaus();
  if (!rechnen) return;
  if (variante_ >= rechnen->Ergebnisse.GetSize()) variante_ = rechnen->Ergebnisse.GetSize() - 1;
  if (variante_ < 0) variante_ = 0;
  rechnen->ComputeEndenergie(variante_);
  ZeigeVorbehalt(rechnen);
  if (rahmen_) rahmen_->UpdateBedarfView(rechnen, variante_);
}

void CBedarfDlg::ZeigeVorbehalt(const Haus* haus) {
  const std::string text =
      haus ? ErgebnisAnzeigeFuer(*haus, variante_, nullptr, BerechnungsStatus::Ok).vorbehalt : std::string();
  vorbehalt_->setText(QString::fromStdString(text));
  vorbehalt_->setVisible(!text.empty());
}

void CBedarfDlg::OnSelendokVariante() {
  const int neu = varianten_->currentIndex();
  if (neu < 0) return;
  variante_ = neu;
  Haus* haus = GezeigtesHaus();
  // The list may have been filled from a building with more result records, so the index is
  // checked again before it is used.
  if (!haus || variante_ >= haus->Ergebnisse.GetSize()) return;
  // The stored figures of a variant may come from before the last change of the building.
  haus->ComputeEndenergie(variante_);
  ZeigeVorbehalt(haus);
  if (rahmen_) rahmen_->UpdateBedarfView(haus, variante_);
}

// Picking the entry already shown also arrives here; the comparison with the current method keeps
// that from recomputing and marking the document as modified.
void CBedarfDlg::OnSelendokVerfahren() {
  Haus* haus = GezeigtesHaus();
  const int neu = verfahren_->currentIndex();
  if (!haus || neu < Haus::kVerfahrenEnEV || neu > Haus::kVerfahrenWsvo || neu == haus->Berechnungsverfahren)
    return;
  haus->Berechnungsverfahren = neu;
  // Every variant's figures follow the method; the one shown last, so that the building's
  // monthly balance is the existing building's.
  for (int i = haus->Ergebnisse.GetSize() - 1; i >= 0; --i) haus->ComputeEndenergie(i);
  // A building given to ShowBedarf is not the document's, so changing its method leaves the
  // document unmodified.
  if (haus == DokumentHaus() && rahmen_) rahmen_->SetModifiedFlag();
  grafikKnopf_->setVisible(neu != Haus::kVerfahrenWsvo);
  if (rahmen_) {
    rahmen_->UpdateBedarfView(haus, variante_);
    rahmen_->BerechnungsverfahrenGeaendert(neu);
  }
}

void CBedarfDlg::OnGrafik() {
  Haus* haus = GezeigtesHaus();
  if (!haus) return;
  CBilanzGrafikDlg dlg(rahmen_, this, variante_, 2);
  if (haus != DokumentHaus()) dlg.SetGebaeude(haus);
  // dlg lives on the stack, so grafik_ may point to it no longer than DoModal runs.
  grafik_ = &dlg;
  dlg.DoModal();
  grafik_ = nullptr;
}

void CBedarfDlg::OnReport() {
  if (rahmen_) PosteNachricht(rahmen_->Fenster(), PrivateNachricht::ReportOeffnen(variante_, std::nullopt));
}

void CBedarfDlg::OnOK() { Schliessen(); }

void CBedarfDlg::OnCancel() { Schliessen(); }

// OK and Cancel both end here; geschlossen_ lets the main window hear of the closing once, while
// the panel still exists.
void CBedarfDlg::Schliessen() {
  if (geschlossen_) return;
  geschlossen_ = true;
  hide();
  if (rahmen_) rahmen_->OnBedarfDlgClosed();
  // The close comes from inside the panel's own handler.
  deleteLater();
}
