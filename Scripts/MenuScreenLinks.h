#pragma once

namespace Platform {
class LinkTable;
}

namespace Tandorel {

// The scene links of the library, statistics and settings screens and their popups.
void AddMenuScreenLinks(Platform::LinkTable& table);

} // namespace Tandorel
