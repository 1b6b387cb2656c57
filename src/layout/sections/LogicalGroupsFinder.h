#pragma once

#include "tessil/Array.h"

namespace Lumora {

class CBriefPage;
class CBriefPageElement;
struct CColumnLayoutHypothesis;
struct CSectionHypothesis;

/// In a section of several columns that no long rule parts, the elements that the page's rules and boxes cut off
/// from the main body, such as a boxed side story, leave the columns, one frame for each group. Sections whose
/// blocks the host numbered are left alone.
class CLogicalGroupsFinder {
public:
    struct CItem {
        CBriefPageElement* element = nullptr;
        int group = -1;
        /// In the section's division, -1 for a frame element.
        int column = -1;
    };

    static void FindForSection(const CBriefPage& page, CSectionHypothesis& section);

    static bool HasLongSeparatorBetweenColumns(const CBriefPage& page, const CSectionHypothesis& section, int column);
    /// The item and every ungrouped item that it reaches unseparated, and those that they reach, join the group.
    static void CollectGroup(const CBriefPage& page, Tsl::CArray<CItem>& items, int index, int group);
    /// The group whose column elements cover the most.
    static int FindMainGroup(const Tsl::CArray<CItem>& items);
    static void MoveGroupsToFrames(const Tsl::CArray<CItem>& items, CColumnLayoutHypothesis& layout);
};

} // namespace Lumora
