// The About box TAboutBox: the title on four beads, the version, and the maker's mail and home page.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace jadeink::view {
class BeadImages;
}  // namespace jadeink::view
namespace jadeink::widgets {
class SkinnedFrame;
}  // namespace jadeink::widgets

namespace jadeink::main {

// 314 x 195 around the game's frame; the controls stand at the positions of the box's layout,
// counted from the frame's top-left corner, each named after its place in the layout. Shown modally with
// exec(); the button, Enter and the title bar's close button all close it.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // What the two links show and do. Without a mail address the mail line is hidden.
  struct Links {
    QString MailAddress;
    std::function<void()> WriteMail;
    std::function<void()> OpenHomePage;
  };

  explicit TAboutBox(Links links, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBeads(const view::BeadImages& images);
  void BuildTexts();
  void BuildButton(const view::BeadImages& images);
  QLabel* MakeLinkLabel(const char* name, const QString& text, int y);

  void FormShow();
  void Label5MouseEnter(QLabel* label);
  void Label5MouseLeave(QLabel* label);
  void Label5Click();
  void Label6Click();

  Links links_;
  widgets::SkinnedFrame* suiForm1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* lVer = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QWidget* Bevel1 = nullptr;
  QPushButton* suiButton1 = nullptr;
};

}  // namespace jadeink::main
