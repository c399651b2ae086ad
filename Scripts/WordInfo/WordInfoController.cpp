#include "Scripts/WordInfo/WordInfoController.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"

namespace Tandorel {

void WordInfoController::Open(Languages language, const std::string& word, const std::string& category)
{
    Platform::Log::Info("Word popup asked for \"" + word + "\" (" + Platform::Json::EnumName(language) + ", " + category + ")");
}

} // namespace Tandorel
