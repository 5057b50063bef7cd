// Whether a folder belongs to the distribution's own tree, which only the package manager writes.
#pragma once

#include <QString>

namespace jadeink::storage {

// True for folders under /usr, except /usr/local: a packaged game lives there, and a file it
// wrote there (even as root, who may) would outlive the package and be nobody's to remove.
bool IsDistributionFolder(const QString& folder);

}  // namespace jadeink::storage
