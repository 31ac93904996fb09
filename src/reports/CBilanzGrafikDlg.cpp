/*
 * Drives one BilanzGrafik, which holds the mode, variant and kind and draws the chart. A click
 * handler changes that state, ZeigeZustand copies it back into the controls, and Neuzeichnen
 * paints the result, so the controls are not a second source of truth. OnInitDialog computes the
 * figures, and later painting and printing reuse them. Screen and paper share the same object:
 * OnPaint sets it up for the client area, OnDrucken for a page, and printing ends by returning it
 * to screen drawing.
 */
#include "reports/CBilanzGrafikDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "platform/gui/Befehle.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Fenster.h"
#include "reports/AktivesDokument.h"
#include "reports/ErgebnisRahmen.h"
#include "reports/GeraeteTextMass.h"
#include "reports/ZeichnungMaler.h"

namespace {

// Works for labels, line edits, buttons and group boxes alike because they all have a constructor
// taking text and parent. The rectangle is relative to the parent, so a control inside a group box
// is placed in that box's coordinates.
template <class T>
T* Steuerelement(QWidget* parent, int id, const QString& text, const QRect& lage) {
  auto* w = new T(text, parent);
  SetControlId(w, id);
  w->setGeometry(lage);
  return w;
}

}  // namespace

// The chart is initialised from the parameter and not from gebaeude_, because that member is
// declared after grafik_ and has no value yet. gebaeude_ stays null when no building is given,
// which makes Gebaeude() ask for the active document's building each time.
CBilanzGrafikDlg::CBilanzGrafikDlg(ErgebnisRahmen* rahmen, QWidget* parent, int variante, int art, Haus* gebaeude)
    : ZaviDialog(parent),
      rahmen_(rahmen),
      grafik_(gebaeude ? gebaeude : AktivesHaus(rahmen), variante, art),
      gebaeude_(gebaeude) {
  // Only the address is kept, so the number style must live as long as the chart.
  grafik_.stil = &BenutzerZahlenstil();
  // The control strip on the left; the chart fills the rest.
  auto* zustand = Steuerelement<QGroupBox>(this, IdZustandGruppe, {}, {5, 2, 170, 78});
  istZustand_ =
      Steuerelement<QRadioButton>(zustand, IdIstZustand, QStringLiteral("Ist-Zustand"), {10, 8, 150, 20});
  sanierung_ = Steuerelement<QRadioButton>(zustand, IdSanierung, QStringLiteral("Sanierung"), {10, 30, 150, 20});
  vergleich_ = Steuerelement<QRadioButton>(zustand, IdVergleich, QStringLiteral("Vergleich"), {10, 52, 150, 20});
  varianteText_ = Steuerelement<QLabel>(this, IdVarianteText, QStringLiteral("Sanierung Nr.:"), {8, 88, 90, 22});
  variante_ = Steuerelement<QLineEdit>(this, IdVariante, {}, {98, 88, 30, 22});
  variante_->setEnabled(false);
  zurueck_ = Steuerelement<QPushButton>(this, IdZurueck, QStringLiteral("<"), {131, 88, 22, 22});
  vor_ = Steuerelement<QPushButton>(this, IdVor, QStringLiteral(">"), {155, 88, 22, 22});
  artGruppe_ =
      Steuerelement<QGroupBox>(this, IdArtGruppe, QStringLiteral("Darstellungsarten"), {5, 118, 170, 100});
  const int artIds[3] = {IdSankey, IdJahresbalken, IdMonatsbalken};
  const char* const artTexte[3] = {"Sankey (jährlich)", "Balken (jährlich)", "Balken (monatlich)"};
  auto* artKnoepfe = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    // The radios lie beside their group box rather than in it, so that hiding the box alone
    // leaves them as the dialog's own state says.
    arten_[i] =
        Steuerelement<QRadioButton>(this, artIds[i], QString::fromUtf8(artTexte[i]), {15, 140 + 24 * i, 155, 20});
    artKnoepfe->addButton(arten_[i]);
    // The id is copied into the handler, as the local array is gone once the constructor returns.
    connect(arten_[i], &QRadioButton::clicked, this, [this, id = artIds[i]] { OnDarstellung(id); });
  }
  legende_ = Steuerelement<QGroupBox>(this, IdLegende, QStringLiteral("Legende"), {2, 235, 165, 250});
  auto* schliessen =
      Steuerelement<QPushButton>(this, IdSchliessen, QStringLiteral("Schließen"), {10, 500, 75, 24});
  auto* drucken = Steuerelement<QPushButton>(this, IdDrucken, QStringLiteral("Drucken"), {92, 500, 75, 24});
  schliessen->setAutoDefault(false);
  drucken->setAutoDefault(false);

  for (auto [knopf, id] :
       {std::pair{istZustand_, IdIstZustand}, {sanierung_, IdSanierung}, {vergleich_, IdVergleich}}) {
    // The init capture copies the id out of the structured binding, which C++17 does not allow to
    // be captured by its plain name. The signal is clicked and not toggled, so setChecked in
    // ZeigeZustand does not call the handler again.
    connect(knopf, &QRadioButton::clicked, this, [this, id = id] { OnZustand(id); });
  }
  connect(vor_, &QPushButton::clicked, this, [this] { OnVariante(IdVor); });
  connect(zurueck_, &QPushButton::clicked, this, [this] { OnVariante(IdZurueck); });
  connect(schliessen, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
  connect(drucken, &QPushButton::clicked, this, [this] { OnDrucken(); });
}

CBilanzGrafikDlg::~CBilanzGrafikDlg() = default;

bool CBilanzGrafikDlg::OnInitDialog() {
  ZaviDialog::OnInitDialog();
  // The figures are brought up to date once, when the dialog opens: painting only reads them.
  grafik_.haus = Gebaeude();
  if (grafik_.haus) grafik_.ComputeVarianten();
  setWindowIcon(QApplication::windowIcon());
  // The size is set before the move below, which needs the final width and height: for 800 x 600
  // the corner goes 400 left of and 300 above the centre of the main window.
  setGeometry(0, 0, 800, 600);
  if (ErgebnisRahmen* rahmen = rahmen_) {
    move(rahmen->Fenster()->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  // Without variants only the existing building can be shown.
  sanierung_->setEnabled(grafik_.VariantenWaehlbar());
  vergleich_->setEnabled(grafik_.VariantenWaehlbar());
  ZeigeZustand();
  grafik_.drucken = 0;
  grafik_.monatlich = 0;
  return true;
}

// Brings every control in line with the chart's state; called at opening and after each change. Qt
// ignores unchecking the checked radio of an exclusive group, so the old choice is cleared only
// when the new one is checked. That works because exactly the radio matching the state gets true.
void CBilanzGrafikDlg::ZeigeZustand() {
  istZustand_->setChecked(grafik_.modus == BilanzGrafik::kIstZustand);
  sanierung_->setChecked(grafik_.modus == BilanzGrafik::kSanierung);
  vergleich_->setChecked(grafik_.modus == BilanzGrafik::kVergleich);
  const bool varianteSichtbar = grafik_.VarianteSichtbar();
  for (QWidget* w : std::initializer_list<QWidget*>{variante_, vor_, zurueck_, varianteText_}) {
    w->setVisible(varianteSichtbar);
  }
  variante_->setEnabled(false);
  variante_->setText(QString::number(grafik_.variante));
  artGruppe_->setVisible(grafik_.ArtenSichtbar());
  for (int i = 0; i < 3; ++i) {
    arten_[i]->setVisible(grafik_.ArtenSichtbar());
    // Kinds count from 1 and the array from 0: kind 3, the monthly bars, checks arten_[2].
    arten_[i]->setChecked(grafik_.art == i + 1);
  }
  legende_->setVisible(grafik_.LegendeSichtbar());
  setWindowTitle(QString::fromStdString(grafik_.Titel()));
}

// repaint() draws at once, so the new chart is on screen before the handler returns; update()
// alone would wait for the event loop.
void CBilanzGrafikDlg::Neuzeichnen() {
  update();
  repaint();
}

void CBilanzGrafikDlg::OnZustand(int id) {
  // An id other than the two tested here selects the existing building.
  const int modus = id == IdSanierung   ? BilanzGrafik::kSanierung
                    : id == IdVergleich ? BilanzGrafik::kVergleich
                                        : BilanzGrafik::kIstZustand;
  grafik_.OnZustand(modus);
  ZeigeZustand();
  Neuzeichnen();
}

void CBilanzGrafikDlg::OnDarstellung(int id) {
  // Relies on the three ids being consecutive and in the order of the kinds: 1297 gives 1, 1298
  // gives 2 and 1299 gives 3. Renumbering one of them would select the wrong chart.
  grafik_.SetArt(id - IdSankey + 1);
  ZeigeZustand();
  Neuzeichnen();
}

void CBilanzGrafikDlg::OnVariante(int id) {
  // True steps forward; an id other than IdVor steps back.
  grafik_.OnVariante(id == IdVor);
  ZeigeZustand();
  Neuzeichnen();
}

void CBilanzGrafikDlg::resizeEvent(QResizeEvent* event) {
  ZaviDialog::resizeEvent(event);
  OnSize(event->size().width(), event->size().height());
}

// Takes the client size, while the minimum size is worked out and returned as an outer size. The
// frame is therefore added before the call and taken off again after it: with a frame of 16 x 39,
// an outer size of 800 x 600 becomes a client size of 784 x 561. resize() can lead to another
// resizeEvent and so back into this method.
void CBilanzGrafikDlg::OnSize(int breite, int hoehe) {
  const QSize rahmen = frameGeometry().size() - size();
  if (auto groesse = BilanzMindestgroesse(breite, hoehe, width() + rahmen.width(), height() + rahmen.height())) {
    // The top-left corner stays; the size given is the window's outer size.
    resize(groesse->first - rahmen.width(), groesse->second - rahmen.height());
  }
  Neuzeichnen();
}

void CBilanzGrafikDlg::paintEvent(QPaintEvent*) { OnPaint(); }

// A building handed over takes precedence over the document's. The result can be null when there
// is neither.
Haus* CBilanzGrafikDlg::Gebaeude() const { return gebaeude_ ? gebaeude_ : AktivesHaus(rahmen_); }

void CBilanzGrafikDlg::OnPaint() {
  grafik_.haus = Gebaeude();
  const QRect client = rect();
  // QRect's right() and bottom() name the last pixel inside, while Rechteck ends one past it: a
  // client 800 wide has right() 799 and is passed as 800. The fill below takes the 1 off again.
  grafik_.SetBildschirm({client.left(), client.top(), client.right() + 1, client.bottom() + 1});
  QPainter painter(this);
  const Rechteck& d = grafik_.diagramm;
  painter.fillRect(QRect(QPoint(d.left, d.top), QPoint(d.right - 1, d.bottom - 1)), Qt::white);
  Zeichnung zeichnung;
  const GeraeteTextMass mass(this, Abbildung::Bildschirm());
  // The text measure lives only in this call while the chart lives on, so the pointer is set just
  // for Zeichne and cleared straight after; otherwise it would dangle.
  grafik_.mass = &mass;
  grafik_.Zeichne(zeichnung);
  grafik_.mass = nullptr;
  // Zeichne only records into the drawing; the painter puts it on screen here, with the same
  // mapping the text was measured with.
  MaleZeichnung(painter, zeichnung, Abbildung::Bildschirm());
}

void CBilanzGrafikDlg::OnDrucken() {
  grafik_.haus = Gebaeude();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(DokumentTitel(rahmen_));
  // Cancelling leaves before SetSeite, so the chart is still set up for the screen.
  if (!FrageDrucker(this, rahmen_, printer)) return;
  grafik_.SetSeite();
  QPainter painter;
  if (painter.begin(&printer)) {
    Zeichnung zeichnung;
    grafik_.DrawSeitenkopf(zeichnung, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
    // Text is measured on the printer at its own resolution, not on the screen, so that widths
    // match what is printed. Head, chart and foot go into one drawing and are painted together on
    // a single page.
    const GeraeteTextMass mass(&printer, Abbildung::Seite(printer.resolution()));
    grafik_.mass = &mass;
    grafik_.Zeichne(zeichnung);
    grafik_.mass = nullptr;
    grafik_.DrawSeitenfuss(zeichnung, Versionstext(rahmen_).toStdString());
    MaleZeichnung(painter, zeichnung, Abbildung::Seite(printer.resolution()));
    painter.end();
  }
  // Also reached when the painter could not start on the printer, so the dialog returns to screen
  // drawing either way. The next OnPaint sets the client rectangle again.
  grafik_.drucken = 0;
  Neuzeichnen();
}
