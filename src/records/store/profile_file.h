// The user's profile: the options as texts in an INI file of the user's configuration folder.
#pragma once

#include <QString>
#include <ostream>

#include "records/preferences.h"

namespace jadeink::records::store {

// <configuration folder>/JadeInkBoard/jadeink.ini
QString DefaultProfilePath();

// The options by the rules of records/profile_text.h, which saving follows too. Absent or
// unreadable file, absent section or key: the default text "1", as the option rules say.
Preferences LoadProfile(const QString& path);
// Sets the option keys in the profile's text, keeping the rest of it, and replaces the file
// atomically. A stale lock beside it costs at most about a second. A profile that cannot be read
// or written is reported on `errors` and left as it was; false then.
bool SaveProfile(const QString& path, const Preferences& preferences, std::ostream& errors);

}  // namespace jadeink::records::store
