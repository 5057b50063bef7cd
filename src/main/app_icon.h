// The application icon, drawn by our own code: a red bead carrying the character 翰.
#pragma once

#include <QIcon>

namespace jadeink::main {

QIcon ApplicationIcon();

}  // namespace jadeink::main
