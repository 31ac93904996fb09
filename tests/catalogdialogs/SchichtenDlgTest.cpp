// The layer sub-dialogs of the five construction kinds exchange their data with the controls
// they have: only the wall dialog has a picture path.
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogdialogs/CBauteilSchichtenDlg.h"
#include "model/DSchichtArray.h"

namespace {

std::vector<std::string>* tMeldungen = nullptr;

void Sammle(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (tMeldungen && text.startsWith(QStringLiteral("DatenAustausch"))) tMeldungen->push_back(text.toStdString());
}

template <class Dlg>
std::vector<std::string> TauscheDaten(bool mitBild) {
  DSchichtArray aufbau;
  aufbau.SetSize(2);
  aufbau[0]->Name = "Putz";
  Dlg dlg(&aufbau);
  std::vector<std::string> meldungen;
  tMeldungen = &meldungen;
  const QtMessageHandler vorher = qInstallMessageHandler(Sammle);
  dlg.Nummer = 1;
  dlg.ExchangeSchicht(false);
  dlg.Bitmappfad = QStringLiteral("bilder\\wand.wmf");
  EXPECT_TRUE(dlg.ExchangeSchicht(true));
  qInstallMessageHandler(vorher);
  tMeldungen = nullptr;
  EXPECT_EQ(dlg.Name, QStringLiteral("Putz"));
  // Without the field the path is the dialog's own; with it, the field's (empty) text.
  EXPECT_EQ(dlg.Bitmappfad.isEmpty(), mitBild);
  return meldungen;
}

}  // namespace

TEST(SchichtenDlg, EveryKindExchangesOnlyTheControlsItHas) {
  EXPECT_EQ(TauscheDaten<CBodenSchichtenDlg>(false), std::vector<std::string>{});
  EXPECT_EQ(TauscheDaten<CDeckeSchichtenDlg>(false), std::vector<std::string>{});
  EXPECT_EQ(TauscheDaten<CFlachdachSchichtenDlg>(false), std::vector<std::string>{});
  EXPECT_EQ(TauscheDaten<CSteildachSchichtenDlg>(false), std::vector<std::string>{});
  EXPECT_EQ(TauscheDaten<CWandSchichtenDlg>(true), std::vector<std::string>{});
}
