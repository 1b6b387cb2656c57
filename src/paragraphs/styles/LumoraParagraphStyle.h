#pragma once

#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/ParagraphParams.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "paragraphs/styles/FontFormattingSet.h"
#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/Ptr.h"

namespace TextLayout {
class IParagraph;
class IParagraphStyle;
class IStyleCollection;
} // namespace TextLayout

namespace Lumora {

struct CParagraphStylePrivateInfo;

/// The medians of the parameters of a style's paragraphs, each weighed by its lines; lengths in 1/7200 inch.
struct CStyleParamStatistics {
    TextLayout::ParagraphAlignment alignment = TextLayout::ParagraphAlignment::Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int firstLineIndent = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int exactLineSpacing = 0;
    int lineSpacingPercent = 100;
    bool isExact = false;
};

/// A group of host paragraphs of one look that share a host paragraph style: what kind of text they are, how much of
/// it there is and on which pages, and which fonts their characters have. A style found again from an earlier
/// batch has its host style and no paragraphs. The font formattings belong to the finder's set.
class CLumoraParagraphStyle {
public:
    /// The key of a style: two styles of one key may share a host style.
    struct CKey {
        int kind = 0;
        int level = 0;
        bool isRightToLeft = false;
        bool isSpecial = false;

        friend bool operator==(const CKey&, const CKey&) = default;
    };

    /// Of a paragraph that has a style object.
    CLumoraParagraphStyle(TextLayout::IParagraph& paragraph, CFontFormattingSet& formattings);
    /// Of a host style that an earlier batch wrote.
    CLumoraParagraphStyle(const CParagraphStylePrivateInfo& record, TextLayout::IParagraphStyle& hostStyle,
                          CFontFormattingSet& formattings);

    static constexpr int NoFormatting = -1;

    const CKey& GetKey() const { return key; }
    int GetKind() const { return key.kind; }
    void SetKind(int kind, int level);
    TextLayout::IParagraphStyle* GetHostStyle() const { return hostStyle.Get(); }
    std::span<TextLayout::IParagraph* const> GetParagraphs() const { return paragraphs.Span(); }
    int GetLineCount() const { return lineCount; }
    int GetCharCount() const { return charCount; }
    int GetMainFormatting() const { return mainFormatting; }
    bool IsDefault() const { return isDefault; }
    void SetDefault() { isDefault = true; }

    /// Whether `added`, a style of paragraphs, may join `existing`.
    static bool CanMerge(const CLumoraParagraphStyle& existing, const CLumoraParagraphStyle& added);
    void Merge(const CLumoraParagraphStyle& other);

    /// Makes the host style, or updates the one it has; a new style takes the parameters of `base` when it has
    /// one, or else those of its own paragraphs.
    void WriteToHost(TextLayout::IStyleCollection& collection, const CLumoraParagraphStyle* base);
    /// Gives every paragraph the host style.
    void AssignToParagraphs() const;
    CParagraphStylePrivateInfo MakeRecord() const;

    CStyleParamStatistics CalcParamStatistics() const;

private:
    /// Body styles keep their spaces, indents and spacing within what a body text has.
    static constexpr int MaxBodySpace = 3000;
    static constexpr int MaxBodyFirstLineIndent = 2000;
    static constexpr int MinBodyPercent = 100;
    static constexpr int MaxBodyPercent = 200;
    /// The font sizes of two styles that merge differ by at most a twentieth of their sum.
    static constexpr int MergeSizeRatio = 20;
    /// A formatting that the style never met; a stored style's font counts even when none of its text is left on
    /// the kept pages.
    static constexpr int AbsentFormatting = -1;

    Tsl::CPtr<TextLayout::IParagraphStyle> hostStyle;
    Tsl::CArray<TextLayout::IParagraph*> paragraphs;
    CFontFormattingSet* formattings;
    CKey key;
    Tsl::CHashTable<int> pageIds;
    int lineCount = 0;
    int charCount = 0;
    /// Characters for each formatting id, or `AbsentFormatting`.
    Tsl::CArray<int> formattingCounts;
    int mainFormatting = NoFormatting;
    bool isDefault = false;

    void CollectPageIds(const TextLayout::IParagraph& paragraph);
    void CollectFormattings(const TextLayout::IParagraph& paragraph);
    void AddFormattingCount(int id, int count);
    void UpdateMainFormatting();
    void WriteParams() const;
};

} // namespace Lumora
