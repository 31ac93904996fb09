#include "platform/gui/Benutzerdialoge.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <string>

#include "platform/Textregeln.h"
#include "platform/gui/DialogRahmen.h"
#include "platform/gui/Dialogquelle.h"

namespace {

QMessageBox::Icon IconVon(Symbol symbol) {
  switch (symbol) {
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Warnung: return QMessageBox::Warning;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Fehler: return QMessageBox::Critical;
    case Symbol::Keins: break;
  }
  return QMessageBox::NoIcon;
}

// The box breaks the text itself, at blanks and never before a short last word or between a
// number and its unit, as wide as the screen allows; the toolkit's own breaking would fall at
// half the screen and, for a line too long, anywhere within a word.
void LegeTextAus(QMessageBox& box, const QString& text) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) {
    box.setText(text);
    return;
  }
  const QFontMetrics fm(label->font());
  const QScreen* bildschirm = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int frei = bildschirm ? bildschirm->availableGeometry().width() : 800;
  // The icon, the margins and the frame keep their room within the screen.
  const int breite = std::max(20 * fm.averageCharWidth(), std::min(frei - 200, 600));
  const QString zeilen =
      QString::fromStdString(UmbrochenerText(text.toStdString(), breite, [&fm](const std::string& t) {
        return fm.horizontalAdvance(QString::fromStdString(t));
      }));
  box.setText(zeilen);
  int breiteste = 0;
  for (const QString& z : zeilen.split(QLatin1Char('\n')))
    breiteste = std::max(breiteste, fm.horizontalAdvance(z));
  label->setMinimumWidth(breiteste + 2);
}

class EchteDialoge final : public DialogSeam {
 public:
  Antwort Frage(QWidget* parent, const Meldung& m) override {
    QMessageBox box(IconVon(m.symbol), m.titel.isEmpty() ? ProgrammTitel() : m.titel, QString(),
                    QMessageBox::NoButton, DialogParent(parent));
    box.setTextFormat(Qt::PlainText);
    LegeTextAus(box, m.text);
    struct Knopf {
      Antwort antwort;
      const char* text;
      QMessageBox::ButtonRole rolle;
    };
    std::vector<Knopf> knoepfe;
    switch (m.knoepfe) {
      case Knoepfe::Ok: knoepfe = {{Antwort::Ok, "OK", QMessageBox::AcceptRole}}; break;
      case Knoepfe::OkAbbrechen:
        knoepfe = {{Antwort::Ok, "OK", QMessageBox::AcceptRole},
                   {Antwort::Abbrechen, "Abbrechen", QMessageBox::RejectRole}};
        break;
      case Knoepfe::JaNein:
        knoepfe = {{Antwort::Ja, "&Ja", QMessageBox::YesRole}, {Antwort::Nein, "&Nein", QMessageBox::NoRole}};
        break;
      case Knoepfe::JaNeinAbbrechen:
        knoepfe = {{Antwort::Ja, "&Ja", QMessageBox::YesRole},
                   {Antwort::Nein, "&Nein", QMessageBox::NoRole},
                   {Antwort::Abbrechen, "Abbrechen", QMessageBox::RejectRole}};
        break;
      case Knoepfe::SpeichernAbbrechen:
        knoepfe = {{Antwort::Speichern, "&Speichern", QMessageBox::AcceptRole},
                   {Antwort::NichtSpeichern, "&Nicht speichern", QMessageBox::DestructiveRole},
                   {Antwort::Abbrechen, "Abbrechen", QMessageBox::RejectRole}};
        break;
      case Knoepfe::UeberschreibenAbbrechen:
        knoepfe = {{Antwort::Ueberschreiben, "Ü&berschreiben", QMessageBox::DestructiveRole},
                   {Antwort::SpeichernUnter, "Speichern &unter...", QMessageBox::AcceptRole},
                   {Antwort::Abbrechen, "Abbrechen", QMessageBox::RejectRole}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, Antwort>> zuordnung;
    for (const Knopf& k : knoepfe) {
      QPushButton* b = box.addButton(QString::fromUtf8(k.text), k.rolle);
      zuordnung.emplace_back(b, k.antwort);
      if (k.antwort == m.vorgabe) box.setDefaultButton(b);
    }
    // When the box goes, the window manager may give the keyboard to the main window rather
    // than to the tool window the box came over: the window the user was working in gets it
    // back, so that the next key goes where it went before the box.
    const QPointer<QWidget> aktiv = QApplication::activeWindow();
    box.exec();
    if (aktiv && aktiv->isVisible() && !aktiv->isMinimized()) aktiv->activateWindow();
    for (const auto& [knopf, antwort] : zuordnung) {
      if (box.clickedButton() == knopf) return antwort;
    }
    // Closed by Escape or the window frame: a box with only Yes and No answers No.
    return m.knoepfe == Knoepfe::JaNein ? Antwort::Nein
           : m.knoepfe == Knoepfe::Ok   ? Antwort::Ok
                                        : Antwort::Abbrechen;
  }

  QString Datei(QWidget* parent, const DateiAnfrage& a) override {
    QFileDialog dialog(DialogParent(parent), a.titel, a.vorgabe, a.filter);
    dialog.setAcceptMode(a.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(a.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!a.endung.isEmpty()) dialog.setDefaultSuffix(a.endung);
    // The toolkit's own dialog cuts sizes, types and dates in the middle ("375…KiB"): those
    // columns take the width of their entries, the name the rest.
    for (QHeaderView* kopf : dialog.findChildren<QHeaderView*>()) {
      if (kopf->orientation() != Qt::Horizontal) continue;
      kopf->setStretchLastSection(false);
      kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
      kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
  }

  // Queued, so that it also ends a program whose event loop has not started yet.
  void Beenden(int exitCode) override {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
  }
};

EchteDialoge& Echte() {
  static EchteDialoge echte;
  return echte;
}

// The application's answers where it gives them, else the real windows.
DialogSeam& Aktuell() {
  DialogSeam* s = DialogeDerAnwendung();
  return s ? *s : Echte();
}

}  // namespace

QString ProgrammTitel() { return QStringLiteral("ZAVI"); }

Antwort ZeigeMeldung(QWidget* parent, const QString& text, Knoepfe knoepfe, Symbol symbol, Antwort vorgabe) {
  Meldung m;
  m.titel = ProgrammTitel();
  m.text = text;
  m.knoepfe = knoepfe;
  m.symbol = symbol;
  m.vorgabe = vorgabe;
  return ZeigeMeldung(parent, m);
}

Antwort ZeigeMeldung(QWidget* parent, const Meldung& meldung) {
  Meldung m = meldung;
  if (m.titel.isEmpty()) m.titel = ProgrammTitel();
  return Aktuell().Frage(parent, m);
}

QString DialogOrdner(const QString& dokument) {
  if (!dokument.isEmpty()) {
    const QFileInfo info(dokument);
    if (info.absoluteDir().exists()) return info.absolutePath();
  }
  return Dokumentenordner();
}

QString Dokumentenordner() {
  // On a fresh machine the documents folder may not exist yet; a dialog would then start
  // somewhere else and propose the folder's name as a file name.
  const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir()) return QDir(dokumente).absolutePath();
  return QDir::homePath();
}

QWidget* DialogParent(QWidget* parent) {
  // A box over a hidden window would open at the screen's corner.
  if (parent && parent->window()->isVisible()) return parent->window();
  if (QWidget* aktiv = QApplication::activeWindow()) return aktiv;
  QWidget* sichtbar = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() != Qt::Window) continue;
    if (w->inherits("QMainWindow")) return w;
    if (!sichtbar) sichtbar = w;
  }
  if (sichtbar) return sichtbar;
  return parent ? parent->window() : nullptr;
}

QString ImDialogOrdner(const QString& vorgabe, const QString& dokument) {
  if (!vorgabe.isEmpty() && QFileInfo(vorgabe).isAbsolute()) return vorgabe;
  const QDir ordner(DialogOrdner(dokument));
  return vorgabe.isEmpty() ? ordner.absolutePath() : ordner.filePath(vorgabe);
}

QString FrageDateiOeffnen(QWidget* parent, const DialogRahmen* rahmen, const QString& filter,
                          const QString& vorgabe, const QString& titel) {
  DateiAnfrage a;
  a.speichern = false;
  a.filter = filter;
  a.vorgabe = ImDialogOrdner(vorgabe, DokumentPfad(rahmen));
  a.titel = titel;
  return Aktuell().Datei(parent, a);
}

QString FrageDateiSpeichern(QWidget* parent, const DialogRahmen* rahmen, const QString& filter,
                            const QString& vorgabe, const QString& endung, const QString& titel) {
  DateiAnfrage a;
  a.speichern = true;
  a.filter = filter;
  a.vorgabe = ImDialogOrdner(vorgabe, DokumentPfad(rahmen));
  a.endung = endung;
  a.titel = titel;
  return Aktuell().Datei(parent, a);
}

void BeendeProgramm(int exitCode) { Aktuell().Beenden(exitCode); }
