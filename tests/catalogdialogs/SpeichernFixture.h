/*
 * Gives tests of the save dialogs what they need around the dialog: scripted file choices, typing
 * into edits, reading rows back from the Bestand catalogue, and a way to make inserts fail. While
 * a Dateiwahl lives, it stands in for the current dialog seam.
 */
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <deque>

#include "PickerFixture.h"
#include "platform/ProgrammVerzeichnis.h"

// The save dialogs: message boxes go to the picker fixture's recorder, file dialogs take the
// answers the test gives (an empty answer cancels).
class SpeichernTest : public PickerTest {
 protected:
  class Dateiwahl : public DialogSeam {
   public:
    // Remembers the seam it replaces and restores it at the end, so nested instances have to end
    // in reverse order. The recorder is held by reference and must outlive it.
    explicit Dateiwahl(Meldungen& boxen) : boxen_(boxen) { vorher_ = SetDialogSeam(this); }
    ~Dateiwahl() override {
      SetDialogSeam(vorher_);
      EXPECT_TRUE(antworten.empty()) << antworten.size() << " files not asked for";
    }
    Antwort Frage(QWidget* p, const Meldung& m) override { return boxen_.Frage(p, m); }
    QString Datei(QWidget*, const DateiAnfrage& a) override {
      // Recorded before the answer is looked up, so an unexpected request can be inspected too.
      anfragen.push_back(a);
      if (antworten.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return {};
      }
      const QString d = antworten.front();
      antworten.pop_front();
      return d;
    }
    void Beenden(int) override { ADD_FAILURE() << "unexpected program end"; }

    std::deque<QString> antworten;
    std::vector<DateiAnfrage> anfragen;

   private:
    Meldungen& boxen_;
    DialogSeam* vorher_ = nullptr;
  };

  static QString Programmordner() { return QString::fromStdString(GetProgrammVerzeichnis()); }

  static void Tippe(const QWidget& dlg, int id, const QString& text) {
    QWidget* w = FindControl(&dlg, id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(text);
    else ADD_FAILURE() << "no edit " << id;
  }

  // The values of the rows a query yields, one list per row.
  std::vector<QVariantList> Zeilen(const QString& sql, const QVariantList& werte = {}) {
    KatalogDatenbank db;
    db.Open(Katalog::Bestand);
    QSqlQuery q(db.Verbindung());
    db.Prepare(q, sql);
    // Values are bound by position: their order has to match the placeholders.
    for (const QVariant& w : werte) q.addBindValue(w);
    db.Exec(q);
    std::vector<QVariantList> z;
    while (q.next()) {
      QVariantList zeile;
      for (int i = 0; i < q.record().count(); ++i) zeile << q.value(i);
      z.push_back(zeile);
    }
    return z;
  }
  int Zahl(const QString& sql, const QVariantList& werte = {}) {
    const auto z = Zeilen(sql, werte);
    // -1 means no row at all; a NULL in the first column gives 0.
    return z.empty() ? -1 : z[0].value(0).toInt();
  }

  // Every write into the table fails with the driver's text "gesperrt".
  void SperreSchreiben(const QString& tabelle) {
    // The trigger stops an INSERT before the row is stored. Its fixed name allows one blocked
    // table per database.
    Sql(Katalog::Bestand,
        QStringLiteral("CREATE TRIGGER [sperre] BEFORE INSERT ON [%1] BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
            .arg(tabelle));
  }
};
