#include "platform/gui/Zeichenschutz.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <algorithm>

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
// from it halfway. When the box has gone, the field has the focus again: the user goes on
// typing where he was, whichever window the box gave the activation back to.
void Melde(QWidget* feld, const QString& zeichen) {
  QPointer<QWidget> wo(feld);
  QMetaObject::invokeMethod(
      qApp,
      [wo, zeichen] {
        ZeigeMeldung(wo, Zeichenschutz::TextNichtUebernommen(zeichen), Knoepfe::Ok, Symbol::Warnung);
        if (!wo || !wo->isVisible() || !wo->isEnabled()) return;
        wo->window()->activateWindow();
        wo->setFocus(Qt::OtherFocusReason);
      },
      Qt::QueuedConnection);
}

// The text as it is to stay in the field, and the position in it that the cursor at position
// cursor of text comes to.
struct Bereinigt {
  QString text;
  int cursor = 0;
};
Bereinigt Bereinige(const QString& text, int cursor) {
  return {Zeichenschutz::OhneNichtSpeicherbare(text),
          static_cast<int>(Zeichenschutz::OhneNichtSpeicherbare(text.left(cursor)).size())};
}

void Schuetze(QLineEdit* e) {
  // Only what the user types, pastes or drops: textEdited is not sent for the program's own.
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
    const Bereinigt b = Bereinige(text, e->cursorPosition());
    if (b.text == text) return;
    e->setText(b.text);
    e->setCursorPosition(std::min(b.cursor, static_cast<int>(b.text.size())));
    if (const QString fehlt = Zeichenschutz::NichtSpeicherbar(text); !fehlt.isEmpty()) Melde(e, fehlt);
  });
}

template <class Edit>
void SchuetzeText(Edit* e) {
  // A change while the field has the focus is the user's; the program fills it unfocused.
  QObject::connect(e, &Edit::textChanged, e, [e] {
    if (!e->hasFocus()) return;
    const QString text = e->toPlainText();
    QTextCursor c = e->textCursor();
    const Bereinigt b = Bereinige(text, c.position());
    if (b.text == text) return;
    e->setPlainText(b.text);
    c = e->textCursor();
    c.setPosition(std::min(b.cursor, static_cast<int>(b.text.size())));
    e->setTextCursor(c);
    if (const QString fehlt = Zeichenschutz::NichtSpeicherbar(text); !fehlt.isEmpty()) Melde(e, fehlt);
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

// The guard is a child of the application it watches, found again by its name.
constexpr const char* kFiltername = "zaviZeichenfilter";

}  // namespace

namespace Zeichenschutz {

void Installiere(QApplication* app) {
  if (!app || app->findChild<QObject*>(QLatin1String(kFiltername), Qt::FindDirectChildrenOnly)) return;
  auto* filter = new ZeichenFilter(app);
  filter->setObjectName(QLatin1String(kFiltername));
  app->installEventFilter(filter);
}

QString NichtSpeicherbar(const QString& text) {
  QString fehlt;
  for (const char32_t c : Zusammengesetzt(text).toUcs4()) {
    const QString zeichen = QString::fromUcs4(&c, 1);
    if (!Speicherbar(c) && !fehlt.contains(zeichen)) fehlt += zeichen;
  }
  return fehlt;
}

QString OhneNichtSpeicherbare(const QString& text) {
  QString rest;
  for (const char32_t c : Zusammengesetzt(text).toUcs4()) {
    if (Speicherbar(c)) rest += QString::fromUcs4(&c, 1);
  }
  return rest;
}

QString Zusammengesetzt(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

bool Unlesbar(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned: return true;
    default: return false;
  }
}

bool Darstellbar(char32_t zeichen, const QFont& schrift) { return QFontMetrics(schrift).inFontUcs4(zeichen); }

QString TextNichtUebernommen(const QString& zeichen, const std::function<bool(char32_t)>& darstellbar) {
  const QList<uint> alle = zeichen.toUcs4();
  const bool eines = alle.size() == 1;
  // What can be read stands in quotes; an invisible or combining character, which quotes
  // would show as nothing or on top of the quote, by its code; one the font has no sign for
  // in quotes and by its code, since the quotes show a box that any such character gives.
  const auto code = [](uint c) { return QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper(); };
  QString lesbar;
  QStringList teile;
  for (const uint c : alle) {
    const char32_t z = c;
    if (Unlesbar(c)) {
      teile += code(c);
    } else if (darstellbar && !darstellbar(z)) {
      teile += QStringLiteral("„%1“ (%2)").arg(QString::fromUcs4(&z, 1), code(c));
    } else {
      lesbar += QString::fromUcs4(&z, 1);
    }
  }
  if (!lesbar.isEmpty()) teile.prepend(QStringLiteral("„%1“").arg(lesbar));
  QString genannt = teile.value(0);
  for (qsizetype i = 1; i < teile.size(); ++i)
    genannt += (i + 1 == teile.size() ? QStringLiteral(" und ") : QStringLiteral(", ")) + teile[i];
  return QStringLiteral("%1 %2 %3 in der Projektdatei nicht gespeichert werden und %4 nicht übernommen.")
      .arg(eines ? QStringLiteral("Das Zeichen") : QStringLiteral("Die Zeichen"), genannt,
           eines ? QStringLiteral("kann") : QStringLiteral("können"),
           eines ? QStringLiteral("wurde") : QStringLiteral("wurden"));
}

QString TextNichtUebernommen(const QString& zeichen) {
  const QFont schrift = QApplication::font("QMessageBox");
  return TextNichtUebernommen(zeichen, [&schrift](char32_t c) { return Darstellbar(c, schrift); });
}

}  // namespace Zeichenschutz
