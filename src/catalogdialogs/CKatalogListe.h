#pragma once

#include <QComboBox>
#include <QString>

// A drop-down list that sorts its entries itself, alphabetically and without regard to letter
// case, whatever order they are added in.
class CKatalogListe : public QComboBox {
  Q_OBJECT
 public:
  explicit CKatalogListe(QWidget* parent = nullptr);

  // Inserts the text at its sorted place (after equal entries); returns its index.
  int AddString(const QString& text);
  // The first entry that begins with the text, letter case ignored; -1 when none does.
  int FindStringPrefix(const QString& anfang) const;
  // The selected entry's text, empty when nothing is selected.
  QString AuswahlText() const;
  // The opened list is as wide as its longest name.
  void showPopup() override;
  // What the closed field shows of the selected name: whole, or its beginning cut between
  // words and marked "…" when it is wider than the field (the tip shows it whole).
  QString AnzeigeText() const;

  // The list received the focus.
 signals:
  void fokusErhalten();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
