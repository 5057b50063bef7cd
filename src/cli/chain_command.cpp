// --chain: the chain dialog's searches and result text, from the command line; --chain-survey.
#include "cli/chain_command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/builtin_table.h"
#include "chain/chain_request.h"
#include "chain/chain_search.h"
#include "chain/edit_text.h"
#include "chain/longest_chain.h"
#include "chain/longest_survey.h"
#include "chain/millisecond_clock.h"
#include "chain/result_text.h"
#include "cli/option_checks.h"
#include "dictionary/gbk.h"
#include "texts/translate.h"

namespace jadeink::cli {
namespace {

using texts::Translate;

constexpr long long MostSeconds = 86400;
constexpr long long MostIdioms = 9999;

struct ChainOptions {
  std::string start;
  long long seconds = 10;
  long long maxCount = MostIdioms;
  bool longest = false;
};

// The code point of a text that is one UTF-8 character of three bytes; nothing otherwise.
std::optional<char32_t> ThreeByteCharacter(std::string_view utf8) {
  if (utf8.size() != 3) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  if ((byte(0) & 0xF0) != 0xE0 || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80) return std::nullopt;
  return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
}

// A CJK ideograph that GBK encodes: every character an idiom of the table can begin with.
bool IsChineseCharacter(std::string_view utf8) {
  const std::optional<char32_t> code = ThreeByteCharacter(utf8);
  if (!code) return false;
  const bool ideograph = (*code >= 0x4E00 && *code <= 0x9FFF) || (*code >= 0x3400 && *code <= 0x4DBF) ||
                         (*code >= 0xF900 && *code <= 0xFAFF);
  return ideograph && dictionary::Utf8ToGbk(utf8).has_value();
}

// Trims bytes up to 32 from both ends, as the dialog trims its edit, and accepts what is left
// only when it is one Chinese character.
CLI::Validator OneChineseCharacter() {
  return CLI::Validator(
      [](std::string& text) {
        std::string_view trimmed(text);
        while (!trimmed.empty() && static_cast<unsigned char>(trimmed.front()) <= 32)
          trimmed.remove_prefix(1);
        while (!trimmed.empty() && static_cast<unsigned char>(trimmed.back()) <= 32) trimmed.remove_suffix(1);
        if (!IsChineseCharacter(trimmed))
          return texts::Filled(Translate("ChainCommand", "needs one Chinese character, not '%1'"), {text});
        text = std::string(trimmed);
        return std::string();
      },
      Translate("ChainCommand", "one Chinese character"));
}

int RunChain(const ChainOptions& options, dictionary::Script script, std::ostream& out, std::ostream& err) {
  const std::optional<dictionary::IdiomTable> table = assets::LoadBuiltinTable(err);
  if (!table) return ExitTableError;
  const std::optional<dictionary::IdiomScripts> scripts = assets::LoadBuiltinScripts(*table, err);
  if (!scripts) return ExitTableError;
  // The start may be typed as either region writes it; the chain is searched in the table's own.
  const std::string gbkStart =
      *dictionary::Utf8ToGbk(dictionary::ChainStartCharacter(*scripts, options.start));
  if (options.longest) {
    const chain::LongestChain longest = chain::FindLongestChain(*table, chain::StartCharacter(gbkStart));
    out << chain::LongestResultTextUtf8(*scripts, script, longest, chain::LineBreak::Lf) << '\n';
    return 0;
  }
  chain::SteadyMillisecondClock clock;
  chain::ChainSearch search(*table, clock);
  // The dialog's own request, with checked values in place of its edits' texts.
  const chain::ChainEdits edits{gbkStart, std::to_string(options.seconds), std::to_string(options.maxCount)};
  const chain::ChainOutcome outcome = chain::RunChainRequest(search, *table, edits);
  out << chain::ResultTextUtf8(*scripts, script, outcome.idioms, chain::LineBreak::Lf) << '\n';
  return 0;
}

}  // namespace

CommandRunner DeclareChain(CLI::App& app) {
  auto options = std::make_shared<ChainOptions>();
  app.add_option("--chain", options->start, Translate("ChainCommand", "the character the chain starts with"))
      ->required()
      ->type_name("START")
      ->transform(OneChineseCharacter());
  CLI::Option* seconds =
      app.add_option("--seconds", options->seconds, Translate("ChainCommand", "how long the search may run"))
          ->type_name("S")
          ->transform(WholeNumber(0, MostSeconds));
  CLI::Option* maxCount = app.add_option("--max", options->maxCount,
                                         Translate("ChainCommand", "the most idioms the chain may hold"))
                              ->type_name("N")
                              ->transform(WholeNumber(1, MostIdioms));
  // The longest chain takes neither a time nor a count: it is found whole, in under a second.
  app.add_flag("--longest", options->longest,
               Translate("ChainCommand", "the longest chain there is, and whether it is proven"))
      ->excludes(seconds)
      ->excludes(maxCount);
  return [options](CommandContext& context) {
    return RunChain(*options, context.script, context.out, context.err);
  };
}

CommandRunner DeclareChainSurvey(CLI::App& app) {
  app.add_flag("--chain-survey")->required();
  return [](CommandContext& context) {
    const std::optional<dictionary::IdiomTable> table = assets::LoadBuiltinTable(context.err);
    if (!table) return ExitTableError;
    const chain::SurveyFigures figures = chain::SurveyLongestChains(*table);
    const std::string worstStart{static_cast<char>(figures.worstStart & 0xFF),
                                 static_cast<char>(figures.worstStart >> 8)};
    context.out << "starts: " << figures.starts << '\n'
                << "proven longest: " << figures.proven << " (" << 100.0 * figures.proven / figures.starts
                << " %)\n"
                << "median: " << figures.medianSeconds << " s\n"
                << "worst: " << figures.worstSeconds << " s, from "
                << dictionary::GbkToUtf8(worstStart).value_or("?") << '\n'
                << "total: " << figures.totalSeconds << " s (processor " << figures.totalCpuSeconds
                << " s)\n";
    return 0;
  };
}

}  // namespace jadeink::cli
