#pragma once

#include "glotta/LanguageId.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "tessil/Flags.h"
#include "tessil/Object.h"

#include <cstdint>
#include <string_view>

namespace TextLayout {

class IParagraphStyle;

enum class CharFlag : std::uint32_t {
    Subscript = 1 << 0,
    Superscript = 1 << 1,
    /// In vertical writing: turned by a quarter against its line.
    Rotated = 1 << 2,
    /// In vertical writing: one of a few characters set side by side in one cell.
    Combined = 1 << 3,
    /// The character is a guess or a correction.
    Uncertain = 1 << 4,
    /// It shares its place on the image with a neighbour, as the letters of a ligature do.
    SharedRect = 1 << 6,
    /// Its place on the image is only an estimate.
    EstimatedRect = 1 << 7,
    /// The paragraph mark stands for the end of a recognised line.
    RecognizedLineEnd = 1 << 8,
    /// The character of a barcode stands for a byte of binary data.
    Binary = 1 << 9
};
TSL_DECLARE_FLAGS(CharFlag);
using CharFlags = Tsl::CFlags<CharFlag>;

/// The parts of character parameters, besides flags and font fields, that can be applied or compared on their own.
enum class CharField : std::uint32_t {
    Style = 1 << 0,
    /// Compared, it is the font formatting as a whole. Applied, it gives the formatting to characters that have none.
    FontFormatting = 1 << 1,
    /// The id together with the name.
    Language = 1 << 2,
    /// Where the characters stand; only compared, as runs are found.
    Page = 1 << 3,
    Column = 1 << 4,
    /// The text and paragraph, and with them the recognised text of the lines.
    TextPiece = 1 << 5
};
TSL_DECLARE_FLAGS(CharField);
using CharFields = Tsl::CFlags<CharField>;

/// A choice among the parts of character parameters.
struct CCharParamsMask {
    CharFlags flags{};
    CharFields fields{};
    FontFields fontFields{};
};

/// The parameters of a character of a paragraph. Paragraphs copy them in and out, so one object can serve for many
/// characters. New ones have no flags, no language, no style and no font formatting.
class ICharParams : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Text::CharParams";

    virtual CharFlags GetFlags() const = 0;
    virtual void SetFlags(CharFlags flags, bool value) = 0;

    virtual Glotta::LanguageId GetLanguage() const = 0;
    /// Valid until the parameters change.
    virtual std::u16string_view GetLanguageName() const = 0;
    virtual void SetLanguage(Glotta::LanguageId language, std::u16string_view name) = 0;

    /// The style whose font the character has unless it has a font formatting of its own; may be null.
    virtual IParagraphStyle* GetStyle() const = 0;
    virtual void SetStyle(IParagraphStyle* style) = 0;

    /// Null when the character has no font formatting of its own.
    virtual const IFontFormatting* GetFontFormatting() const = 0;
    /// The character's own font formatting. If it had none, it gets a copy of its style's, or else a new one.
    virtual IFontFormatting& EditFontFormatting() = 0;

    virtual void Assign(const ICharParams& other) = 0;
    /// Makes the parameters like new ones.
    virtual void Reset() = 0;
};

} // namespace TextLayout
