#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "platform/Layoutregeln.h"

// A caption with one or two value-and-unit pairs inside a frame drawn like a group box. It
// formats numbers in the user's style (digit groups, or a mantissa with a raised power of
// ten) and can act as a flat clickable item. The caption is the widget's window title.
class CValueLabel : public QWidget {
  Q_OBJECT
 public:
  explicit CValueLabel(QWidget* parent = nullptr);
  CValueLabel(const QString& caption, QWidget* parent);
  ~CValueLabel() override;

  void SetStyle(std::uint16_t style);
  // Formats the value into the text of pair 0 or 1; repaints nothing.
  void SetValue(double value, int pair = 0);
  void SetValue(int value, int pair = 0);
  // An amount of money into pair 0 or 1: whole euros, as every view shows money, whatever the
  // style's decimals; repaints nothing. Not a number: "###".
  void SetGeld(double value, int pair = 0);
  // A figure into pair 0 or 1 in the one form of every view (three significant digits, the
  // decimals it has, grouped: "19.800", "76,2"), whatever the style; money per m² with its
  // cents ("8,60"). Not a number: "###". Repaint nothing.
  void SetZahl(double value, int pair = 0);
  void SetGeldProFlaeche(double value, int pair = 0);
  void SetValueText(const QString& text, int pair = 0);
  void SetUnitText(const QString& text, int pair = 0);
  QString ValueText(int pair = 0) const;
  QString UnitText(int pair = 0) const;

  // The font of the raised exponent: two units smaller than the control's font.
  QFont ExponentFont() const;
  // The width the text of pair 0 or 1 takes in that font.
  int PaarBreite(const QFontMetrics& fm, int pair) const;

  std::uint16_t Style = 0;
  std::uint16_t State = 0;  // 0 normal, 1 mouse over, 2 pressed (clickable labels only)
  int Indent = 0;

 signals:
  // A click on a clickable label; it arrives after the mouse handler has returned.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  bool Klickbar() const { return (Style & kWertKlickbar) != 0; }
  void SetzeDurchlaessig();
  void Schritt(MausEreignis ereignis, bool innen, Qt::MouseButtons knoepfe);
  void ZeichnePaar(QPainter& p, const QRect& bereich, int pair, unsigned style, int indent) const;

  std::array<QString, 2> werte_;
  std::array<QString, 2> einheiten_;
  bool eingezogen_ = false;
};
