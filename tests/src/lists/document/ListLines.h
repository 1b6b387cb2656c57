#pragma once

#include "lists/document/SimpleListNodeHypothesis.h"
#include "pagemodel/results/SimpleListLineInfo.h"

#include "host/objects/HostClasses.h"
#include "tessil/Registry.h"

#include <deque>
#include <string>
#include <vector>

namespace Lumora {

/// Line records made from line texts alone, as the list search sees them, and list trees of them.
class CListLines {
public:
    CListLines() { Host::RegisterHostClasses(); }

    /// A record on page 0 whose finder data holds the markers of the text.
    const CSimpleListLineInfo* Line(std::u16string_view text)
    {
        CSimpleListLineInfo& record = records.emplace_back();
        record.isFromModel = true;
        record.finderData =
            Tsl::CreateObject<TextLayout::ISimpleListFinderData>(TextLayout::ISimpleListFinderData::ClassName);
        record.finderData->SetLineHeight(1);
        CSimpleListLineInfo::AddMarkerEntries(text, *record.finderData);
        return &record;
    }

    /// A root with an item for each text.
    Tsl::CPtr<CSimpleListNodeHypothesis> Flat(const std::vector<std::u16string>& texts)
    {
        auto root = Tsl::MakeObject<CSimpleListNodeHypothesis>(true);
        for (const std::u16string& text : texts) {
            root->AddChild(Line(text));
        }
        return root;
    }

private:
    std::deque<CSimpleListLineInfo> records;
};

} // namespace Lumora
