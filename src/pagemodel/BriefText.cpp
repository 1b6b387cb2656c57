/*
 * Copies a host text into the page model as flat arrays over its characters, plus lines and
 * paragraphs that refer to ranges of them. The constructor walks the host paragraphs once, and
 * each step appends to the shared arrays, so positions in the text follow from the array lengths
 * at that moment. Flags, sizes and thicknesses start as defaults and are replaced as a whole by
 * later analyses through the setters. The consistency checks state the rules that tie arrays,
 * lines, paragraphs and host together.
 */
#include "pagemodel/BriefText.h"

#include "glotta/Languages.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

namespace Lumora {

namespace {

// The masks name the fields whose change ends a run in FindRunEnd. With this one a change of font
// does not split a run of one language.
constexpr TextLayout::CCharParamsMask LanguageMask{{}, TextLayout::CharField::Language, {}};
constexpr TextLayout::CCharParamsMask FormattingMask{
    {}, TextLayout::CharField::Style | TextLayout::CharField::FontFormatting, TextLayout::AllFontFields};

Tsl::CPtr<TextLayout::ICharParams> MakeCharParams()
{
    return Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
}

/// The recognised line that holds a recognised character.
int FindRecognizedLine(const TextLayout::IRecognizedText& recognized, int recognizedIndex)
{
    return recognized.FindLine(recognizedIndex);
}

} // namespace

// The two converters are built from the orientation and the page, so the class must declare those
// members before them, as members are initialised in order of declaration. The host block may be
// null, and the text then has no block background.
CBriefText::CBriefText(CBriefPageElement& element, TextLayout::IText& hostText,
                       const DocumentProcessing::ITextBlock* hostBlock)
    : element(&element),
      page(&element.GetBlock().GetPage()),
      hostText(&hostText),
      orientation(hostText.GetRecognizedText().GetProperties().orientation),
      hasBlockBackground(hostBlock != nullptr &&
                         hostBlock->GetProperties().background != DocumentProcessing::TextBackground::None),
      garbageScore(hostText.GetRecognizedText().GetProperties().garbageScore),
      imageToText(CCoordsConverter::InitFromOrientation(orientation, Conversion::ImageToText, page->GetImageSize())),
      textToImage(CCoordsConverter::InitFromOrientation(orientation, Conversion::TextToImage, page->GetImageSize()))
{
    // The count is needed before any paragraph is read, because the arrays below get their
    // defaults for the whole text at once.
    const int charCount = GetHostCharCount();
    chars.Grow(charCount);
    charFlags.Append({}, charCount);
    letterSizes.Append(DefaultLetterSize, charCount);
    letterThicknesses.Append(DefaultLetterThickness, charCount);
    // Carried from paragraph to paragraph, so that the first line of one can be seen to continue
    // the last line of the one before.
    int recognizedLineBefore = -1;
    for (int index = 0; index < hostText.GetParagraphCount(); ++index) {
        ReadParagraph(hostText.GetParagraph(index), recognizedLineBefore);
    }
    // The summary reflects only the default letter values at this point. The rectangle has to be
    // set before the check, which tests that it holds each line.
    UpdateSummary();
    UpdateRect();
    CheckConsistency();
}

CBriefText::~CBriefText() = default;

// Needs the host text to be attached still, so CheckConsistency tests for that before it leads
// here.
int CBriefText::GetHostCharCount() const
{
    TSL_ASSERT(hostText != nullptr);
    int count = 0;
    for (int index = 0; index < hostText->GetParagraphCount(); ++index) {
        count += hostText->GetParagraph(index).GetLength();
    }
    return count;
}

// The order matters. The first line and character are noted before anything is appended, the
// characters come before the steps that assert against their number, and the paragraph is added
// last, so that paragraphs.Size() is its own index throughout.
void CBriefText::ReadParagraph(const TextLayout::IParagraph& paragraph, int& recognizedLineBefore)
{
    const int firstLine = lines.Size();
    const int firstChar = chars.Length();
    chars += paragraph.GetChars();
    ReadCharAttributes(paragraph);
    ReadCharFormattings(paragraph);
    CollectLanguages(paragraph);
    ReadLeadingChars(paragraph, firstLine);
    ReadTabs(paragraph, firstLine);
    // Lines of one host paragraph belong to one spacing group.
    lineValues.Append(paragraphs.Size(), paragraph.GetLineCount());
    ReadParagraphLines(paragraph, firstChar, recognizedLineBefore);
    const int lineCount = lines.Size() - firstLine;
    TSL_ASSERT(lineCount == paragraph.GetLineCount());
    paragraphs.Add(Tsl::MakeOwner<CBriefParagraph>(*this, paragraphs.Size(), firstLine, lineCount, paragraph));
}

// One parameter object is made for the paragraph and lent to each letter, which saves creating a
// host object per character.
void CBriefText::ReadCharAttributes(const TextLayout::IParagraph& paragraph)
{
    const Tsl::CPtr<TextLayout::ICharParams> params = MakeCharParams();
    for (int index = 0; index < paragraph.GetLength(); ++index) {
        letterGeometry.Add(MakeBriefLetterGeometry(paragraph, index, *params));
    }
    TSL_ASSERT(letterGeometry.Size() == chars.Length());
}

// Walks runs of equal style and font instead of characters. The stored value is the formatting's
// index in the table that the allocator shares among its pages, so it has a meaning only with that
// table.
void CBriefText::ReadCharFormattings(const TextLayout::IParagraph& paragraph)
{
    const Tsl::CPtr<TextLayout::ICharParams> params = MakeCharParams();
    CFSFormattingsTable& table = page->GetOwner().GetFormattingsTable();
    for (int position = 0; position < paragraph.GetLength();) {
        const int end = paragraph.FindRunEnd(position, FormattingMask);
        paragraph.GetCharParams(position, *params);
        const TextLayout::IFontFormatting* font = params->GetFontFormatting();
        // A run without a font still gets its full length here, as the runs must cover each
        // character of the text.
        formattingRuns.Append(font == nullptr ? NoFormatting : table.Add(CFSFormatting::ReadFromHost(*font)),
                              end - position);
        position = end;
    }
}

// Visits one character per language run, since the rest of the run shares its language. Ids that
// the language library does not accept are left out.
void CBriefText::CollectLanguages(const TextLayout::IParagraph& paragraph)
{
    const Tsl::CPtr<TextLayout::ICharParams> params = MakeCharParams();
    for (int position = 0; position < paragraph.GetLength(); position = paragraph.FindRunEnd(position, LanguageMask)) {
        paragraph.GetCharParams(position, *params);
        if (Glotta::Languages::IsValidId(params->GetLanguage())) {
            languages.Add(params->GetLanguage());
        }
    }
}

// Records the enlarged letters at the head of a paragraph with the number of lines they span.
// Their rectangle is the union of the recognised characters' rectangles in image coordinates, and
// stays empty if none of them was recognised.
void CBriefText::ReadLeadingChars(const TextLayout::IParagraph& paragraph, int firstLine)
{
    const int charCount = paragraph.GetDropCapLength();
    if (charCount <= 0) {
        return;
    }
    CBriefLeadingChars leading{firstLine, charCount, paragraph.GetParams().dropCap.lineCount, {}};
    // The second test keeps the walk inside the paragraph if the drop cap is reported as longer
    // than the text; the recorded count stays as reported.
    for (int position = 0; position < charCount && position < paragraph.GetLength(); ++position) {
        const int recognizedIndex = paragraph.GetRecognizedIndex(position);
        if (recognizedIndex != TextLayout::NoRecognizedIndex) {
            leading.rect |= paragraph.GetRecognizedText().GetParams(recognizedIndex).rect;
        }
    }
    leadingChars.Add(leading);
}

// Runs before the paragraph's lines exist, so it works out their future indexes from firstLine and
// the host's line ranges.
void CBriefText::ReadTabs(const TextLayout::IParagraph& paragraph, int firstLine)
{
    const std::u16string_view paragraphChars = paragraph.GetChars();
    const Tsl::CArray<TextLayout::CTextRange> ranges = paragraph.GetLineRanges();
    for (int position = 0; position < paragraph.GetLength(); ++position) {
        if (paragraphChars[position] != TextLayout::TabChar) {
            continue;
        }
        const int recognizedIndex = paragraph.GetRecognizedIndex(position);
        if (recognizedIndex == TextLayout::NoRecognizedIndex) {
            continue;
        }
        // Left and right are kept in text coordinates, where they run along the line even if the
        // page is turned.
        const Tsl::CRect rect = imageToText.ConvertRect(paragraph.GetRecognizedText().GetParams(recognizedIndex).rect);
        const int tabOffset = paragraph.GetTabOffset(position);
        const int stop = paragraph.FindTabStop(tabOffset);
        if (stop == Tsl::NotFound) {
            return;
        }
        int line = ranges.Size() - 1;
        while (line >= 0 && ranges[line].start > position) {
            --line;
        }
        TSL_ASSERT(line >= 0);
        tabs.Add({firstLine + line, position - ranges[line].start, rect.left, rect.right, tabOffset,
                  paragraph.GetTabStops()[stop]});
    }
}

// Adds one line per host line range. Two kinds of position run side by side: offsets within the
// paragraph for the host, and position within the whole text for the line.
void CBriefText::ReadParagraphLines(const TextLayout::IParagraph& paragraph, int firstChar, int& recognizedLineBefore)
{
    const Tsl::CPtr<TextLayout::ICharParams> params = MakeCharParams();
    paragraph.GetCharParams(0, *params);
    Glotta::LanguageId language = params->GetLanguage();
    // An empty paragraph still gets one line, because each paragraph must own at least one. It
    // leaves recognizedLineBefore alone, so the next line is compared with the one before the gap.
    if (paragraph.GetLength() == 0) {
        const CBriefLine::CSource source{lines.Size(), firstChar, 0, &paragraph, 0, 0, false, language};
        lines.Add(Tsl::CPtrOwner<CBriefLine>(new CBriefLine(*this, source)));
        return;
    }
    const TextLayout::IRecognizedText& recognized = paragraph.GetRecognizedText();
    int languageChange = paragraph.FindRunEnd(0, LanguageMask);
    int position = firstChar;
    const Tsl::CArray<TextLayout::CTextRange> ranges = paragraph.GetLineRanges();
    for (int indexInParagraph = 0; indexInParagraph < ranges.Size(); ++indexInParagraph) {
        const TextLayout::CTextRange range = ranges[indexInParagraph];
        // Stays -1 when the line has no recognised character, and returns to -1 when its
        // characters come from more than one recognised line.
        int recognizedLine = -1;
        TextLayout::CTextRange lineChars;
        for (int offset = range.start; offset < range.End(); ++offset) {
            const int recognizedIndex = paragraph.GetRecognizedIndex(offset);
            if (recognizedIndex == TextLayout::NoRecognizedIndex) {
                continue;
            }
            // The first recognised character picks the recognised line, and later ones only have
            // to fall in that line's range. This spares a line search for each character.
            if (lineChars.IsEmpty()) {
                recognizedLine = FindRecognizedLine(recognized, recognizedIndex);
                const TextLayout::CRecognizedTextLine& line = recognized.GetLine(recognizedLine);
                lineChars = {line.start, line.length};
            } else if (!lineChars.Contains(recognizedIndex)) {
                recognizedLine = -1;
                break;
            }
        }
        const bool continues = lines.IsEmpty() ? recognizedLine != -1
                                               : recognizedLine != -1 && recognizedLineBefore != -1 &&
                                                     recognizedLine == recognizedLineBefore + 1;
        recognizedLineBefore = recognizedLine;
        const CBriefLine::CSource source{lines.Size(),     position,    range.length, &paragraph,
                                         indexInParagraph, range.start, continues,    language};
        CBriefLine& line = *lines.Add(Tsl::CPtrOwner<CBriefLine>(new CBriefLine(*this, source)));
        position += range.length;
        // Adds the languages that begin inside this line. With lines at 0 to 39 and 40 to 79 and a
        // change at 52, the first line gets nothing and the second gets the new language. The end
        // of the last run is the paragraph's end, which stops the loop.
        while (languageChange < range.End()) {
            paragraph.GetCharParams(languageChange, *params);
            language = params->GetLanguage();
            line.AddLanguage(language);
            languageChange = paragraph.FindRunEnd(languageChange, LanguageMask);
        }
    }
    // Holds only if the line ranges cover the paragraph without gaps or overlaps.
    TSL_ASSERT(position == chars.Length());
}

// Takes the whole text as one range. The setters for letter values do not call this, so the
// summary is out of date after them until it is built again or set from outside.
void CBriefText::UpdateSummary()
{
    TSL_ASSERT(letterSizes.Size() == chars.Length());
    TSL_ASSERT(letterThicknesses.Size() == chars.Length());
    CPreFontSummary fontSummary;
    fontSummary.AddLetterRange(letterSizes, 0, chars.Length(), PreFontMeasure::Size);
    fontSummary.AddLetterRange(letterThicknesses, 0, chars.Length(), PreFontMeasure::Thickness);
    summary = fontSummary.GetSummary();
}

// Starts from an empty rectangle, so the result can shrink as well as grow, and a text without
// lines has an empty one. The result is in image coordinates.
void CBriefText::UpdateRect()
{
    rect = {};
    for (const CBriefLine* line : lines) {
        rect |= line->GetLetterRect();
    }
}

void CBriefText::SetCharFlags(Tsl::CRleArray<BriefCharFlags> flags)
{
    TSL_ASSERT(flags.Size() == chars.Length());
    charFlags = std::move(flags);
}

// Both arrays are checked before either is moved in, so sizes and thicknesses change together.
void CBriefText::SetLetterValues(Tsl::CRleArray<int> sizes, Tsl::CRleArray<int> thicknesses)
{
    TSL_ASSERT(sizes.Size() == chars.Length());
    TSL_ASSERT(thicknesses.Size() == chars.Length());
    letterSizes = std::move(sizes);
    letterThicknesses = std::move(thicknesses);
}

// The values must be indexes into the formatting table or NoFormatting. Letter sizes and
// thicknesses do not follow the change by themselves.
void CBriefText::SetFormattingRuns(Tsl::CRleArray<int> runs)
{
    TSL_ASSERT(runs.Size() == chars.Length());
    formattingRuns = std::move(runs);
}

void CBriefText::CheckConsistency() const
{
    CheckPerCharacterArrays();
    CheckParagraphsAndLines();
    // A text can outlast its link to the host, and then only its own arrays, lines and paragraphs
    // are compared.
    if (hostText != nullptr) {
        CheckAgainstHost();
    }
}

void CBriefText::CheckPerCharacterArrays() const
{
    const int length = chars.Length();
    TSL_ASSERT(charFlags.Size() == length);
    TSL_ASSERT(letterSizes.Size() == length);
    TSL_ASSERT(letterThicknesses.Size() == length);
    TSL_ASSERT(formattingRuns.Size() == length);
    TSL_ASSERT(letterGeometry.Size() == length);
    // Line values count by line, unlike the arrays above, which count by character.
    TSL_ASSERT(lineValues.Size() == lines.Size());
}

void CBriefText::CheckParagraphsAndLines() const
{
    int nextLine = 0;
    for (int index = 0; index < paragraphs.Size(); ++index) {
        const CBriefParagraph& paragraph = *paragraphs[index];
        TSL_ASSERT(paragraph.GetIndex() == index && &paragraph.GetText() == this);
        TSL_ASSERT(paragraph.GetFirstLine() == nextLine && paragraph.GetLineCount() >= 1);
        nextLine += paragraph.GetLineCount();
    }
    TSL_ASSERT(nextLine == lines.Size());
    // The lines give upright rectangles, so the text's image rectangle is converted once before
    // they are compared.
    const Tsl::CRect textRect = imageToText.ConvertRect(rect);
    int nextChar = 0;
    for (int index = 0; index < lines.Size(); ++index) {
        const CBriefLine& line = *lines[index];
        TSL_ASSERT(line.GetIndex() == index && &line.GetText() == this);
        const CBriefParagraph* paragraph = line.GetParagraph();
        TSL_ASSERT(paragraph != nullptr && &paragraph->GetText() == this);
        TSL_ASSERT(paragraph->GetFirstLine() <= index && index <= paragraph->GetLastLine());
        TSL_ASSERT(line.GetFirstLetter() == nextChar);
        nextChar += line.GetSlotCount();
        TSL_ASSERT(textRect.Contains(line.GetUprightLetterRect()));
    }
    TSL_ASSERT(nextChar == chars.Length());
}

// Compares only numbers of paragraphs, lines and characters; a change of the host's characters
// that keeps these numbers goes unnoticed.
void CBriefText::CheckAgainstHost() const
{
    TSL_ASSERT(hostText->GetParagraphCount() == paragraphs.Size());
    int lineCount = 0;
    for (int index = 0; index < hostText->GetParagraphCount(); ++index) {
        lineCount += hostText->GetParagraph(index).GetLineCount();
    }
    TSL_ASSERT(lineCount == lines.Size());
    TSL_ASSERT(GetHostCharCount() == chars.Length());
}

} // namespace Lumora
