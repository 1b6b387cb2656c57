/*
 * Gives equal font formattings one id by comparing with the stored copies in order; new copies go
 * to the end, so earlier ids hold until DeleteAll.
 */
#include "paragraphs/styles/FontFormattingSet.h"

#include "hostapi/textlayout/FontFormatting.h"
#include "tessil/Registry.h"

namespace Lumora {

int CFontFormattingSet::Add(const TextLayout::IFontFormatting& formatting)
{
    for (int id = 0; id < copies.Size(); ++id) {
        if (copies[id]->Equals(formatting)) {
            return id;
        }
    }
    auto copy = Tsl::CreateObject<TextLayout::IFontFormatting>(TextLayout::IFontFormatting::ClassName);
    copy->Assign(formatting);
    copies.Add(std::move(copy));
    return copies.Size() - 1;
}

} // namespace Lumora
