#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/gui/Fenster.h"

// A page that has just come up takes what is typed in its first field: not in the scroll area
// that holds its fields, nor in a button before them.
TEST(FokusAufErstesFeld, TheFirstFieldEvenInsideAScrollArea) {
  QWidget seite;
  auto* l = new QVBoxLayout(&seite);
  auto* vorher = new QPushButton(QStringLiteral("Hilfe"), &seite);
  l->addWidget(vorher);
  auto* rollbar = new QScrollArea(&seite);
  rollbar->setWidgetResizable(true);
  auto* innen = new QWidget;
  auto* il = new QVBoxLayout(innen);
  auto* haken = new QCheckBox(QStringLiteral("beheizt"), innen);
  auto* gesperrt = new QLineEdit(innen);
  gesperrt->setEnabled(false);
  auto* feld = new QComboBox(innen);
  auto* zweites = new QLineEdit(innen);
  for (QWidget* w : {static_cast<QWidget*>(haken), static_cast<QWidget*>(gesperrt), static_cast<QWidget*>(feld),
                     static_cast<QWidget*>(zweites)})
    il->addWidget(w);
  rollbar->setWidget(innen);
  l->addWidget(rollbar);
  seite.show();
  ASSERT_TRUE(rollbar->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(FokusAufErstesFeld(&seite), feld);

  // Without a field the first control that takes the focus, still not the scroll area.
  feld->setEnabled(false);
  zweites->setEnabled(false);
  EXPECT_EQ(FokusAufErstesFeld(&seite), vorher);
  vorher->setFocusPolicy(Qt::NoFocus);
  EXPECT_EQ(FokusAufErstesFeld(&seite), haken);
}
