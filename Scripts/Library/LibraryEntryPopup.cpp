/*
 * Shows a level's texts and offers a source button only when its address passes the web link test.
 * Show stores the address in sourceUrl and binds the click to OnSourceClick, which reads that
 * member when the click comes.
 */
#include "Scripts/Library/LibraryEntryPopup.h"

#include "Platform/Log/Log.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/Library/LibraryDefinitions.h"
#include "Scripts/Library/LibraryLevels.h"

namespace Tandorel {

void LibraryEntryPopup::Show(const LibraryEntryDefinitionsData& definitionsData)
{
    if (title) title->Text = definitionsData.Title;
    if (description) description->Text = definitionsData.Description;
    bool offered = false;
    if (definitionsData.SourceAddress) {
        if (Platform::UrlOpener::IsWebLink(*definitionsData.SourceAddress)) offered = true;
        else
            Platform::Log::Error("Level \"" + definitionsData.Title +
                                 "\": its source address is not a web link (https: or http:); no source button is shown");
    }
    // The label, address and click handler are updated only for an offered link; otherwise they
    // keep their earlier values behind the hidden button.
    if (buttonSource) buttonSource->Object().SetActive(offered);
    if (offered) {
        if (sourceLabel) sourceLabel->Text = "Source: " + definitionsData.SourceLabel;
        sourceUrl = *definitionsData.SourceAddress;
        Rebind(buttonSource, [this] { OnSourceClick(); });
    }
    // Activated last, so the popup appears with its texts already filled.
    Object().SetActive(true);
}

void LibraryEntryPopup::OnSourceClick()
{
    // This method is public and can run before Show has stored a link, so the address is tested
    // again here.
    if (!Platform::UrlOpener::IsWebLink(sourceUrl)) {
        Platform::Log::Error("The level popup has no web link to open");
        return;
    }
    Platform::UrlOpener::Current().Open(sourceUrl);
}

} // namespace Tandorel
