#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QWidget>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/KatalogDatenbank.h"
#include "catalogdialogs/CKatalogDialog.h"
#include "catalogdialogs/CKatalogListe.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/TestAnwendung.h"

// Records every message box and answers the questions in the order the test gives; a box
// without a prepared answer takes its default button.
class Meldungen : public DialogSeam {
 public:
  Meldungen() { vorher_ = SetDialogSeam(this); }
  ~Meldungen() override {
    SetDialogSeam(vorher_);
    EXPECT_TRUE(antworten_.empty()) << antworten_.size() << " answers not asked for";
  }

  void Antworte(Antwort a) { antworten_.push_back(a); }

  Antwort Frage(QWidget*, const Meldung& m) override {
    gezeigt.push_back(m);
    if (antworten_.empty()) return m.vorgabe;
    const Antwort a = antworten_.front();
    antworten_.pop_front();
    return a;
  }
  QString Datei(QWidget*, const DateiAnfrage&) override {
    ADD_FAILURE() << "unexpected file dialog";
    return {};
  }
  void Beenden(int) override { ADD_FAILURE() << "unexpected program end"; }

  std::vector<QString> Texte() const {
    std::vector<QString> t;
    for (const Meldung& m : gezeigt) t.push_back(Lesbar(m.text));
    return t;
  }

  std::vector<Meldung> gezeigt;

 private:
  DialogSeam* vorher_ = nullptr;
  std::deque<Antwort> antworten_;
};

// Each test works on fresh copies of the installed catalogues in its own user data folder,
// with a building of the given construction year the pickers are handed.
class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Ordner.isValid());
    qputenv("XDG_DATA_HOME", Ordner.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", Ordner.filePath(QStringLiteral("config")).toUtf8());
    Gebaeude.Baujahr = 1960;
  }

  // Runs SQL on the user's copy of a catalogue, with the values bound in order.
  void Sql(Katalog katalog, const QString& sql, const QVariantList& werte = {}) {
    KatalogDatenbank db;
    db.Open(katalog);
    QSqlQuery q(db.Verbindung());
    db.Prepare(q, sql);
    for (const QVariant& w : werte) q.addBindValue(w);
    db.Exec(q);
  }

  static QComboBox* Combo(const QWidget& dlg, int id) { return qobject_cast<QComboBox*>(FindControl(&dlg, id)); }
  static QStringList Eintraege(const QWidget& dlg, int id) {
    QStringList l;
    QComboBox* c = Combo(dlg, id);
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
  // Selects the entry as the user does.
  static void Waehle(const QWidget& dlg, int id, int index) {
    QComboBox* c = Combo(dlg, id);
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  static void Waehle(const QWidget& dlg, int id, const QString& text) {
    const int i = Combo(dlg, id)->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    Waehle(dlg, id, i);
  }
  // Selects each name in turn: the closed list shows it whole, the tip shows it too; the
  // buttons stand right of the list, within the dialog.
  static void ZeigtJedenNamenGanz(const QWidget& dlg, int id, const QStringList& namen) {
    auto* liste = qobject_cast<CKatalogListe*>(Combo(dlg, id));
    ASSERT_TRUE(liste);
    for (const QString& name : namen) {
      Waehle(dlg, id, name);
      ASSERT_EQ(liste->currentText(), name);
      EXPECT_EQ(liste->AnzeigeText(), name);
      EXPECT_EQ(liste->toolTip(), name);
    }
    for (int knopf : {IDOK, IDCANCEL, CKatalogDialog::IdLoeschen}) {
      EXPECT_GT(FindControl(&dlg, knopf)->x(), liste->geometry().right()) << knopf;
      EXPECT_LE(FindControl(&dlg, knopf)->geometry().right(), dlg.width()) << knopf;
    }
  }
  static QString TextVon(const QWidget& dlg, int id) { return GetFensterText(FindControl(&dlg, id)); }
  static bool Aktiv(const QWidget& dlg, int id) { return FindControl(&dlg, id)->isEnabled(); }
  static void Klick(const QWidget& dlg, int id);
  // Every shown text that starts inside a group's frame ends inside it, and no frame runs into
  // a button: nothing stands half outside its group.
  static void TexteInIhrenGruppen(const QWidget& dlg) {
    for (const QGroupBox* g : dlg.findChildren<QGroupBox*>()) {
      const QRect r = g->geometry();
      for (const QLabel* l : dlg.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!l->isVisible()) continue;
        const QRect t(l->x(), l->y(), l->fontMetrics().horizontalAdvance(l->text()), l->height());
        if (t.top() < r.top() || t.bottom() > r.bottom() || t.left() <= r.left() || t.left() >= r.right())
          continue;
        EXPECT_LT(t.right(), r.right()) << l->text().toStdString();
      }
      for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->isVisible() && b->geometry().left() > r.left()) {
          EXPECT_FALSE(b->geometry().intersects(r)) << b->text().toStdString();
        }
      }
    }
  }

  QTemporaryDir Ordner;
  Haus Gebaeude;
  Meldungen Boxen;
};

inline void PickerTest::Klick(const QWidget& dlg, int id) {
  auto* b = qobject_cast<QAbstractButton*>(FindControl(&dlg, id));
  ASSERT_NE(b, nullptr);
  b->click();
}
