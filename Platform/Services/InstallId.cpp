#include "Platform/Services/InstallId.h"

#include "Platform/Storage/PreferenceStore.h"

#include <random>

namespace Platform::InstallId {

namespace {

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
    for (int i = 0; i < 32; ++i) id += hex[digit(source)];
    return id;
}

} // namespace

std::string Get(PreferenceStore& store)
{
    std::string id = store.GetString(Key);
    if (LooksValid(id)) return id;
    // None yet, forgotten, or edited into something else: a new one.
    id = Draw();
    store.SetString(Key, id);
    return id;
}

void Forget(PreferenceStore& store) { store.SetString(Key, ""); }

} // namespace Platform::InstallId
