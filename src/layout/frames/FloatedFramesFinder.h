#pragma once

#include "pagemodel/results/LumoraFrame.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefLineAllocator;
class CBriefParagraph;
class CLumoraColumn;
class CLumoraSection;

/// Decides how each frame floats in the text: an ordinary positioned frame, a picture between two runs of a column's
/// text, a picture that the text wraps around, or one small enough to sit in a line. Only the frames of a section of
/// one column float; a wrapped or inline frame, and one between texts, is anchored to the first line of a paragraph,
/// at a distance below that paragraph's top in 1/7200 inch.
class CFloatedFramesFinder {
public:
    /// Every frame of every analysed page of the batch, none of which may have its kind yet.
    static void Find(const CBriefLineAllocator& batch);

private:
    /// Anchor offsets are kept in steps of this many units, a seventy-second of an inch.
    static constexpr int OffsetStep = 100;
    /// A paragraph that starts a little below the frame's top is still taken as starting level with it.
    static constexpr int LevelOffsetTolerance = 200;
    /// In the first section of a page a frame may stand this far above its anchor paragraph and still wrap.
    static constexpr int FirstSectionRaise = 1000;
    /// A frame that wraps is at most this part of its column's height.
    static constexpr int WrappedHeightDivisor = 3;

    /// What is decided about one frame of the section.
    struct CRecord {
        CLumoraFrame* frame = nullptr;
        /// In image pixels.
        Tsl::CRect rect;
        /// Unset while undecided.
        FloatKind kind = FloatKind::Unset;
        const CBriefParagraph* anchor = nullptr;
        /// In 1/7200 inch.
        int offset = 0;
        bool isAlone = false;
    };

    CLumoraSection& section;
    const CLumoraColumn& column;
    /// In image pixels.
    Tsl::CRect columnRect;
    Tsl::CArray<CRecord> records;

    CFloatedFramesFinder(CLumoraSection& section, const CLumoraColumn& column);

    void FindInSection();
    bool IsFloatingAllowed() const;
    void FindAnchors();
    void MarkFramesInGaps();
    void MarkInlineFrames();
    void MarkOrdinaryFrames();
    void FinishKinds();
    void NormalizeRecord(CRecord& record) const;
    void WriteToFrames() const;

    bool IsAloneInBand(const CRecord& record) const;
    const CBriefParagraph* FindAnchorParagraph(const CRecord& record) const;
    const CBriefParagraph* ChooseAnchor(const CRecord& record, const CBriefParagraph& upper,
                                        const CBriefParagraph* lower) const;
    bool GetAnchorOffset(const CRecord& record, const CBriefParagraph& paragraph, int& offset) const;
    void MarkFramesInGap(int top, int bottom);
    bool IsBesideColumn(const Tsl::CRect& rect) const;
};

} // namespace Lumora
