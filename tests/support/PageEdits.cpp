/*
 * Makes one random change to a page through its object interfaces and gives back the name of that
 * change. EditAtRandom builds a fresh editor for each attempt. The editor draws an entry from a
 * table of member functions, and that function draws its target and values from the same random
 * source. A function that finds nothing suitable to change returns false, which becomes an empty
 * name and leads to another attempt. The choices come from the caller's generator and from the
 * current state of the page, so two pages in the same state, edited with equally seeded
 * generators, are meant to receive the same edits.
 */
#include "tests/support/PageEdits.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/structure/PageInfo.h"
#include "host/objects/text/Hyperlink.h"
#include "host/objects/text/ParagraphStyle.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/document/Outline.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"

#include <functional>
#include <vector>

namespace TestSupport {

using namespace DocumentProcessing;
using namespace TextLayout;
using Typeset::CRandom;

namespace {

constexpr std::u16string_view Letters = u"abcdefghXYZ 0123.,";
// A short list, so that AddBookmark can meet a name that is already in use and DeleteBookmarks has
// a chance to find something.
constexpr std::u16string_view BookmarkNames[] = {u"ListProbabilityBookmark12", u"Heading:3", u"Toc:p1", u"Note"};

// Returns plain pointers in the order of the store. The store keeps the objects alive, so the list
// is good just until an edit changes what the store holds. The page's store must be a
// Host::CElementStore, since the cast is checked.
std::vector<IPageElement*> ListElements(const Host::CPage& page)
{
    std::vector<IPageElement*> elements;
    for (const auto& [id, element] :
         Host::CArchiveAccess::ElementsOf(Tsl::CheckCast<const Host::CElementStore>(page.GetElementStore()))) {
        elements.push_back(element.Get());
    }
    return elements;
}

// Keeps the store's order, so a pick by index lands on the corresponding text in two pages whose
// stores list their elements alike.
std::vector<IText*> ListTexts(const Host::CPage& page)
{
    std::vector<IText*> texts;
    for (IPageElement* element : ListElements(page)) {
        if (auto* text = dynamic_cast<IText*>(element)) {
            texts.push_back(text);
        }
    }
    return texts;
}

// Walks the tree depth first and puts a block before its own children. The block passed in is not
// added: for a root with children A and B, where A has a child A1, the result is A, A1, B. A root
// without children therefore gives an empty list.
void CollectBlocks(const IBlock& block, std::vector<IBlock*>& blocks)
{
    for (const auto& child : block.GetChildren()) {
        blocks.push_back(child.Get());
        CollectBlocks(*child, blocks);
    }
}

// The rectangle is never inverted, because the right and bottom edges are the left and top plus a
// draw that is not negative. With left 1500 and a width of 250 the right edge is 1750; a width or
// height of 0 gives an empty rectangle.
Tsl::CRect RandomRect(CRandom& random)
{
    const int left = random.Between(0, 2000);
    const int top = random.Between(0, 3000);
    // The width is drawn before the height, since a braced list is evaluated from left to right.
    return {left, top, left + random.Between(0, 400), top + random.Between(0, 300)};
}

// The context of one edit: the page, the random choices, and a paragraph to work on.
class CEditor {
public:
    CEditor(Host::CPage& page, CRandom& random) : page(page), random(random), texts(ListTexts(page)) {}

    // Returns the name of the edit, or an empty string when the chosen function declined. The
    // names in the table must not be empty, because the caller takes an empty one to mean that
    // nothing was done.
    std::string Edit()
    {
        using CEdit = std::pair<const char*, bool (CEditor::*)()>;
        // The position of an entry decides which draw selects it, so adding or moving entries
        // changes the sequence of edits that a given seed produces.
        static const CEdit edits[] = {{"insert char", &CEditor::InsertChar},
                                      {"insert line break", &CEditor::InsertLineBreak},
                                      {"delete chars", &CEditor::DeleteChars},
                                      {"replace char", &CEditor::ReplaceChar},
                                      {"set mark", &CEditor::SetMark},
                                      {"set hyperlink", &CEditor::SetHyperlink},
                                      {"add bookmark", &CEditor::AddBookmark},
                                      {"delete bookmarks", &CEditor::DeleteBookmarks},
                                      {"split", &CEditor::Split},
                                      {"join", &CEditor::Join},
                                      {"tab stops", &CEditor::EditTabStops},
                                      {"insert tab", &CEditor::InsertTab},
                                      {"apply params", &CEditor::ApplyParams},
                                      {"insert object", &CEditor::InsertObject},
                                      {"link", &CEditor::Link},
                                      {"paragraph", &CEditor::EditParagraph},
                                      {"recognized text", &CEditor::EditRecognized},
                                      {"block", &CEditor::EditBlock},
                                      {"element", &CEditor::EditElement},
                                      {"structure", &CEditor::EditStructure},
                                      {"named object", &CEditor::SetNamedObject},
                                      {"move paragraphs", &CEditor::MoveParagraphs},
                                      {"table cell", &CEditor::EditTableCell},
                                      {"frames and notes", &CEditor::EditFloats},
                                      {"page parts", &CEditor::EditPageParts},
                                      {"style", &CEditor::EditStyle}};
        const CEdit& edit = random.Pick(edits);
        return (this->*edit.second)() ? edit.first : "";
    }

private:
    // Null when the page has no texts, so callers check the result before using it.
    IText* PickText() { return texts.empty() ? nullptr : random.Pick(texts); }

    // Picks a text first and then one of its paragraphs. The result is null when the picked text
    // has no paragraphs, even if other texts have some; the edit then gives up and EditAtRandom
    // draws again.
    IParagraph* PickParagraph()
    {
        IText* text = PickText();
        if (text == nullptr || text->GetParagraphCount() == 0) {
            return nullptr;
        }
        // Both ends of Between can be drawn, hence the count minus one. The check above keeps the
        // range from becoming 0 to -1.
        return &text->GetParagraph(random.Between(0, text->GetParagraphCount() - 1));
    }

    // Makes a new parameters object in which language and flag are set each time, while style and
    // font formatting are touched only in some of the draws. Callers dereference the result within
    // the call, where the temporary pointer keeps the object alive until the statement ends.
    Tsl::CPtr<ICharParams> RandomParams()
    {
        auto params = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
        params->SetLanguage(static_cast<Glotta::LanguageId>(random.Between(0, 3)), random.Chance(0.5) ? u"en" : u"de");
        params->SetFlags(CharFlag::Uncertain, random.Chance(0.3));
        if (random.Chance(0.3)) {
            // Setting a null style explicitly is a case of its own, apart from leaving the style
            // untouched. Without a style collection the second draw is skipped, so pages edited in
            // parallel stay in step only if both have a collection or neither has.
            params->SetStyle(page.GetElementStore().GetStyles() != nullptr && random.Chance(0.5)
                                 ? &page.GetElementStore().GetStyles()->GetDefaultStyle()
                                 : nullptr);
        }
        if (random.Chance(0.5)) {
            IFontFormatting& font = params->EditFontFormatting();
            font.SetBold(random.Chance(0.5), random.Chance(0.5) ? FontSlot::All : FontSlot::Pdf);
            font.SetSize(random.Between(100, 300), FontSlot::All);
            font.SetFamily(random.Chance(0.5) ? u"Arial" : u"Courier New", FontClass::SansSerif, 0, FontSlot::Primary);
            font.SetItalic(random.Chance(0.5));
        }
        return params;
    }

    // A range that leaves the mark alone.
    CTextRange RandomRange(const IParagraph& paragraph)
    {
        // The start may equal the length, which gives an empty range at the end of the characters.
        // With 10 characters before the mark and start 7, the length is 0 to 3, so the range ends
        // at 10 at the latest.
        const int start = random.Between(0, paragraph.GetLengthWithoutMark());
        return {start, random.Between(0, paragraph.GetLengthWithoutMark() - start)};
    }

    bool InsertChar()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // The upper bound is the length without the mark, so a character can go directly before
        // the paragraph mark but not after it.
        paragraph->InsertChar(random.Between(0, paragraph->GetLengthWithoutMark()), random.Pick(Letters),
                              *RandomParams());
        return true;
    }

    bool InsertLineBreak()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // A line break is an ordinary insertion of the line separator character, with the same
        // limit before the mark as in InsertChar.
        paragraph->InsertChar(random.Between(0, paragraph->GetLengthWithoutMark()), LineSeparatorChar, *RandomParams());
        return true;
    }

    bool DeleteChars()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        CTextRange range = RandomRange(*paragraph);
        // Limits one edit to three characters, so a longer paragraph is not emptied at once: a
        // range of 8 from position 2 becomes 3 from position 2. An empty range stays empty and
        // still counts as an edit.
        range.length = std::min(range.length, 3);
        paragraph->DeleteChars(range);
        return true;
    }

    bool ReplaceChar()
    {
        IParagraph* paragraph = PickParagraph();
        // A paragraph holding nothing but its mark has no character to replace, and the range of
        // positions below would be 0 to -1.
        if (paragraph == nullptr || paragraph->GetLengthWithoutMark() == 0) {
            return false;
        }
        paragraph->ReplaceChar(random.Between(0, paragraph->GetLengthWithoutMark() - 1), random.Pick(Letters));
        return true;
    }

    bool SetMark()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // The draw covers the values from 0 to ContentsPageNumber, so a kind numbered above that
        // one would never be chosen here.
        const auto kind =
            static_cast<TextMarkKind>(random.Between(0, static_cast<int>(TextMarkKind::ContentsPageNumber)));
        paragraph->SetTextMark(RandomRange(*paragraph), kind, random.Chance(0.5) ? u"{4F2A}" : u"n");
        return true;
    }

    // Sets a new hyperlink, one taken from a character of some paragraph, or null. The null case
    // arises when no other paragraph is found or the chosen character has no link. The paragraph
    // that lends its link may also be the one being edited.
    bool SetHyperlink()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        Tsl::CPtr<IHyperlink> hyperlink;
        if (random.Chance(0.4)) {
            hyperlink = Tsl::MakeObject<Host::CHyperlink>();
            hyperlink->SetAddress(random.Chance(0.5) ? u"www.example.com" : u"Toc:p3");
            hyperlink->SetKind(random.Chance(0.5) ? HyperlinkKind::Web : HyperlinkKind::Document);
        } else if (IParagraph* other = PickParagraph(); other != nullptr && other->GetLength() > 0) {
            // The same object on two runs, which must stay one object.
            hyperlink = other->GetHyperlink(random.Between(0, other->GetLength() - 1));
        }
        paragraph->SetHyperlink(RandomRange(*paragraph), hyperlink.Get());
        // Changes the hyperlink object itself after it was set, with no further call on the
        // paragraph. When the object came from another run, this is an edit of a shared object.
        if (hyperlink && random.Chance(0.3)) {
            hyperlink->SetAddress(u"mail@example.com");
        }
        return true;
    }

    bool AddBookmark()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // Unlike RandomRange, this uses the full length, so a bookmark may take in the paragraph
        // mark or stand empty at the very end.
        const int start = random.Between(0, paragraph->GetLength());
        paragraph->AddBookmark(random.Pick(BookmarkNames), {start, random.Between(0, paragraph->GetLength() - start)});
        return true;
    }

    bool DeleteBookmarks()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // The name may not occur in the paragraph; the edit still reports success.
        paragraph->DeleteBookmarks(random.Pick(BookmarkNames));
        return true;
    }

    bool Split()
    {
        IParagraph* paragraph = PickParagraph();
        // A split needs a line on either side and a paragraph that ends with its mark. With 3
        // lines the draw below gives 1 or 2, which leaves at least one line in each part.
        if (paragraph == nullptr || paragraph->GetLineCount() < 2 || !paragraph->EndsWithMark()) {
            return false;
        }
        paragraph->SplitAfterLines(random.Between(1, paragraph->GetLineCount() - 1));
        return true;
    }

    bool Join()
    {
        IParagraph* paragraph = PickParagraph();
        // The edit counts as done only if JoinWithNext reports that it joined something.
        return paragraph != nullptr && paragraph->JoinWithNext();
    }

    bool EditTabStops()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // Positions are multiples of 360 from 0 to 7200, just 21 values, so stops at equal
        // positions come up often.
        const CTabStop stop{static_cast<TabAlignment>(random.Between(0, 2)),
                            static_cast<TabLeader>(random.Between(0, 4)), random.Between(0, 20) * 360};
        const int count = static_cast<int>(paragraph->GetTabStops().size());
        // An empty list must take this branch, since the other two need an index from 0 to count -
        // 1. With stops present, about half the draws add one, 35 in 100 replace one and 15 in 100
        // delete one.
        if (count == 0 || random.Chance(0.5)) {
            paragraph->AddTabStop(stop);
        } else if (random.Chance(0.7)) {
            // Replacing neither sorts nor merges.
            paragraph->SetTabStop(random.Between(0, count - 1), stop);
        } else {
            paragraph->DeleteTabStop(random.Between(0, count - 1));
        }
        return true;
    }

    bool InsertTab()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // About one tab in five is inserted with NoTabOffset in place of a numeric offset.
        paragraph->InsertTab(random.Between(0, paragraph->GetLengthWithoutMark()),
                             random.Chance(0.2) ? NoTabOffset : random.Between(0, 7200), *RandomParams());
        return true;
    }

    bool ApplyParams()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // The three parts of the mask are drawn independently, so font fields may name the size
        // while the general fields name the language, and flags may be empty.
        CCharParamsMask mask;
        mask.flags = random.Chance(0.5) ? CharFlags(CharFlag::Uncertain) : CharFlags();
        mask.fields = random.Chance(0.5) ? CharFields(CharField::Language) : CharFields(CharField::FontFormatting);
        mask.fontFields = random.Chance(0.5) ? FontFields(FontField::Size) : FontFields();
        paragraph->ApplyCharParams(RandomRange(*paragraph), *RandomParams(), mask);
        return true;
    }

    bool InsertObject()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        const CEmbeddedObject object = random.Chance(0.5)
                                           ? CEmbeddedObject(CEntryFieldObject{EntryFieldStyle::Dotted, 1440, 360})
                                           : CEmbeddedObject(CCheckBoxObject{random.Between(100, 300)});
        paragraph->InsertObject(random.Between(0, paragraph->GetLengthWithoutMark()), object, *RandomParams());
        return true;
    }

    bool Link()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr || paragraph->GetLength() == 0) {
            return false;
        }
        // The index must lie within the recognized text, so an empty text allows no link but
        // NoRecognizedIndex. That test comes first and keeps the draw from getting the range 0 to
        // -1. The linked position in the paragraph may be its mark.
        const int length = paragraph->GetRecognizedText().GetLength();
        paragraph->SetRecognizedIndex(random.Between(0, paragraph->GetLength() - 1),
                                      length == 0 || random.Chance(0.2) ? NoRecognizedIndex
                                                                        : random.Between(0, length - 1));
        return true;
    }

    bool EditParagraph()
    {
        IParagraph* paragraph = PickParagraph();
        if (paragraph == nullptr) {
            return false;
        }
        // A reference to the paragraph's own parameters, so the assignments below change the
        // paragraph directly, without a setter.
        CParagraphParams& params = paragraph->GetParams();
        params.alignment = static_cast<ParagraphAlignment>(random.Between(0, 2));
        params.leftIndent = random.Between(-360, 3600);
        // Held as an exact fraction between 1/10 and 3: a draw of 15 gives 15/10.
        params.lineSpacing.ratio = Tsl::rational(random.Between(1, 30), 10);
        params.dropCap.lineCount = random.Between(0, 3);
        const IStyleCollection* styles = page.GetElementStore().GetStyles();
        paragraph->SetStyle(styles != nullptr && random.Chance(0.7) ? &styles->GetDefaultStyle() : nullptr);
        // Never more than the paragraph's length. It is drawn apart from the line count above, so
        // a drop cap of 0 lines can come with a length of 2 and the other way round.
        paragraph->SetDropCapLength(random.Between(0, std::min(paragraph->GetLength(), 2)));
        paragraph->SetSpecial(random.Chance(0.2));
        CListMembership membership;
        membership.level = random.Between(0, 2);
        membership.numbers = {random.Between(1, 9), random.Between(1, 9)};
        paragraph->SetListMembership(membership);
        params.shadingMargins.top = random.Between(0, 50);
        params.boxSides = random.Chance(0.2) ? 0xF : 0;
        return true;
    }

    bool EditRecognized()
    {
        IText* text = PickText();
        if (text == nullptr) {
            return false;
        }
        IRecognizedText& recognized = text->GetRecognizedText();
        // Drawn before the kind of edit is chosen, so the random source advances by these values
        // even when the edit uses only a line's geometry or gives up.
        CRecognizedCharParams params;
        params.rect = RandomRect(random);
        params.baseline = random.Between(0, 50);
        params.fontSize = random.Between(0, 400);
        params.lineIndex = random.Between(-1, 9);
        // Only additions, so that the links of paragraphs stay within the text.
        switch (random.Between(0, 3)) {
        case 0:
            recognized.AppendChar(random.Pick(Letters), params);
            break;
        case 1:
            recognized.AppendLineBreak(params);
            break;
        case 2:
            // Nothing has been changed yet when this returns false, so the next attempt finds the
            // page as it was.
            if (recognized.GetLength() == 0) {
                return false;
            }
            recognized.SetParams(random.Between(0, recognized.GetLength() - 1), params);
            break;
        default:
            if (recognized.GetLineCount() == 0) {
                return false;
            }
            recognized.SetLineGeometry(random.Between(0, recognized.GetLineCount() - 1), RandomRect(random),
                                       random.Chance(0.5));
        }
        return true;
    }

    bool EditBlock()
    {
        std::vector<IBlock*> blocks;
        CollectBlocks(page.GetLayout().GetRoot(), blocks);
        if (blocks.empty()) {
            return false;
        }
        IBlock& block = *random.Pick(blocks);
        if (random.Chance(0.5)) {
            // Setting an empty region first discards the old one. The copy then starts empty, and
            // the final region consists of just the two rectangles added to it.
            block.SetRegion(*Tsl::CreateObject<Image::IRegion>(Image::IRegion::ClassName));
            auto region = block.GetRegion().Copy();
            region->Add(RandomRect(random));
            region->Add(RandomRect(random));
            block.SetRegion(*region);
        }
        // The order number and background colour are set through Host::CBlockState, so blocks in
        // the layout must be of that type for the checked cast to succeed.
        auto& state = Tsl::CheckCast<Host::CBlockState>(block);
        state.SetOrderNumber(random.Between(-1, 5));
        state.SetBackgroundColor(Image::CColor(random.Between(0, 255), 40, 80));
        if (auto* text = dynamic_cast<ITextBlock*>(&block)) {
            // Reads the properties, changes two fields and writes them back, so the remaining
            // fields keep their values.
            CTextBlockProperties properties = text->GetProperties();
            properties.role =
                random.OneOf({TextBlockRole::Unassigned, TextBlockRole::RunningTitle, TextBlockRole::Footnote});
            properties.certainPurposes = random.Chance(0.5) ? TextPurposes(TextPurpose::Heading) : TextPurposes();
            text->SetProperties(properties);
        }
        return true;
    }

    bool EditElement()
    {
        const std::vector<IPageElement*> elements = ListElements(page);
        if (elements.empty()) {
            return false;
        }
        IPageElement& element = *random.Pick(elements);
        // Works on a copy and sets it back, so the shape grows by one rectangle and keeps what it
        // had, in contrast to the region in EditBlock.
        auto shape = element.GetShape().Copy();
        shape->Add(RandomRect(random));
        element.SetShape(*shape);
        element.SetColumn(random.Between(0, 2));
        if (auto* picture = dynamic_cast<ITextPicture*>(&element)) {
            picture->SetInline(random.Chance(0.5));
            picture->SetBackgroundColor(Image::CColor(10, 20, random.Between(0, 255)));
        } else if (auto* text = dynamic_cast<IText*>(&element)) {
            text->SetRole(random.OneOf({TextRole::Column, TextRole::Footnote, TextRole::RunningTitle}));
        }
        return true;
    }

    bool EditStructure()
    {
        IPageStructure& structure = page.GetStructure();
        switch (random.Between(0, 3)) {
        case 0: {
            IPageSection& section = structure.AddSection(RandomRect(random));
            section.SetProperties({.hasUniformColumns = random.Chance(0.5)});
            // The column is added before the column stream is asked for, so the section has a
            // column for the stream to belong to.
            section.AddColumn(RandomRect(random));
            const std::vector<IPageElement*> elements = ListElements(page);
            if (!elements.empty()) {
                section.GetColumnStream().AddElement(*random.Pick(elements));
            }
            break;
        }
        case 1: {
            std::vector<IBlock*> blocks;
            CollectBlocks(page.GetLayout().GetRoot(), blocks);
            Tsl::CArray<CBlockId> order;
            // Takes about half of the blocks and keeps their order from the tree walk. The
            // resulting reading order may be empty or leave blocks out.
            for (const IBlock* block : blocks) {
                if (random.Chance(0.5)) {
                    order.Add(block->GetId());
                }
            }
            structure.SetReadingOrder(order.Span());
            break;
        }
        case 2:
            structure.SetMargins({random.Between(0, 900), 720, 720, random.Between(0, 900)});
            structure.SetPageLabel(random.Chance(0.5) ? u"iv" : u"12");
            break;
        default:
            structure.Reset();
        }
        return true;
    }

    bool SetNamedObject()
    {
        auto info = Tsl::MakeObject<Host::CPageInfo>();
        info->ReadPage(page);
        // Comes after ReadPage, so the drawn number is the one that the object ends up with.
        info->SetPageNumber(random.Between(-1, 40));
        // With two possible names, later edits replace earlier values, and about one time in five
        // the value set is null. This edit needs no content on the page.
        page.GetNamedObjects().SetValue(random.Chance(0.5) ? u"Lumora.PageInfo" : u"Other",
                                        random.Chance(0.8) ? info : nullptr);
        return true;
    }

    bool MoveParagraphs()
    {
        IText* text = PickText();
        if (text == nullptr || text->GetParagraphCount() < 2) {
            return false;
        }
        // Target identifiers come from a range of 1001 values, so a later move can reach a text
        // that an earlier one moved paragraphs to. They are drawn, not freshly generated, which
        // keeps them repeatable.
        const CBlockId to{{0xA0000000U + static_cast<std::uint32_t>(random.Between(0, 1000)), 7, 7, 7}};
        if (to == text->GetBlockId()) {
            return false;
        }
        // The second argument runs from 1 to the count minus one, 1 to 3 for four paragraphs,
        // which is why at least two paragraphs are needed.
        page.GetElementStore().MoveParagraphs(text->GetBlockId(), random.Between(1, text->GetParagraphCount() - 1), to);
        // The move can change which texts the store holds, so pointers listed before it may be out
        // of date.
        texts = ListTexts(page);
        return true;
    }

    bool EditTableCell()
    {
        for (IPageElement* element : ListElements(page)) {
            // Works on the first table in store order that has cells, and the random choice is
            // among its cells only. Tables without cells are passed over.
            if (auto* table = dynamic_cast<ITextTable*>(element); table != nullptr && !table->GetCells().empty()) {
                ITextTableCell& cell = *random.Pick(table->GetCells());
                cell.SetBackgroundColor(Image::CColor(random.Between(0, 255), 0, 0));
                cell.SetVerticalAlignment(static_cast<VerticalAlignment>(random.Between(0, 2)));
                return true;
            }
        }
        return false;
    }

    IPageElement* PickElement()
    {
        const std::vector<IPageElement*> elements = ListElements(page);
        return elements.empty() ? nullptr : random.Pick(elements);
    }

    // Never fails: with no sections it adds one, and otherwise it still adds one in about a fifth
    // of the draws. That lets EditFloats work on a page without any structure.
    IPageSection& PickSection()
    {
        IPageStructure& structure = page.GetStructure();
        if (structure.GetSections().empty() || random.Chance(0.2)) {
            return structure.AddSection(RandomRect(random));
        }
        return *random.Pick(structure.GetSections());
    }

    // Adds an element if the page has one, and a region of one rectangle in either case, so the
    // stream gains something even on an empty page. The element may already belong to another
    // stream.
    void FillStream(IElementStream& stream)
    {
        if (IPageElement* element = PickElement()) {
            stream.AddElement(*element);
        }
        auto region = Tsl::CreateObject<Image::IRegion>(Image::IRegion::ClassName);
        region->Add(RandomRect(random));
        stream.AddRegion(*region);
    }

    bool EditFloats()
    {
        IPageSection& section = PickSection();
        if (random.Chance(0.5)) {
            IPageFrameGroup& group = section.AddFrameGroup();
            CFrameGroupProperties properties;
            properties.referenceName = u"Scriptora10IncutReference7";
            properties.anchorOffset = random.Between(0, 900);
            properties.placement = FramePlacement::TopAndBottom;
            group.SetProperties(properties);
            IPageFrame& frame = group.AddFrame();
            frame.SetLook({FrameSides(FrameSide::Left), Image::CColor(1, 2, 3), FrameBorderStyle::Dotted});
            FillStream(frame.GetStream());
        } else {
            IPageFootnote& footnote = section.AddFootnote();
            CFootnotePlacement placement;
            // The identifier is built from a draw so that it can be repeated; with 99 possible
            // values, two footnotes may get the same one.
            placement.id = Tsl::CGuid{static_cast<std::uint32_t>(random.Between(1, 99))};
            placement.column = random.Between(0, 1);
            placement.continuesPrevious = random.Chance(0.3);
            footnote.SetPlacement(placement);
            footnote.SetNumber(random.Between(-1, 9), nullptr);
            FillStream(footnote.GetStream());
            // There are two names for any number of footnotes, so repeated edits bind a name again
            // to a different footnote.
            page.GetStructure().BindFootnoteName(random.Chance(0.5) ? u"{A}" : u"{B}", footnote);
        }
        return true;
    }

    bool EditPageParts()
    {
        IPageStructure& structure = page.GetStructure();
        switch (random.Between(0, 5)) {
        case 0:
            FillStream(
                structure.AddContainer(random.Chance(0.5) ? PageContainerKind::Garbage : PageContainerKind::Artefacts)
                    .GetStream());
            break;
        case 1: {
            IRunningTitleContainer& title =
                structure.EditRunningTitle(random.Chance(0.5) ? RunningTitleSide::Header : RunningTitleSide::Footer);
            title.SetRect(RandomRect(random));
            if (IPageElement* element = PickElement()) {
                title.AddElement(*element);
            }
            IRunningTitleItem& item = title.AddTextItem();
            item.SetRect(RandomRect(random));
            // Adds a paragraph and puts a mark at position 0, so the item's text gains a paragraph
            // made up of its mark alone.
            item.GetText().AddParagraph().InsertParagraphMark(0, *RandomParams());
            break;
        }
        case 2: {
            // The structure hands out a reference to the entry it has just added, and the fields
            // are filled in afterwards. Lines and outline entries below work the same way.
            CPageBackground& background = structure.AddBackground();
            background.color = Image::CColor(200, 200, random.Between(0, 255));
            background.region = Tsl::CreateObject<Image::IRegion>(Image::IRegion::ClassName);
            background.region->Add(RandomRect(random));
            break;
        }
        case 3: {
            CPageLine& line = structure.AddLine();
            line.start = {random.Between(0, 900), 100};
            // Derived from the start, so the line is 500 long at any draw: from x 300 it runs to
            // 800.
            line.end = {line.start.x + 500, 100};
            line.kind = PageLineKind::ColumnSeparator;
            break;
        }
        case 4: {
            COutlineEntry& entry = structure.AddOutlineEntry();
            entry.level = random.Between(0, 3);
            entry.title = u"Chapter";
            entry.bookmarkNames.Add(u"Heading:1");
            break;
        }
        default:
            structure.SetContentRect(RandomRect(random));
            structure.SetRightHandPage(random.Chance(0.5));
        }
        return true;
    }

    bool EditStyle()
    {
        IStyleCollection* styles = page.GetElementStore().GetStyles();
        IParagraph* paragraph = PickParagraph();
        if (styles == nullptr || paragraph == nullptr) {
            return false;
        }
        // Not CreateStyle, whose identifiers are random: the twins of a test must get the same ones.
        const Tsl::CPtr<IParagraphStyle> style =
            Tsl::MakeObject<Host::CParagraphStyle>(u"Heading", Tsl::CGuid{static_cast<std::uint32_t>(random.Next())});
        style->SetKind(ParagraphStyleKind::Heading, random.Between(0, 3));
        style->GetParams().leftIndent = random.Between(0, 700);
        style->GetFontFormatting().SetSize(random.Between(200, 400), FontSlot::All);
        if (random.Chance(0.5)) {
            // The style is registered under the level it was given above. In the other half of the
            // draws the collection is not told of it, and the paragraph refers to a style that was
            // not added there.
            styles->AddStyle(ParagraphStyleKind::Heading, style->GetLevel(), *style);
        }
        paragraph->SetStyle(style.Get());
        return true;
    }

    Host::CPage& page;
    // The caller's generator, held by reference, so draws made here also advance the caller's
    // sequence, those of declined edits included.
    CRandom& random;
    // Pointers to objects that the page's store keeps alive, listed when the editor is built and
    // again after paragraphs are moved.
    std::vector<IText*> texts;
};

} // namespace

// Repeats until an edit succeeds and returns its name, which is never empty. The loop ends even
// for an empty page, because some edits, such as setting a named object or adding page parts, need
// no existing content.
std::string EditAtRandom(Host::CPage& page, CRandom& random)
{
    for (;;) {
        // A new editor for each attempt lists the texts afresh, so no pointers are carried over
        // from an earlier one.
        if (std::string name = CEditor(page, random).Edit(); !name.empty()) {
            return name;
        }
    }
}

} // namespace TestSupport
