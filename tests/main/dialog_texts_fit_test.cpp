// Every text of every dialog fits its control, in each language the game carries, at the display
// scale of the run (1, and 2 in the run that CMake gives QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>
#include <vector>

#include "chain/dialog/chain_dialog.h"
#include "language/translations.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/dialog/review_dialog.h"
#include "notebook/statistics/statistics_dialog.h"
#include "notebook/store/notebook_database.h"
#include "notebook/store/notebook_opening.h"
#include "program_fixture.h"
#include "review/fsrs.h"
#include "review/local_day.h"

namespace jadeink::main {
namespace {

using testing::DialogPlayer;
using testing::MenuItem;
using testing::ShowRunning;
using testing::TestProgram;

struct Language {
  const char* name;
  QStringList desktop;
  const char* translation;  // what InstallTranslations chooses; empty for the game's own Chinese
};

const Language Languages[] = {
    {"zh_CN", {"zh-CN"}, ""},
    {"en", {"en-US", "en"}, "en"},
    {"zh_TW", {"zh-TW"}, "zh_TW"},
    {"zh_HK", {"zh-HK"}, "zh_HK"},
};

// The room a control gives its text, and the size the text takes in the control's font.
struct Fit {
  QSize needed;
  QRect room;
};

int TextFlags(const QString& text, bool mnemonic) {
  return (mnemonic ? Qt::TextShowMnemonic : 0) | (text.contains('\n') ? 0 : Qt::TextSingleLine);
}

// A word-wrapped label breaks its text at the label's width, so its lines must fit its height.
Fit LabelFit(const QLabel& label) {
  const int margin = label.margin();
  const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  const QFontMetrics metrics(label.font());
  const int flags = TextFlags(label.text(), label.buddy() != nullptr);
  if (!label.wordWrap()) return {metrics.size(flags, label.text()), room};
  const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                             flags | Qt::TextWordWrap, label.text());
  return {wrapped.size(), room};
}

// The style's own margins, borders and padding (the dialogs' style sheet included) are left out of
// a button's contents, those of the thicker edge it wears with the keyboard's focus too, which
// any button may take; an icon stands before the text.
Fit ButtonFit(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.state |= QStyle::State_HasFocus;
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  QSize needed = QFontMetrics(button.font()).size(TextFlags(button.text(), true), button.text());
  if (contents == QStyle::SE_PushButtonContents && !button.icon().isNull())
    needed.rwidth() += button.iconSize().width();
  return {needed, button.style()->subElementRect(contents, &option, &button)};
}

// The title stands where the style puts it, and must end inside the box's frame.
Fit GroupTitleFit(const QGroupBox& group) {
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect label =
      group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
  const QSize needed =
      QFontMetrics(group.font()).size(Qt::TextShowMnemonic | Qt::TextSingleLine, group.title());
  return {needed, QRect(label.left(), label.top(), group.width() - 2 * label.left(), label.height())};
}

// Walks one dialog as it stands and reports every text on show that its control cuts.
class TextWalk {
 public:
  TextWalk(const char* language, qreal scale) : language_(language), scale_(scale) {}

  void Check(const QWidget& dialog, const QString& where) const {
    for (const auto* label : dialog.findChildren<QLabel*>())
      if (Shown(dialog, *label) && !label->text().isEmpty())
        Expect(where, *label, label->text(), LabelFit(*label));
    for (const auto* button : dialog.findChildren<QAbstractButton*>())
      if (Shown(dialog, *button) && !button->text().isEmpty())
        Expect(where, *button, button->text(), ButtonFit(*button));
    for (const auto* group : dialog.findChildren<QGroupBox*>())
      if (Shown(dialog, *group) && !group->title().isEmpty())
        Expect(where, *group, group->title(), GroupTitleFit(*group));
  }

 private:
  static bool Shown(const QWidget& dialog, const QWidget& control) { return control.isVisibleTo(&dialog); }

  // Width always; height where the text has several lines, as one line may stand in a row a
  // little lower than the font's line spacing without losing anything.
  void Expect(const QString& where, const QWidget& control, const QString& text, const Fit& fit) const {
    const bool lines = text.contains('\n') || (qobject_cast<const QLabel*>(&control) &&
                                               static_cast<const QLabel&>(control).wordWrap());
    const bool fits =
        fit.needed.width() <= fit.room.width() && (!lines || fit.needed.height() <= fit.room.height());
    EXPECT_TRUE(fits) << where.toStdString() << ", " << control.metaObject()->className() << ' '
                      << control.objectName().toStdString() << " \"" << text.toStdString() << "\": needs "
                      << fit.needed.width() << 'x' << fit.needed.height() << " px, has " << fit.room.width()
                      << 'x' << fit.room.height() << "; language " << language_ << ", scale " << scale_;
  }

  const char* language_;
  qreal scale_;
};

const std::int64_t FirstCleared = QDateTime(QDate(2026, 12, 13), QTime(9, 30)).toMSecsSinceEpoch();

// A notebook in `folder` whose one idiom, graded 容易 whenever due, has reached the longest interval;
// returns when it is next due.
std::int64_t NotebookAtLongestInterval(const QString& folder) {
  auto opened = notebook::store::NotebookDatabase::Open(notebook::store::NotebookPath(folder),
                                                        notebook::store::Access::Play, FirstCleared);
  auto& database = *std::get<std::unique_ptr<notebook::store::NotebookDatabase>>(opened);
  const notebook::ClearedIdiom idiom{"画龙点睛", "huà lóng diǎn jīng", "比喻关键处点明要旨。", 3};
  EXPECT_EQ(database.Record(idiom, FirstCleared), std::nullopt);
  std::int64_t due = FirstCleared;
  for (int interval = 0; interval < review::MaximumInterval;) {
    const auto written =
        std::get<review::WrittenGrade>(database.Grade(idiom.Idiom, review::Grade::Easy, due));
    interval = written.After.ScheduledDays;
    due = written.After.Card.Due;
  }
  return due;
}

// The largest figures a player reaches: ten years of daily reviews over the whole table.
notebook::StudyFigures LongestFigures(std::int64_t today) {
  notebook::StudyFigures figures(today);
  figures.Met = figures.Reviewed = figures.Mature = 12000;
  for (int day = 0; day < 3650; ++day) figures.Days.push_back({today - day, 999});
  for (notebook::GradeCounts& counts : figures.RecentGrades) counts.ByGrade = {999, 999, 999, 999};
  figures.Forecast.fill(12000);
  for (notebook::RetentionCount& count : figures.Retention) count = {999, 999};
  return figures;
}

std::vector<notebook::NotebookEntry> WholeTable(const notebook::NotebookEntry& entry) {
  return std::vector<notebook::NotebookEntry>(12000, entry);
}

// A desktop in one language for one pass: LANGUAGE, which the idioms' script and the faces' glyph
// shapes follow, and the translations installed; both as they were after it.
class SpokenLanguage {
 public:
  SpokenLanguage(const char* name, const QStringList& desktop) : previous_(qgetenv("LANGUAGE")) {
    testing::EnsureApplication();
    qputenv("LANGUAGE", name);
    chosen = language::InstallTranslations(*QCoreApplication::instance(), desktop);
  }
  ~SpokenLanguage() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    if (previous_.isNull()) {
      qunsetenv("LANGUAGE");
    } else {
      qputenv("LANGUAGE", previous_);
    }
  }
  SpokenLanguage(const SpokenLanguage&) = delete;
  SpokenLanguage& operator=(const SpokenLanguage&) = delete;

  QString chosen;

 private:
  QByteArray previous_;
};

// Each dialog the menu opens, in each state that shows other texts, with the longest realistic
// figures: a full table, the longest review interval, a search in progress.
TEST(DialogTextsFit, EveryTextOfEveryDialogFitsInEveryLanguage) {
  for (const Language& language : Languages) {
    SCOPED_TRACE(language.name);
    const SpokenLanguage spoken(language.name, language.desktop);
    ASSERT_EQ(spoken.chosen, QString(language.translation));
    QTemporaryDir notebookFolder;
    const std::int64_t reviewTime = NotebookAtLongestInterval(notebookFolder.path());
    MainWindow::Options options = TestProgram::Quiet();
    options.NotebookFolder = notebookFolder.path();
    options.NotebookClock = [reviewTime] { return reviewTime; };
    TestProgram program(std::move(options));
    MainWindow& window = program.A();
    ShowRunning(window);
    const TextWalk walk(language.name, qGuiApp->devicePixelRatio());

    const struct {
      const char* dialog;
      std::function<void(MainWindow&)> open;
      std::function<void(QDialog&, const std::function<void(const char*)>&)> states;
    } dialogs[] = {
        {"英雄榜", [](MainWindow& w) { MenuItem(w, "H2")->trigger(); }, {}},
        {"name box",
         [](MainWindow& w) {
           testing::ResumeWithScore(w, 5000);
           MenuItem(w, "N1")->trigger();
         },
         {}},
        {"关于", [](MainWindow& w) { MenuItem(w, "N8")->trigger(); }, {}},
        {"成语接龙", [](MainWindow& w) { MenuItem(w, "N9")->trigger(); },
         [](QDialog& dialog, const std::function<void(const char*)>& check) {
           auto& box = static_cast<chain::dialog::ChainDialog&>(dialog);
           box.findChild<QLineEdit*>("eNB")->setText("1");
           box.findChild<QPushButton*>("BitBtn1")->click();
           check("timed search");
           box.FinishSearch();
           box.findChild<QCheckBox*>("longestBox")->setChecked(true);
           box.findChild<QPushButton*>("BitBtn1")->click();
           check("longest search");
           box.FinishSearch();
         }},
        {"成语本", [](MainWindow& w) { MenuItem(w, "notebookItem")->trigger(); },
         [&window](QDialog& dialog, const std::function<void(const char*)>& check) {
           auto& box = static_cast<notebook::dialog::NotebookDialog&>(dialog);
           box.SetEntries(WholeTable(window.Notebook()->Entries().front()));
           check("whole table");
         }},
        {"复习", [](MainWindow& w) { MenuItem(w, "reviewItem")->trigger(); },
         [](QDialog& dialog, const std::function<void(const char*)>& check) {
           auto& box = static_cast<notebook::dialog::ReviewDialog&>(dialog);
           box.Reveal();
           check("answer");
           box.GradeCurrent(review::Grade::Easy);
           check("nothing due");
         }},
        {"学习统计", [](MainWindow& w) { MenuItem(w, "statisticsItem")->trigger(); },
         [reviewTime](QDialog& dialog, const std::function<void(const char*)>& check) {
           auto& box = static_cast<notebook::statistics::StatisticsDialog&>(dialog);
           box.SetFigures(LongestFigures(review::LocalDay(reviewTime)));
           check("ten years of reviews");
           // SQLite's text, which can be any length, is cut on the line and whole in the tooltip.
           const QString reason = QString("database disk image is malformed ").repeated(6);
           box.SetFigures(reason);
           check("a long failure notice");
           EXPECT_TRUE(box.findChild<QLabel*>("totalsLabel")->toolTip().contains(reason));
         }},
    };
    for (const auto& test : dialogs) {
      const DialogPlayer<QDialog> player([&](QDialog& dialog) {
        const auto check = [&](const char* state) {
          walk.Check(dialog, QString("%1 (%2)").arg(QString::fromUtf8(test.dialog), state));
        };
        check("opened");
        if (test.states) test.states(dialog, check);
      });
      test.open(window);
      EXPECT_EQ(player.shown, 1) << test.dialog;
    }
  }
}

}  // namespace
}  // namespace jadeink::main
