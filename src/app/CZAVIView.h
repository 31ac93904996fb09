#pragma once

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <memory>
#include <vector>

// The start view: the document's view in the main area whenever no result view is open. It
// shows one of three HTML pages of the program (blank, start page with the recent projects,
// renovation menu) and never follows a link itself: links of the scheme "zavi:///" become
// commands and messages for the main window or open a document.
class CZAVIApp;
class Linkstatus;
class QMainWindow;

class CZAVIView : public QTextBrowser {
  Q_OBJECT
 public:
  // The pages by resource number.
  static constexpr int kLeereSeite = 306;
  static constexpr int kStartseite = 303;
  static constexpr int kSanierungsseite = 305;
  // A document path decoded from a link must fit into this many characters, the terminator
  // included.
  static constexpr int kMaxPfad = 260;
  static constexpr int kMruSlots = 10;

  // app runs the page's commands, opens its documents and keeps the recent projects; rahmen
  // gets its messages and shows the link under the mouse in its status bar. Either may be
  // null: its links then do nothing.
  explicit CZAVIView(CZAVIApp* app = nullptr, QMainWindow* rahmen = nullptr, QWidget* parent = nullptr);
  ~CZAVIView() override;

  void SetMode(int modus) { Modus = modus; }
  int GetMode() const { return Modus; }

  // Loads the page of the resource number; false (the page unchanged) for an unknown number.
  bool LoadFromResource(int resourceId);
  // The page of a mode: 0 blank, 1 start page, 2 renovation menu.
  static int ResourceOfMode(int modus);
  // The resource number of the page shown, 0 before the first page.
  int GetResource() const { return resource_; }

  // Handlers of the page, called by the browser (and by tests).
  // Before any navigation; true when the navigation is cancelled (every "zavi:///" link).
  bool OnBeforeNavigate2(const QString& url);
  // The text the page wants in the status bar (a link under the mouse, empty when none).
  void OnStatusTextChange(const QString& text);
  // True when no menu is to be shown for a right click on that link (empty: no link).
  bool OnShowContextMenu(const QString& link) const;
  // After a page has loaded: the start page gets its recent projects, the page the focus.
  void OnDownloadComplete();

  // The list items of the recent projects, one per slot, in slot order.
  static QString MruListe(const QStringList& pfade);
  static QString MruEintrag(int slot, const QString& pfad);
  // The tool tip of a recent project: the path with the home folder shortened to "~".
  static QString Anzeigename(const QString& pfad);
  // Decodes the percent escapes of a link rest; false when the result does not fit kMaxPfad.
  static bool DecodiereUrl(const QString& rest, QString* out);

  // The links of the page: access key (upper case, may be empty) and address.
  struct Link {
    QString zugriffstaste;
    QString adresse;
  };
  const std::vector<Link>& Links() const { return links_; }

  int Modus = 1;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  // The link whose access key the key press is, or null.
  const Link* LinkDerTaste(const QKeyEvent* e) const;
  void PosteBefehl(int id);
  void ZeigeSeite(const QString& html);

  CZAVIApp* app_;
  QMainWindow* rahmen_;
  QString quelle_;  // the page as loaded from the resource
  std::unique_ptr<Linkstatus> linkstatus_;
  int resource_ = 0;
  std::vector<Link> links_;
};
