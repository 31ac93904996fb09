#include "platform/gui/Zeichenschutz.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "platform/Codepage.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/ZaviDialog.h"

namespace {

bool Speicherbar(char32_t c) {
  if (c < 0x80) return true;
  int fehlt = 0;
  Codepage::ToCp1252(QString::fromUcs4(&c, 1).toStdString(), &fehlt);
  return fehlt == 0;
}

// Told once the edit is over: a box inside the field's own key handling would take the focus
// from it halfway.
void Melde(QWidget* feld, const QString& zeichen) {
  QPointer<QWidget> wo(feld);
  QMetaObject::invokeMethod(
      qApp,
      [wo, zeichen] {
        ZeigeMeldung(wo, Zeichenschutz::TextNichtUebernommen(zeichen), Knoepfe::Ok, Symbol::Warnung);
      },
      Qt::QueuedConnection);
}

void Schuetze(QLineEdit* e) {
  // Only what the user types, pastes or drops: textEdited is not sent for the program's own.
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
    const QString fehlt = Zeichenschutz::NichtSpeicherbar(text);
    if (fehlt.isEmpty()) return;
    const int cursor =
        static_cast<int>(Zeichenschutz::OhneNichtSpeicherbare(text.left(e->cursorPosition())).size());
    e->setText(Zeichenschutz::OhneNichtSpeicherbare(text));
    e->setCursorPosition(cursor);
    Melde(e, fehlt);
  });
}

template <class Edit>
void SchuetzeText(Edit* e) {
  // A change while the field has the focus is the user's; the program fills it unfocused.
  QObject::connect(e, &Edit::textChanged, e, [e] {
    if (!e->hasFocus()) return;
    const QString text = e->toPlainText();
    const QString fehlt = Zeichenschutz::NichtSpeicherbar(text);
    if (fehlt.isEmpty()) return;
    QTextCursor c = e->textCursor();
    QString vorne = text.left(c.position());
    const int position = static_cast<int>(Zeichenschutz::OhneNichtSpeicherbare(vorne).size());
    e->setPlainText(Zeichenschutz::OhneNichtSpeicherbare(text));
    c = e->textCursor();
    c.setPosition(position);
    e->setTextCursor(c);
    Melde(e, fehlt);
  });
}

// The program's own windows; the toolkit's file and print dialogs take names of files, which
// the document does not store.
bool ImEigenenFenster(const QObject* o) {
  for (const QObject* p = o; p; p = p->parent()) {
    if (qobject_cast<const ZaviDialog*>(p)) return true;
  }
  return false;
}

class ZeichenFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (e->type() != QEvent::Polish || ziel->property(kGeschuetzt).toBool() || !ImEigenenFenster(ziel))
      return false;
    if (auto* zeile = qobject_cast<QLineEdit*>(ziel)) {
      // A number field's own line takes no letters of any kind.
      if (qobject_cast<QAbstractSpinBox*>(zeile->parent())) return false;
      Schuetze(zeile);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(ziel)) {
      SchuetzeText(text);
    } else if (auto* text2 = qobject_cast<QTextEdit*>(ziel); text2 && !text2->isReadOnly()) {
      SchuetzeText(text2);
    } else {
      return false;
    }
    ziel->setProperty(kGeschuetzt, true);
    return false;
  }

  static constexpr const char* kGeschuetzt = "zaviZeichenschutz";
};

QPointer<ZeichenFilter> filter;

}  // namespace

namespace Zeichenschutz {

void Installiere(QApplication* app) {
  if (!app || filter) return;
  filter = new ZeichenFilter(app);
  app->installEventFilter(filter);
}

QString NichtSpeicherbar(const QString& text) {
  QString fehlt;
  for (const char32_t c : text.toUcs4()) {
    const QString zeichen = QString::fromUcs4(&c, 1);
    if (!Speicherbar(c) && !fehlt.contains(zeichen)) fehlt += zeichen;
  }
  return fehlt;
}

QString OhneNichtSpeicherbare(const QString& text) {
  QString rest;
  for (const char32_t c : text.toUcs4()) {
    if (Speicherbar(c)) rest += QString::fromUcs4(&c, 1);
  }
  return rest;
}

QString TextNichtUebernommen(const QString& zeichen) {
  const bool eines = zeichen.toUcs4().size() == 1;
  return QStringLiteral("%1 „%2“ %3 in der Projektdatei nicht gespeichert werden und %4 nicht übernommen.")
      .arg(eines ? QStringLiteral("Das Zeichen") : QStringLiteral("Die Zeichen"), zeichen,
           eines ? QStringLiteral("kann") : QStringLiteral("können"),
           eines ? QStringLiteral("wurde") : QStringLiteral("wurden"));
}

}  // namespace Zeichenschutz
