/*
 * Registers the scroll view link of FitHeightToParent, and enters DetachedTemplates as a type with
 * no links.
 */
#include "Scene/BuilderLinks.h"

#include "Platform/Scene/LinkTable.h"
#include "Platform/UI/ScrollRect.h"
#include "Scene/Game/WordListBuilder.h"

namespace Tandorel {

void AddBuilderLinks(Platform::LinkTable& table)
{
    table.Add<FitHeightToParent>("scrollRect", &FitHeightToParent::scrollRect).AddNone<DetachedTemplates>();
}

} // namespace Tandorel
