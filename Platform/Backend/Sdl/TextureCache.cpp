/*
 * Stores renderings by key and stamps them with the current frame on both lookup and storing,
 * which is the age that eviction judges by.
 */
#include "Platform/Backend/Sdl/TextureCache.h"

namespace Platform::Sdl {

CachedTexture* TextureCache::Find(std::string_view key)
{
    auto it = entries.find(key);
    if (it == entries.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
}

CachedTexture& TextureCache::Keep(std::string key, CachedTexture entry)
{
    if (entries.size() >= SoftLimit) ForgetStale();
    entry.lastUsed = frame;
    auto [it, inserted] = entries.insert_or_assign(std::move(key), std::move(entry));
    return it->second;
}

void TextureCache::ForgetStale()
{
    // Adding on the left keeps the unsigned arithmetic from wrapping in early frames. An entry
    // last used in frame 100 survives frame 400 and goes at 401.
    std::erase_if(entries, [&](const auto& item) { return item.second.lastUsed + KeepFrames < frame; });
}

} // namespace Platform::Sdl
