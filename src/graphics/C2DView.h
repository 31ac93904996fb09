#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "graphics/Eingabeansicht.h"
#include "graphics/GLAnsicht.h"
#include "graphics/core/C2DEingabe.h"

class AnsichtRahmen;
class C2DEingabemodus;
class CDach;
class CDacheingabeDlg;
struct DachZeichnung;
class Eingabeanzeige;
class Haus;

// The flat, top-down input view of the building, drawn with OpenGL under an orthographic
// projection in metres. The main window's instance takes the floor-plan input; the view
// tab's copy only shows the floor plan. The view keeps no building: it asks
// the main window it was handed for the active document's building before every use. What the input does lives in
// C2DEingabe, what it draws in C2DZeichnung; this class is the window over them.
class C2DView : public GLAnsicht, public Eingabeansicht {
  Q_OBJECT
 public:
  static constexpr int kAnsichtId = 209;

  // rahmen (may be null: then there is no building) gives the building, takes the modified
  // mark and shows what the floor-plan input says in its status bar.
  C2DView(QWidget* parent, C2DEingabe::Ansichtsart art, AnsichtRahmen* rahmen);
  ~C2DView() override;

  // The display-only copy: a visible child of the parent given to the constructor.
  void CreateAnsicht();

  // Viewport and projection from the client size, then a repaint.
  void SetupProjection();
  // Window pixels (y downwards) to model metres, onto the raster with snap.
  void WindowToModel(Punkt2D& p, bool snap);
  // Model metres to window pixels.
  void ModelToWindow(Punkt2D& p);
  // Draws zone i highlighted in the heights phase (-1: none) and repaints.
  void HighlightZone(int zone);
  // The roof being edited in the roof-outline phase; no repaint.
  void SetAktDach(CDach* dach) { m_eingabe.AktDach = dach; }

  static double GetRichtung(const Punkt2D& a, const Punkt2D& b) { return C2DEingabe::GetRichtung(a, b); }
  static double GetAbstand(const Punkt2D& a, const Punkt2D& b) { return C2DEingabe::GetAbstand(a, b); }
  // The input state and the geometric operations the input phases share.
  C2DEingabe& Eingabe() override { return m_eingabe; }
  const C2DEingabe& Eingabe() const { return m_eingabe; }
  C2DEingabe::Ansichtsart GetModus() const { return m_eingabe.Modus; }

  // The panel that shows the read-outs of the input; not owned.
  void SetEingabeanzeige(Eingabeanzeige* anzeige) { m_anzeige = anzeige; }
  // The roof panel of the roof phase, which finds, makes and deletes the roofs; not owned.
  void SetDachPanel(CDacheingabeDlg* panel);

  // The view's picture as it is drawn now.
  QImage Bild();

  // Forgets the roof being edited, which belonged to the building before: runs at
  // construction and again whenever the document's building was replaced (new, opened).
  void VergissAktDach();
  // The roofs are edited through the input view; the display-only copy edits none and gets
  // an editing that reaches no view.
  CDachEingabe Dacheingabe(CDach& dach) override;

  void NeuZeichnen() override;
  void SnapToGrundriss(Punkt2D& p) override;
  void SetMausfang(bool fangen) override;
  void SetzeMauszeiger(const Punkt2D& modell) override;

  // The dormer input on a copy of the roof face, for the dormer of that index or
  // a new one (-1); shows the view.
  void SetupGaube(const Plane& dachflaeche, int index);
  // Ends the dormer input: checks it, asks "Gaubendaten übernehmen?" and writes it into the
  // building on Yes. True when the dormer was written; nothing happens without an input.
  bool ApplyGaube() override;
  void DeleteGaubenElemente(std::int32_t code);
  void FindFlaeche(Plane& out, std::int32_t code);
  CGaubenEingabe& Gaube() { return m_eingabe.Gaube; }

  // The input mode of the building's phase, chosen again when the phase has changed; none in
  // the display-only copy and in the phases whose clicks the view does not take.
  C2DEingabemodus* Eingabemodus(const Haus& haus);

  // The text a GL error after painting puts into the window text; empty for no error.
  static QString GLFehlertext(unsigned fehler);

 protected:
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // What the input modes use of the view, reached only through Eingabeansicht.
  Punkt2D Mauspunkt(const QMouseEvent& event, bool snap) override;
  void DruckBeginn(const QMouseEvent& event) override;
  void Geaendert() override;
  void MeldeGrundriss(const Haus& haus) override;
  void ZeigeAnzeige(const Grundrissanzeige& anzeige) override;
  Eingabeanzeige* Anzeige() const override;
  void ZeigeWert(int id, double wert) override;
  CDacheingabeDlg* DachPanel() const override;
  void ZeigeGaube() override;
  void BeendeGaubenphase() override;

  Haus* HoleHaus();
  void Aktualisiere();
  void ZeichneDaecher(const Haus& haus);
  void Zeichne(const DachZeichnung& zeichnung);
  void Beende3D();

  C2DEingabe m_eingabe;
  Haus* m_pHaus = nullptr;
  AnsichtRahmen* m_rahmen;
  Eingabeanzeige* m_anzeige = nullptr;
  QPointer<CDacheingabeDlg> m_dachPanel;
  std::unique_ptr<C2DEingabemodus> m_modus;
  int m_modusPhase = -1;
};
