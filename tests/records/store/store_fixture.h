// Files and folders for the store tests, in a temporary folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "file_bytes.h"

namespace jadeink::records::testing {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.isValid()); }

  // A folder under the temporary one, created on first use, with a trailing '/'.
  QString Folder(const QString& name) {
    QDir().mkpath(temp_.filePath(name));
    return temp_.filePath(name) + '/';
  }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    jadeink::testing::WriteFileBytes(path, bytes);
  }

  static QByteArray ReadFile(const QString& path) { return jadeink::testing::ReadFileBytes(path); }

  QTemporaryDir temp_;
};

inline QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace jadeink::records::testing
