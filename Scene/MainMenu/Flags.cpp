/*
 * Looks up a language's flag and native name by its enum value.
 */
#include "Scene/MainMenu/Flags.h"

#include "Platform/Json/EnumNames.h"

#include <array>

namespace Tandorel {

Platform::UI::SpritePtr FlagSprite(Languages language)
{
    // Filled once, on the first call; later calls share these pictures.
    static const auto sprites = [] {
        std::array<Platform::UI::SpritePtr, LanguageCount> out;
        for (int i = 0; i < LanguageCount; ++i) {
            std::string name = Platform::Json::EnumName(static_cast<Languages>(i));
            out[static_cast<size_t>(i)] = Platform::UI::MakeSprite("Flags/" + name + ".svg", {900, 600});
        }
        return out;
    }();
    return sprites.at(static_cast<size_t>(language));
}

const std::string& NativeLanguageName(Languages language)
{
    // Entries must follow the order of Languages, since the value is the index; at() throws for a
    // value out of range.
    static const std::array<std::string, LanguageCount> names = {
        "English", "Español", "Deutsch", "Français", "Italiano", "Português", "Українська", "Русский",
        "Čeština", "Polski",  "日本語",  "Türkçe",   "हिन्दी",   "한국어",    "Indonesia",  "Nederlands",
    };
    return names.at(static_cast<size_t>(language));
}

} // namespace Tandorel
