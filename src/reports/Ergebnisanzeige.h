#pragma once

#include <QObject>
#include <memory>
#include <string>

class QTextBrowser;
class QTextDocument;
class QWidget;

// Shows a result page in its browser: in the style sheet's own sizes where the view is wide
// enough for the page, else in its narrow form (ErgebnisSeite::SchmalerStil), so that on a
// small screen no column lies beyond the view's edge. A change of the view's width decides
// again; the page is set anew only when the form changes, so the view keeps its place.
class Ergebnisanzeige : public QObject {
 public:
  explicit Ergebnisanzeige(QTextBrowser* browser);

  // Shows the page with this body.
  void Zeige(std::string body);
  // Whether the page shows in its narrow form.
  bool Schmal() const { return schmal_; }
  // The page in the style sheet's own sizes, for the printer: the paper is not the view.
  std::unique_ptr<QTextDocument> Druckfassung() const;

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  // Whether the page in its own sizes is wider than the view.
  bool ZuBreit() const;
  void Setze();

  QTextBrowser* browser_;
  QWidget* viewport_;
  std::string body_;
  bool schmal_ = false;
  bool setzt_ = false;             // while the page is being set
  bool groesseGeaendert_ = false;  // the viewport was resized meanwhile
};
