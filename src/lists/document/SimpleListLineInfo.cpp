/*
 * Builds the line records that the list search works on, either from recognized lines or from
 * items saved earlier. For a recognized line, AppendTextLines creates the finder data and
 * FillFinderData fills it with measurements and with one marker entry per parser that can read the
 * line. For a saved item the finder data is duplicated instead of being measured again. Several
 * marker entries may stand side by side, because the choice between readings is made later for the
 * list as a whole.
 */
#include "pagemodel/results/SimpleListLineInfo.h"

#include "lists/markers/EnumerationParsers.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Registry.h"

#include <algorithm>

namespace Lumora {

namespace {

// Blanks are counted and one is added, so the marker counts as a word too: "1. Buy milk" has two
// blanks and gives 3. Each blank of a run counts, and an empty text needs its own branch because
// the sum would give 1.
int CountWords(std::u16string_view text)
{
    if (text.empty()) {
        return 0;
    }
    return static_cast<int>(
               std::count_if(text.begin(), text.end(), [](char16_t c) { return c == u' ' || c == u'\t'; })) +
           1;
}

// A zero character means that the marker has none, and it must become an empty text rather than a
// text holding one zero character.
Tsl::CUnicodeString OneCharText(char16_t character)
{
    return character == 0 ? Tsl::CUnicodeString() : Tsl::CUnicodeString(std::u16string_view(&character, 1));
}

// The text before the numbering: without the outer levels of a composite marker and without its prefix character.
Tsl::CUnicodeString PrefixText(std::u16string_view lineText, const CEnumerationParser& parser,
                               const CEnumerationMarker& marker)
{
    std::u16string_view prefix = lineText.substr(0, marker.start);
    if (marker.isComposite) {
        // Each pass cuts the prefix where the level read in it begins, until the parser reads no
        // more. The position counts from the start of the prefix, which is also the start of the
        // line, so it can index the line text.
        while (const auto level = parser.ParseMarker(prefix, MarkerBoundary::Separator)) {
            prefix = lineText.substr(0, level->start);
        }
    }
    Tsl::CUnicodeString result(prefix);
    // The prefix character is stored separately as the numerator prefix and would otherwise appear
    // twice. With "(" as that character, "Note (" becomes "Note", the blank before it being
    // trimmed as well.
    if (marker.prefixChar != 0 && !prefix.empty() && prefix.back() == marker.prefixChar) {
        result = Tsl::CUnicodeString(prefix.substr(0, prefix.size() - 1));
        result.TrimRight();
    }
    return result;
}

void MeasureIndents(const CBriefLine& line, const CTextColumnRects& columns, TextLayout::ISimpleListFinderData& data)
{
    const CBriefText& text = line.GetText();
    const Tsl::CRect* column = columns.Find(&text);
    // Indents are measured against the text's column if one is known, and otherwise against the
    // bounding rectangle of its block.
    const Tsl::CRect reference =
        column != nullptr ? *column : text.GetElement().GetBlock().GetRegion().GetBoundingRect();
    const Tsl::CRect& rect = line.GetLetterRect();
    TSL_ASSERT(line.GetParagraph() != nullptr);
    // In right-to-left text the sides swap, so the left indent is the one where reading starts. In
    // a column from 100 to 500, a line from 120 to 450 has indents 20 and 50, or 50 and 20 when
    // read from the right. A line that sticks out of the column gets a negative indent.
    if (line.GetParagraph()->GetFlags().Has(BriefParagraphFlag::RightToLeft)) {
        data.SetLeftIndent(reference.right - rect.right);
        data.SetRightIndent(rect.left - reference.left);
    } else {
        data.SetLeftIndent(rect.left - reference.left);
        data.SetRightIndent(reference.right - rect.right);
    }
    // The height is at least 1, even for an empty letter rectangle.
    data.SetLineHeight(std::max(1, rect.bottom - rect.top));
}

} // namespace

void CSimpleListLineInfo::AppendTextLines(const CTextColumnRects& columns, const CBriefText& text, bool isMainFlow,
                                          Tsl::CArray<CSimpleListLineInfo>& records)
{
    for (const CBriefParagraph* paragraph : text.GetParagraphs()) {
        for (int index = 0; index < paragraph->GetLineCount(); ++index) {
            const CBriefLine& line = paragraph->GetLine(index);
            // A line exactly at the minimum is left out too. FillFinderData asserts the same
            // strict bound, so the two checks must change together.
            if (line.GetListProbability() <= MinListProbability) {
                continue;
            }
            CSimpleListLineInfo record;
            record.line = &line;
            record.isFromModel = true;
            record.pageIndex = text.GetPage().GetPageValue();
            record.isMainFlow = isMainFlow;
            // Each record needs its own finder data object before FillFinderData runs, as that
            // method writes into it.
            record.finderData =
                Tsl::CreateObject<TextLayout::ISimpleListFinderData>(TextLayout::ISimpleListFinderData::ClassName);
            FillFinderData(record, columns);
            records.Add(record);
        }
    }
}

CSimpleListLineInfo CSimpleListLineInfo::FromSavedItem(const TextLayout::IListItem* item)
{
    TSL_ASSERT(item != nullptr);
    const TextLayout::ISimpleListFinderData* saved = item->GetFinderData();
    TSL_ASSERT(saved != nullptr);
    CSimpleListLineInfo record;
    record.isFromModel = false;
    record.bookmarkName = Tsl::CUnicodeString(item->GetName());
    // The record gets its own duplicate, so later changes to it leave the saved item as it was. No
    // line is assigned, and the markers come from this data alone.
    record.finderData = Tsl::DuplicateObject(*saved);
    // The saved flag holds: lists of frames and table cells must stay out of the main sequence in later batches.
    record.isMainFlow = item->IsInMainFlow();
    record.pageIndex = item->GetPage();
    return record;
}

Tsl::CUnicodeString CSimpleListLineInfo::LineText(const CBriefLine& line)
{
    return line.GetText().GetChars().Mid(line.GetFirstLetter(), line.GetLetterCount());
}

// The record is const, but the finder data it points to is filled here.
void CSimpleListLineInfo::FillFinderData(const CSimpleListLineInfo& record, const CTextColumnRects& columns)
{
    TSL_ASSERT(record.line != nullptr && record.finderData != nullptr);
    const CBriefLine& line = *record.line;
    TSL_ASSERT(line.GetListProbability() > MinListProbability);
    TextLayout::ISimpleListFinderData& data = *record.finderData;
    data.SetListProbability(line.GetListProbability());
    const Tsl::CUnicodeString text = LineText(line);
    data.SetWordCount(CountWords(text));
    MeasureIndents(line, columns, data);
    data.SetParagraphLineCount(line.GetParagraph()->GetLineCount());
    data.SetLastLetterColon(text.EndsWith(u":"));
    AddMarkerEntries(text, data);
}

void CSimpleListLineInfo::AddMarkerEntries(std::u16string_view lineText, TextLayout::ISimpleListFinderData& data)
{
    for (const TEnumerationParserType type : LineMarkerTypes) {
        const CEnumerationParser& parser = GetEnumerationParsers().Get(type);
        // The entry is added only after a successful parse, because FillMarkerEntry parses again
        // and asserts that there is a marker. No break follows: a line may be read by several
        // parsers, and VoteMarkerType later picks one type for the list.
        if (parser.ParseMarker(lineText, MarkerBoundary::Separator)) {
            FillMarkerEntry(lineText, &parser, &data.AddMarker());
        }
    }
}

void CSimpleListLineInfo::FillMarkerEntry(std::u16string_view lineText, const CEnumerationParser* parser,
                                          TextLayout::IListMarkerEntry* entry)
{
    TSL_ASSERT(parser != nullptr && entry != nullptr);
    entry->SetParserName(GetParserTypeName(parser->Type()));
    const auto marker = parser->ParseMarker(lineText, MarkerBoundary::Separator);
    TSL_ASSERT(marker.has_value());
    entry->SetGrammar(marker->grammar);
    entry->SetNumeratorSuffix(OneCharText(marker->suffixChar));
    entry->SetNumeratorPrefix(OneCharText(marker->prefixChar));
    // A bullet is the first character of the line; markers of other types store the text before
    // their numbering instead.
    if (parser->Type() == EP_Bullet) {
        entry->SetBullet(lineText.substr(0, 1));
    } else {
        entry->SetPrefix(PrefixText(lineText, *parser, *marker));
    }
    Tsl::CArray<int> components = marker->components;
    // The marker's own value goes last, after the outer levels: outer levels 2 and 3 with value 4
    // give 2, 3, 4. Number paths take the size as the level count, and the numbering votes read
    // the last component as the item's number.
    components.Add(marker->value);
    entry->SetComponents(components.Span());
}

} // namespace Lumora
