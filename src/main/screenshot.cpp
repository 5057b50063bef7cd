// The screenshot command: option checks, an off-screen window, the saved picture.
#include "main/screenshot.h"

#include <CLI/CLI.hpp>
#include <QPixmap>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "cli/option_checks.h"
#include "main/file_name_check.h"
#include "main/guarded_application.h"
#include "main/startup.h"
#include "main/terminal_report.h"
#include "texts/translate.h"
#include "view/turn_playback.h"

namespace jadeink::main {
namespace {

using texts::Translate;

constexpr long long LargestScale = 4;

struct ScreenshotRequest {
  std::string file;
  std::optional<std::uint64_t> seed;
  std::optional<long long> scale;
};

// Starts the window off screen, deals a game and saves the whole window, frame included.
int RunScreenshot(int& argc, char** argv, const ScreenshotRequest& request, std::ostream& err) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt reads the factor once, as the application starts: the window and everything drawn in it
  // then have that many device pixels per pixel of the layout.
  if (request.scale) qputenv("QT_SCALE_FACTOR", QByteArray::number(*request.scale));
  // Errors go to the terminal: nobody is there to close a message box.
  GuardedApplication application(argc, argv,
                                 [&err](const QString& message) { ReportToTerminal(err, message); });
  SetUpApplication();
  try {
    MainWindow::Options quiet;
    quiet.FirstGameSeed = request.seed;
    quiet.Audio = false;
    quiet.KeepRecords = false;
    MainWindow window(std::move(quiet));
    window.show();
    // The deal's beads appear on the window's clock: the picture waits until they stand.
    while (!window.Running() || window.Playback().Playing())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!window.grab().save(QString::fromStdString(request.file), "PNG")) {
      ReportToTerminal(err, texts::Filled(Translate("ScreenshotCommand", "cannot write %1"), {request.file}));
      return 1;
    }
  } catch (const std::exception& error) {
    ReportToTerminal(err, QString::fromUtf8(error.what()));
    return 1;
  }
  return 0;
}

}  // namespace

cli::CommandRunner DeclareScreenshot(CLI::App& app) {
  auto request = std::make_shared<ScreenshotRequest>();
  app.add_option("--screenshot", request->file, Translate("ScreenshotCommand", "the PNG file to write"))
      ->required()
      ->type_name("FILE")
      ->check(FileNameCheck(Translate("ScreenshotCommand", "needs the name of the PNG file to write")));
  app.add_option_function<long long>(
         "--seed", [request](const long long& seed) { request->seed = static_cast<std::uint64_t>(seed); },
         Translate("ScreenshotCommand", "the seed of the dealt game"))
      ->type_name("S")
      ->transform(cli::WholeNumber(0, std::numeric_limits<long long>::max()));
  app.add_option_function<long long>(
         "--scale", [request](const long long& scale) { request->scale = scale; },
         Translate("ScreenshotCommand", "device pixels per pixel of the layout"))
      ->type_name("N")
      ->transform(cli::WholeNumber(1, LargestScale));
  return [request](cli::CommandContext& context) {
    return RunScreenshot(context.argc, context.argv, *request, context.err);
  };
}

}  // namespace jadeink::main
