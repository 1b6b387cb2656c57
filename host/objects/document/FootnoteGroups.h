/*
 * Holds the numbering settings of footnote groups and the collection that creates and owns them.
 */
#pragma once

#include "hostapi/document/FootnoteGroups.h"
#include "tessil/Array.h"

namespace Host {

class CFootnoteGroup final : public TextLayout::IFootnoteGroup {
public:
    TextLayout::FootnoteNumbering GetNumbering() const override { return numbering; }
    void SetNumbering(TextLayout::FootnoteNumbering newNumbering) override { numbering = newNumbering; }
    bool IsContinuous() const override { return isContinuous; }
    void SetContinuous(bool continuous) override { isContinuous = continuous; }
    bool HasSeparator() const override { return hasSeparator; }
    void SetSeparator(bool separator) override { hasSeparator = separator; }

private:
    // A new group numbers in decimal, does not run on and has no separator until a setter says
    // otherwise.
    TextLayout::FootnoteNumbering numbering = TextLayout::FootnoteNumbering::Decimal;
    bool isContinuous = false;
    bool hasSeparator = false;
};

/// Clearing lets go of the groups; footnotes that refer to one keep it alive.
class CFootnoteGroupCollection final : public TextLayout::IFootnoteGroupCollection {
public:
    // Shows the collection's own array, so a span taken earlier must not be used after Clear.
    std::span<const Tsl::CPtr<TextLayout::IFootnoteGroup>> GetGroups() const override { return groups.Span(); }
    void Clear() override { groups.DeleteAll(); }
    // The group is stored before it is returned, so the caller gets a reference to fill in, not
    // ownership.
    TextLayout::IFootnoteGroup& AddGroup() override { return *groups.AddNew(Tsl::MakeObject<CFootnoteGroup>()); }

private:
    Tsl::CObjectArray<TextLayout::IFootnoteGroup> groups;
};

} // namespace Host
