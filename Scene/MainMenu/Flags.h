#pragma once

#include "Platform/UI/Sprite.h"
#include "Scripts/Languages.h"

#include <string>

namespace Tandorel {

// The flag picture of a language (Content/Flags/<Language>.svg, 3:2). The same picture
// object is handed out every time, so a flag that travels from a button to a chooser is the
// button's own picture.
Platform::UI::SpritePtr FlagSprite(Languages language);

// The language's name in itself, as the flag buttons caption it ("Deutsch", "日本語").
const std::string& NativeLanguageName(Languages language);

} // namespace Tandorel
