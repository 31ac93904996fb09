#pragma once

#include <QMenu>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "graphics/core/DibKopf.h"

#include "graphics/GLAnsicht.h"
#include "graphics/core/Ansichtsart.h"
#include "graphics/core/C3DSzene.h"
#include "graphics/core/C3DTasten.h"

class AnsichtRahmen;
class Haus;
class QImage;

// The generated building in perspective: every surface as a lit quadrilateral coloured by
// its kind, the floors as polygons, and the overlays of edges, normals and a north arrow.
// The left mouse button turns it, Page Up and Page Down zoom. The main window's instance
// is the input view of the 3D phase; the view tab holds a display-only copy, which keeps
// its own display list. What is drawn is built by C3DSzene; this
// class compiles it into a display list and shows it.
class C3DView : public GLAnsicht {
  Q_OBJECT
 public:
  static constexpr int kAnsichtId = 210;

  // Which of the two views: the main window's, which takes the input of the 3D phase, or the
  // view tab's copy, which only shows the building.
  using Ansichtsart = ::Ansichtsart;

  // rahmen (may be null: then there is no building) gives the building and the title and
  // folder of its pictures, takes the modified mark and opens what a click in the view picks.
  C3DView(QWidget* parent, Ansichtsart art, AnsichtRahmen* rahmen);
  ~C3DView() override;

  // The display-only copy: a visible child of the parent given to the constructor.
  void CreateAnsicht();

  // Flag 0: makes the context current itself and shows nothing afterwards; flag 1: works in
  // the context already current. Sets up viewport, projection and lights and compiles the
  // display list. Returns 1.
  std::int32_t SetupScene(int flag);
  // Builds the building's surfaces and elements anew from the 2D input and the scene from
  // them; the generator's result (0 when a roof or a zone could not be built).
  std::int32_t RebuildHaus();
  // Compiles the building into the view's display list (2 in the display copy, 1 in the
  // input view).
  void BuildDisplayList();
  // Draws the display list with the camera; nothing before the list was built.
  void DrawScene();

  // Pictures (C3DViewBild.cpp). The print command puts the view on one page ("3D Hausansicht"); the picture
  // command asks for a "*.jpg" name and renders the view into it; the companion picture of
  // the document is the view's picture under the document title in the start folder (with a
  // name: under that name, at the size 629 x 434). Pictures are written at quality 100.
  void PrintHausansicht();
  void SaveBildschirmfoto();
  // True when the picture was written.
  bool SaveBild(const QString& name = {});
  bool RenderToJpeg(const QString& pfad);
  // The view's current picture (client coordinates) into the capture state.
  bool CaptureDib(int links, int oben, int rechts, int unten);
  // A picture as a 24-bit bitmap, rows bottom-up and padded to 4 bytes.
  static bool ConvertDdbToDib(const QImage& bild, DibKopf& kopf, std::vector<std::uint8_t>& zeilen);
  bool HatDib() const { return m_hatDib; }
  void FreeDib();

  static double GetRichtungswinkel(const Punkt3D& von, const Punkt3D& nach) {
    return C3DSzene::GetRichtungswinkel(von, nach);
  }

  // The camera starts again from the building the main window has now.
  void NeueKamera();

  Ansichtsart GetModus() const { return m_art; }
  bool NurAnzeige() const { return m_art == Ansichtsart::Anzeige; }
  int GetListennummer() const { return NurAnzeige() ? 2 : 1; }
  bool IsListeGebaut() const { return m_listeGebaut; }
  C3DKamera& Kamera() { return m_kamera; }
  Anzeige3D& Anzeige() { return m_anzeige; }
  // 1: the last OpenGL error goes into the window title at every paint.
  void SetGLFehleranzeige(bool an) { m_glFehler = an; }

  // Picking (input view only): the right button picks the element surface under the cursor and opens
  // its list dialog through the main window, or on roof faces and dormer surfaces the popup
  // menu of the dormer commands.
  static constexpr int kFlaecheEditieren = 32811;
  static constexpr int kGaubeLoeschen = 32813;
  static constexpr int kGaubePlazieren = 32815;
  static constexpr int kGaubeBearbeiten = 32816;
  void OnContextMenu(QPoint client, QPoint global);
  // The nearest element surface under a client point, -1 for none.
  std::int32_t Waehle(double x, double y);
  std::int32_t GetGewaehlt() const { return m_gewaehlt; }
  // The popup menu while it is shown.
  QMenu* Kontextmenue() const { return m_menu; }
  void OnFlaecheEditieren();
  void OnGaubePlazieren();
  void OnGaubeBearbeiten();
  void OnGaubeLoeschen();
  const C3DTasten& Tasten() const { return m_tasten; }
  bool AnimationLaeuft() const { return m_timerId != 0; }

 protected:
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  Haus* HoleHaus();
  void SetzeProjektion(int w, int h);
  bool SchreibeDib(const QString& pfad);
  void LoescheListe();
  void InitKamera();
  // Fits the camera to the building for a client of w x h.
  void PasseKameraEin(int w, int h);
  void OnTaste(QKeyEvent* event);
  void StoppeAnimation();

  bool m_glFehler = false;
  Anzeige3D m_anzeige;
  C3DKamera m_kamera;
  bool m_kameraBereit = false;
  bool m_ziehen = false;
  int m_letztesX = 0;
  int m_letztesY = 0;
  bool m_listeGebaut = false;
  bool m_listeAngelegt = false;
  Ansichtsart m_art = Ansichtsart::Eingabe;
  AnsichtRahmen* m_rahmen;
  // What the display list was compiled from: picking tests the same triangles.
  std::vector<Primitiv3D> m_szene;
  int m_stand = -1;  // the building's Modellstand the list was compiled for
  std::int32_t m_gewaehlt = -1;
  int m_timerId = 0;
  C3DTasten m_tasten;
  QPointer<QMenu> m_menu;

  // Picture capture state.
  DibKopf m_dibKopf;
  std::vector<std::uint8_t> m_dibZeilen;
  bool m_hatDib = false;
};
