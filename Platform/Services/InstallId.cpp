/*
 * Binds StoredIdentifier to one key, so Get and Forget act on the same stored entry.
 */
#include "Platform/Services/InstallId.h"

#include "Platform/Services/StoredIdentifier.h"

namespace Platform::InstallId {

std::string Get(PreferenceStore& store) { return StoredIdentifier::Get(store, Key); }

void Forget(PreferenceStore& store) { StoredIdentifier::Forget(store, Key); }

} // namespace Platform::InstallId
