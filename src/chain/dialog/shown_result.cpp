// The chain result's own lines through the translation; the idioms themselves stay Chinese.
#include "chain/dialog/shown_result.h"

#include <QCoreApplication>

#include "chain/result_text.h"

namespace jadeink::chain::dialog {

QString ShownResult(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                    std::span<const RecordNumber> idioms) {
  const int count = static_cast<int>(idioms.size());
  // The %n form takes the count, so a translation can choose its plural form.
  return QCoreApplication::translate("ChainDialog", "总共%n个", nullptr, count) +
         QString::fromStdString(IdiomLinesUtf8(scripts, script, idioms, LineBreak::Lf));
}

QString ShownLongestResult(const dictionary::IdiomScripts& scripts, dictionary::Script script,
                           const LongestChain& chain) {
  // Proven() decides whether the verdict reads proven-longest or names chain.bound as the upper
  // limit.
  const QString verdict = chain.Proven()
                              ? QCoreApplication::translate("ChainDialog", "已证明最长")
                              : QCoreApplication::translate("ChainDialog", "上限 %1").arg(chain.bound);
  return ShownResult(scripts, script, chain.idioms) + '\n' + verdict;
}

}  // namespace jadeink::chain::dialog
