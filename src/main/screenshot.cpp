// The screenshot command: option checks, an off-screen window, the saved picture.
#include "main/screenshot.h"

#include <QPixmap>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "cli/command_line.h"
#include "main/guarded_application.h"
#include "main/startup.h"
#include "main/window_commands.h"

namespace jadeink::main {
namespace {

constexpr std::string_view SeedOption = "--seed";
constexpr std::string_view ScaleOption = "--scale";
constexpr long long LargestScale = 4;

struct ScreenshotRequest {
  std::string file;
  std::optional<std::uint64_t> seed;
  std::optional<long long> scale;
};

// A whole factor from 1 to 4; nothing when the option is absent, false when it is wrong.
bool ReadScale(const cli::Arguments& arguments, ScreenshotRequest& request, std::ostream& err) {
  if (!arguments.Has(ScaleOption)) return true;
  const std::optional<std::string> text = arguments.Value(ScaleOption);
  request.scale = text ? cli::ParseNumber(*text, 1, LargestScale) : std::nullopt;
  if (!request.scale) err << "jadeink: --scale needs a whole number from 1 to " << LargestScale << '\n';
  return request.scale.has_value();
}

std::optional<ScreenshotRequest> ReadRequest(const cli::Arguments& arguments, std::ostream& err) {
  const std::vector<std::string> unknown = arguments.Unknown({}, {ScreenshotOption, SeedOption, ScaleOption});
  if (!unknown.empty()) {
    err << "jadeink: unknown argument '" << unknown.front() << "' for --screenshot\n";
    return std::nullopt;
  }
  ScreenshotRequest request;
  const std::optional<std::string> file = arguments.Value(ScreenshotOption);
  if (!file || file->empty() || file->starts_with("--")) {
    err << "jadeink: --screenshot needs the name of the PNG file to write\n";
    return std::nullopt;
  }
  request.file = *file;
  if (arguments.Has(SeedOption)) {
    const std::optional<std::string> text = arguments.Value(SeedOption);
    const auto seed = text ? cli::ParseNumber(*text, 0, std::numeric_limits<long long>::max()) : std::nullopt;
    if (!seed) {
      err << "jadeink: --seed needs a whole number from 0 to " << std::numeric_limits<long long>::max()
          << '\n';
      return std::nullopt;
    }
    request.seed = static_cast<std::uint64_t>(*seed);
  }
  if (!ReadScale(arguments, request, err)) return std::nullopt;
  return request;
}

// Errors go to the terminal: nobody is there to close a message box.
void ReportToTerminal(std::ostream& err, const QString& message) {
  err << "jadeink: " << message.toStdString() << '\n';
}

}  // namespace

int RunScreenshot(int& argc, char** argv, const cli::Arguments& arguments, std::ostream& err) {
  const std::optional<ScreenshotRequest> request = ReadRequest(arguments, err);
  if (!request) {
    PrintUsage(err);
    return cli::ExitUsage;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt reads the factor once, as the application starts: the window and everything drawn in it
  // then have that many device pixels per pixel of the layout.
  if (request->scale) qputenv("QT_SCALE_FACTOR", QByteArray::number(*request->scale));
  GuardedApplication application(argc, argv,
                                 [&err](const QString& message) { ReportToTerminal(err, message); });
  SetUpApplication();
  try {
    TA::Options quiet;
    quiet.FirstGameSeed = request->seed;
    quiet.Audio = false;
    quiet.KeepRecords = false;
    ProgramWindows windows = CreateWindows(std::move(quiet));
    windows.A->show();
    QApplication::processEvents();
    if (!windows.A->grab().save(QString::fromStdString(request->file), "PNG")) {
      err << "jadeink: cannot write " << request->file << '\n';
      return 1;
    }
  } catch (const std::exception& error) {
    ReportToTerminal(err, QString::fromUtf8(error.what()));
    return 1;
  }
  return 0;
}

}  // namespace jadeink::main
