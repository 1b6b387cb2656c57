#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/textlayout/CharParams.h"
#include "tessil/Geometry.h"

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class CCharParamsFiller;
class IPreOutLetter;
class IPreOutLine;
class IPreOutParagraph;
class IPreOutWord;

/// Followed by a number, it names the bookmark on a line's first character that tells how likely the line is to open
/// a list item. The document operation finds its lists from these.
constexpr std::u16string_view ListProbabilityBookmarkPrefix = u"ListProbabilityBookmark";

/// Appends the lines of one model paragraph to a host paragraph: characters, tabs with their stops, and objects.
class CLineWriter {
public:
    CLineWriter(const IPreOutParagraph& paragraph, TextLayout::IParagraph& target, const CCharParamsFiller& filler);

    /// Unless the line is the paragraph's last, its line feed becomes a line separator, in the model too.
    void WriteLine(IPreOutLine& line);

private:
    static constexpr int NoTabStop = -1;

    const IPreOutParagraph& paragraph;
    const Tsl::CRect paragraphRect;
    TextLayout::IParagraph& target;
    const CCharParamsFiller& filler;

    // The state of the current line.
    Tsl::CPtr<TextLayout::ICharParams> charParams;
    bool hasSeenRecognizedLetter = false;
    /// In 1/7200 inch.
    int lastTabStop = NoTabStop;

    void WriteLetter(const IPreOutLetter& letter, const IPreOutWord* word);
    void WriteParagraphMark();
    void WriteTab(const IPreOutWord& word);
    void WriteObject(const IPreOutWord& word);
    void MarkPictureInline(const DocumentProcessing::CBlockId& pictureId) const;

    /// From the side of the paragraph on which its lines start; in pixels of the upright text.
    int GetDistanceFromStart(int x) const;
    int ToUnits(int pixels) const;
};

} // namespace Lumora
