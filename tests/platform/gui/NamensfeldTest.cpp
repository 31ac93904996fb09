// A name field narrower than its name: without the focus it shows the name's beginning cut
// between words and marked, with the focus the name to edit; the tip shows it whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/gui/Fenster.h"

TEST(Namensfeld, ANameWiderThanItsFieldShowsItsBeginningCutBetweenWords) {
  QWidget seite;
  auto* l = new QVBoxLayout(&seite);
  auto* name = new QLineEdit(&seite);
  auto* anderes = new QLineEdit(&seite);
  // The same field painted with the text the name field should show, for comparison.
  auto* vorbild = new QLineEdit(&seite);
  for (QLineEdit* e : {name, anderes, vorbild}) l->addWidget(e);
  SetNamensfeld(name);
  const QString lang = QStringLiteral("2-fach Isolierverglasung, Holzrahmen, Baujahr bis 1978");
  name->setText(lang);
  seite.show();
  const int breite = name->fontMetrics().horizontalAdvance(QStringLiteral("2-fach Isolierverglasung, Hol"));
  for (QLineEdit* e : {name, vorbild}) e->setFixedWidth(breite);
  anderes->setFocus();
  QApplication::processEvents();

  const QString gezeigt = GezeigterName(name);
  EXPECT_EQ(gezeigt, QStringLiteral("2-fach Isolierverglasung…"));
  EXPECT_EQ(name->toolTip(), lang);
  EXPECT_EQ(name->text(), lang) << "the cut is only shown";
  vorbild->setText(gezeigt);
  vorbild->home(false);
  QApplication::processEvents();
  const QImage gekuerzt = vorbild->grab().toImage();
  EXPECT_EQ(name->grab().toImage(), gekuerzt) << "the field shows the cut name";

  // With the focus the name is there to edit as it is, not the cut.
  name->setFocus();
  QApplication::processEvents();
  EXPECT_NE(name->grab().toImage(), gekuerzt);
  // A name that fits shows whole.
  name->setText(QStringLiteral("Holzfenster"));
  anderes->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(GezeigterName(name), QStringLiteral("Holzfenster"));
}
