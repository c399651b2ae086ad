#pragma once

#include <string>

namespace Platform {

class PreferenceStore;

// A random identifier kept in the preference store under a key of its own: 32 hexadecimal
// digits drawn on first use and read back at every later one. A stored text that is not such
// an identifier (none yet, forgotten, edited) is replaced by a new one. It names no hardware
// and is never logged.
namespace StoredIdentifier {

std::string Get(PreferenceStore& store, const std::string& key);
// The next Get under `key` draws a new identifier.
void Forget(PreferenceStore& store, const std::string& key);

} // namespace StoredIdentifier

} // namespace Platform
