// The environment of a program a test starts: the user's folders inside the test's own temporary
// folder, the offscreen platform, and English messages.
#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace jadeink::main::testing {

// $XDG_DATA_HOME is `temp`/share, $XDG_CONFIG_HOME `temp`/config, and $XDG_RUNTIME_DIR `temp`/run, so
// that the game started is the only one of its runtime folder.
inline QProcessEnvironment UserFolders(const QTemporaryDir& temp) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_DATA_HOME", temp.filePath("share"));
  environment.insert("XDG_CONFIG_HOME", temp.filePath("config"));
  environment.insert("XDG_RUNTIME_DIR", temp.filePath("run"));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LANGUAGE", "en");  // the language of the messages checked
  return environment;
}

}  // namespace jadeink::main::testing
