// The About box (TAboutBox in the layout): the title on four beads, the version, the maker's links.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "widgets/skinned_dialog.h"

class QLabel;
class QPushButton;

namespace jadeink::view {
class BeadImages;
}  // namespace jadeink::view

namespace jadeink::main {

// 314 x 195 around the game's frame; the controls stand at the positions of the box's layout,
// counted from the frame's top-left corner, each with its layout name as object name. Shown modally with
// exec(); the button, Enter and the title bar's close button all close it.
class AboutDialog : public widgets::SkinnedDialog {  // TAboutBox
  Q_OBJECT

 public:
  // What the two links show and do. Without a mail address the mail line is hidden.
  struct Links {
    QString MailAddress;
    std::function<void()> WriteMail;
    std::function<void()> OpenHomePage;
  };

  explicit AboutDialog(Links links, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBeads(const view::BeadImages& images);
  void BuildTexts();
  void BuildButton(const view::BeadImages& images);
  QLabel* MakeLinkLabel(const char* name, const QString& text, int y);

  void ShowVersion();
  void EmphasiseLink(QLabel* label);  // Label5MouseEnter, shared by both links
  void PlainLink(QLabel* label);      // Label5MouseLeave, shared by both links

  Links links_;
  QLabel* boardCorner = nullptr;             // Image1
  std::array<QLabel*, 4> titleBeads{};       // Image2 to Image5
  std::array<QLabel*, 4> titleCharacters{};  // Label1 to Label4
  QLabel* lVer = nullptr;
  QLabel* mailLink = nullptr;          // Label5
  QLabel* homePageLink = nullptr;      // Label6
  QWidget* buttonBevel = nullptr;      // Bevel1
  QPushButton* closeButton = nullptr;  // suiButton1
};

}  // namespace jadeink::main
