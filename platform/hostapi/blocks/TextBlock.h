#pragma once

#include "hostapi/blocks/Block.h"
#include "hostapi/blocks/Orientation.h"
#include "hostapi/recognition/RecognitionParams.h"
#include "hostapi/recognition/RecognitionResult.h"
#include "tessil/Array.h"
#include "tessil/Flags.h"

#include <string_view>

namespace DocumentProcessing {

/// What the host already knows about a block's place in the document.
enum class TextBlockRole {
    /// Left to the analysis, within the block's possible purposes.
    Unassigned = 0,
    RunningTitle = 1,
    /// Stays in the columns of its page.
    MainText = 2,
    Caption = 4,
    /// Neither of these two is a part of the document's text.
    Artefact = 5,
    Decoration = 6,
    Footnote = 7
};

enum class TextPurpose : std::uint32_t {
    ColumnText = 0x1,
    Heading = 0x2,
    ContentsEntry = 0x4,
    Footnote = 0x8,
    Caption = 0x20,
    RunningTitle = 0x40
};
TSL_DECLARE_FLAGS(TextPurpose);
using TextPurposes = Tsl::CFlags<TextPurpose>;

inline constexpr TextPurposes AllTextPurposes{TextPurpose::ColumnText, TextPurpose::Heading, TextPurpose::ContentsEntry,
                                              TextPurpose::Footnote,   TextPurpose::Caption, TextPurpose::RunningTitle};

enum class TextBackground {
    /// The text stands on the paper, and the block's background colour means nothing.
    None,
    /// Light text on the block's dark background colour.
    Inverted,
    /// Dark text on the block's light background colour.
    Tinted
};

/// All that the two parts of a text block have in common when it is split.
struct CTextBlockProperties {
    CTextOrientation orientation;
    TextBackground background = TextBackground::None;
    TextBlockRole role = TextBlockRole::Unassigned;
    /// What the analyses may find in the block.
    TextPurposes possiblePurposes = AllTextPurposes;
    /// What the host knows the whole block to be.
    TextPurposes certainPurposes;
    /// The block was recognised as one line of text.
    bool isSingleLine = false;
    /// Layout correction neither merges the block nor merges other blocks across it.
    bool isLocked = false;
    /// Never null; blocks may share it.
    Tsl::CPtr<const CRecognitionParams> recognitionParams;
};

/// A small text inside a text block that was recognised on its own.
struct CInset {
    /// Never null; in image pixels.
    Tsl::CPtr<const Image::IRegion> region;
    CRecognitionResult result;
};

/// A block of recognised text, on its own or as the content of a table cell.
class ITextBlock : public IBlock {
public:
    static constexpr std::u16string_view ClassName = u"DocumentProcessing.TextBlock";

    virtual const CTextBlockProperties& GetProperties() const = 0;
    virtual void SetProperties(const CTextBlockProperties& properties) = 0;

    /// The lines and the insets are changed only to follow a merge or a split of blocks.
    virtual const CRecognitionResult& GetRecognitionResult() const = 0;
    virtual CRecognitionResult& GetRecognitionResult() = 0;
    virtual const Tsl::CArray<CInset>& GetInsets() const = 0;
    virtual Tsl::CArray<CInset>& GetInsets() = 0;
};

} // namespace DocumentProcessing
