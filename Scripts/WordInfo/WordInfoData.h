#pragma once

#include "Platform/Json/Record.h"

#include <string>

namespace Tandorel {

// One dictionary entry of a language's description file.
struct WordInfoData {
    std::string Word;
    std::string Translation; // as the category list writes the word
    std::string Description;

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        return std::tuple(Field("word", &WordInfoData::Word), Field("translation", &WordInfoData::Translation),
                          Field("description", &WordInfoData::Description));
    }
};

} // namespace Tandorel
