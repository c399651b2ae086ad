#pragma once

#include <string>

namespace Platform {

class PreferenceStore;

// The identifier of this installation: 32 random hexadecimal digits made on first use and
// kept in the preference store under "installId". It stands in for a device identifier: it
// names no hardware, is never logged, and forgetting it (account deletion does) makes the
// next use draw a new one.
namespace InstallId {

inline constexpr const char* Key = "installId";

std::string Get(PreferenceStore& store);
void Forget(PreferenceStore& store);

} // namespace InstallId

} // namespace Platform
