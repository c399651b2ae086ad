#pragma once

namespace Platform {
class LinkTable;
}

namespace Tandorel {

// The links of the components the scene builders define themselves (see AddGameLinks for the
// game's own).
void AddBuilderLinks(Platform::LinkTable& table);

} // namespace Tandorel
