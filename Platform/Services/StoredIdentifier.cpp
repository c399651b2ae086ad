/*
 * Get returns the stored text if it has the right shape, and otherwise draws a new identifier,
 * stores it and returns it.
 */
#include "Platform/Services/StoredIdentifier.h"

#include "Platform/Storage/PreferenceStore.h"

#include <random>

namespace Platform::StoredIdentifier {

namespace {

// Upper-case digits fail too, since Draw writes lower-case ones.
bool LooksValid(const std::string& id)
{
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string Draw()
{
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    // Each digit carries 4 bits, so 32 of them give 128.
    for (int i = 0; i < 32; ++i) id += hex[digit(source)];
    return id;
}

} // namespace

std::string Get(PreferenceStore& store, const std::string& key)
{
    std::string id = store.GetString(key);
    if (LooksValid(id)) return id;
    id = Draw();
    store.SetString(key, id);
    return id;
}

void Forget(PreferenceStore& store, const std::string& key) { store.SetString(key, ""); }

} // namespace Platform::StoredIdentifier
