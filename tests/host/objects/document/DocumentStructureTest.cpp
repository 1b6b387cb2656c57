/*
 * Builds a host document's structure through its interfaces and checks that it reads back the
 * same, also after pages are unloaded, loaded, moved or removed and after the output changes stage
 * or completes. The fixture gives each of its tests a new two-page document, and its helpers turn
 * page and block positions into page elements and a flow into the page indexes of its items.
 * Sections, flows and page structures refer to elements that belong to the pages, so many tests
 * change the pages between writing and reading. The finder data tests do without the fixture: they
 * duplicate a filled object, store it to bytes and load it again.
 */
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/HostClasses.h"
#include "host/objects/Page.h"
#include "host/objects/document/Document.h"
#include "host/objects/image/Region.h"
#include "host/objects/text/CharParams.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/FootnoteGroups.h"
#include "hostapi/document/Lists.h"
#include "hostapi/document/Outline.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphParams.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Archive.h"
#include "tessil/Registry.h"
#include "tests/support/Errors.h"

#include <gmock/gmock.h>

#include <functional>

using namespace DocumentProcessing;
using namespace TextLayout;
using testing::ElementsAre;

namespace {

Tsl::CPtr<Image::IRegion> RegionOf(const Tsl::CRect& rect)
{
    // The rectangle is set while the pointer still has the concrete type; the return then converts
    // it to a pointer to the interface.
    auto region = Tsl::MakeObject<Host::CRegion>();
    region->SetRect(rect);
    return region;
}

// Two pages; the first holds two text blocks of two and one paragraphs, the second one block and a picture.
class DocumentStructure : public testing::Test {
protected:
    // The tests address blocks by their order of creation here: Element(0, 0) is the text with two
    // paragraphs, Element(0, 1) the text with one, Element(1, 0) the text of the second page and
    // Element(1, 1) its picture. Adding or reordering blocks changes what those calls return.
    DocumentStructure()
    {
        Host::CPage& first = document->AddNewPage({1000, 1400}, 300).EditContent();
        AddText(first, {100, 100, 900, 300}, 2);
        AddText(first, {100, 400, 900, 600}, 1);
        Host::CPage& second = document->AddNewPage({1000, 1400}, 300).EditContent();
        AddText(second, {100, 100, 900, 300}, 1);
        // The picture's element is created under the identifier of its block, so that Element
        // finds it by the same lookup as a text.
        second.GetElementStore().CreatePicture(second.AddPicture({100, 700, 500, 900}).GetId());
    }

    static void AddText(Host::CPage& page, const Tsl::CRect& rect, int paragraphCount)
    {
        IText& text = *page.GetElementStore().FindText(page.AddText(rect).GetId());
        // The count starts at 1 because a new page text already holds one paragraph: for
        // paragraphCount 2 the loop adds one, for 1 it adds none. An added paragraph gets its mark
        // at once, so its characters are "\n" and later insertions at 0 go before the mark.
        for (int i = 1; i < paragraphCount; ++i) {
            text.AddParagraph().InsertParagraphMark(0, *Tsl::MakeObject<Host::CCharParams>());
        }
    }

    // Goes from the place in the page's block list to the block's identifier, and from there to
    // the element in the page's store. The result is dereferenced without a check, so the block
    // must exist and have an element.
    IPageElement& Element(int page, int block) const
    {
        const Host::CPage& content = document->GetPage(page).GetContent();
        return *content.GetElementStore().FindElement(content.ListBlocks()[block]->GetId());
    }

    // Walks the flow as its users do, from the first item through GetNextItem until null, and
    // gives one page index for each item. A text with two paragraphs therefore shows its page
    // twice.
    static Tsl::CArray<int> ItemPages(const IDocumentFlow& flow)
    {
        Tsl::CArray<int> pages;
        for (const IFlowItem* item = flow.GetFirstItem(); item != nullptr; item = flow.GetNextItem(*item)) {
            pages.Add(item->GetPageIndex());
        }
        return pages;
    }

    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
    // A reference into the document, so it has to be declared after it: members are initialised in
    // the order of their declaration, and the constructor body runs after both.
    Host::CDocumentStructure& structure = document->GetStructure();
};

TEST_F(DocumentStructure, ASectionReadsBackWhatWasWritten)
{
    IDocumentSection& section = structure.AddSection();
    section.SetProperties({.isFirstOnPage = true, .firstPageDistance = 300, .startsPage = true});
    section.SetPaper({.margins = {700, 800, 900, 1000}, .hasMirroredMargins = true, .pageSize = {59500, 84200}});
    section.SetColumns({.columns = {{0, 20000}, {21000, 41000}}, .hasSeparatorLines = true});
    section.SetRightToLeft(true);
    IDocumentFlow& flow = section.EditMainFlow();
    // The arguments are the page index, the element, a number that is read back as the entry's
    // streamValue, and an optional anchor element. The same element is added twice in a row to
    // show that the repeat makes no second entry.
    flow.AddElement(0, Element(0, 0), 5, nullptr);
    flow.AddElement(0, Element(0, 0), 5, nullptr);
    // The anchor is given as an element but is read back below as its block identifier.
    flow.AddElement(1, Element(1, 0), 6, &Element(1, 1));
    // Each once also when an element of an earlier page comes again, or a new one after it.
    flow.AddElement(0, Element(0, 0), 8, nullptr);
    flow.AddElement(0, Element(0, 1), 9, nullptr);
    // After the completion call the flow lets go of what it holds beside its elements, but still takes each once.
    structure.Complete();
    flow.AddElement(1, Element(1, 0), 7, nullptr);
    flow.AddElement(0, Element(0, 1), 10, nullptr);

    ASSERT_THAT(structure.GetSections(), testing::SizeIs(1));
    const IDocumentSection& read = *structure.GetSections()[0];
    // Four values are compared although the write named three; the remaining one is expected to be
    // true without having been named there.
    EXPECT_EQ(read.GetProperties(), (CSectionProperties{true, 300, true, true}));
    EXPECT_EQ(read.GetPaper().margins, (CPageMargins{700, 800, 900, 1000}));
    EXPECT_TRUE(read.GetPaper().hasMirroredMargins);
    EXPECT_EQ(read.GetPaper().pageSize, (Tsl::CSize{59500, 84200}));
    EXPECT_EQ(read.GetPaper().pagesPerSheet, 1);
    EXPECT_THAT(read.GetColumns().columns, ElementsAre(CColumnBounds{0, 20000}, CColumnBounds{21000, 41000}));
    EXPECT_TRUE(read.GetColumns().hasSeparatorLines);
    EXPECT_TRUE(read.IsRightToLeft());
    ASSERT_NE(read.GetMainFlow(), nullptr);
    // Seven calls leave three entries, in the order in which the elements first came. Each keeps
    // the number of its first call, 5, 6 and 9; the repeats with 8, 7 and 10 change nothing.
    EXPECT_THAT(read.GetMainFlow()->GetElements(),
                ElementsAre(CFlowElement{0, Element(0, 0).GetBlockId(), 5, {}},
                            CFlowElement{1, Element(1, 0).GetBlockId(), 6, Element(1, 1).GetBlockId()},
                            CFlowElement{0, Element(0, 1).GetBlockId(), 9, {}}));
    EXPECT_EQ(read.GetFirstPageIndex(), 0);
    // The last page is 1 although the last entry lies on page 0, so the page range cannot be taken
    // from the ends of the list.
    EXPECT_EQ(read.GetLastPageIndex(), 1);
}

// Nothing of an unloaded page can be read, and a walk takes any item that it cannot read as a break.
TEST_F(DocumentStructure, AFlowShowsTheElementsOfAnUnloadedPageThatFollowOneAnotherAsOneItem)
{
    IDocumentFlow& flow = structure.AddSection().EditMainFlow();
    flow.AddElement(0, Element(0, 0), 0, nullptr);
    flow.AddElement(0, Element(0, 1), 0, nullptr);
    flow.AddElement(1, Element(1, 0), 0, nullptr);
    flow.AddElement(1, Element(1, 1), 0, nullptr);
    // With both pages loaded, page 0 gives three items, two paragraphs and one, and page 1 gives
    // two, a paragraph and the picture.
    EXPECT_THAT(ItemPages(flow), ElementsAre(0, 0, 0, 1, 1));

    ASSERT_TRUE(structure.UnloadPage(document->GetPage(0)));
    EXPECT_THAT(ItemPages(flow), ElementsAre(0, 1, 1));
    EXPECT_TRUE(flow.GetFirstItem()->GetFlags().Has(FlowItemFlag::PageNotLoaded));
    ASSERT_TRUE(structure.UnloadPage(document->GetPage(1)));
    // Only neighbours of the same page merge: with both pages unloaded there is still one item for
    // each page, not one for the whole flow.
    EXPECT_THAT(ItemPages(flow), ElementsAre(0, 1));
    structure.LoadPage(document->GetPage(0));
    // Loading page 0 brings back its three items, while page 1 stays a single one.
    EXPECT_THAT(ItemPages(flow), ElementsAre(0, 0, 0, 1));
}

TEST_F(DocumentStructure, AFlowShowsTheParagraphsOfItsTextsAndMarksWhatItCannotShow)
{
    IDocumentFlow& flow = structure.AddSection().EditMainFlow();
    flow.AddElement(0, Element(0, 0), 0, nullptr);
    flow.AddElement(1, Element(1, 1), 0, nullptr);
    // The text is anchored to the picture added just before it; this anchor is what the flag check
    // below relies on.
    flow.AddElement(1, Element(1, 0), 0, &Element(1, 1));
    flow.AddElement(0, Element(0, 1), 0, nullptr);

    EXPECT_THAT(ItemPages(flow), ElementsAre(0, 0, 1, 1, 0));
    const IFlowItem* first = flow.GetFirstItem();
    // A text piece tells which text, and which paragraph of it, the character at a position comes
    // from. For the first item that is paragraph 0 of the first text.
    const CTextPiece piece = dynamic_cast<IParagraph&>(*first->GetElement()).GetTextPiece(0);
    EXPECT_EQ(piece.text, &Element(0, 0));
    EXPECT_EQ(piece.paragraphIndex, 0);
    // Two steps lead past the two paragraphs of the first text to the picture, the third item.
    const IFlowItem* picture = flow.GetNextItem(*flow.GetNextItem(*first));
    EXPECT_EQ(picture->GetElement(), &Element(1, 1));
    // An item's element is a paragraph only for texts; for the picture it is the page element
    // itself, so code that walks a flow has to test the cast.
    EXPECT_EQ(dynamic_cast<IParagraph*>(picture->GetElement()), nullptr);
    EXPECT_TRUE(flow.GetNextItem(*picture)->GetFlags().Has(FlowItemFlag::Anchored));

    ASSERT_TRUE(structure.UnloadPage(document->GetPage(1)));
    const IFlowItem* item = flow.GetNextItem(*flow.GetNextItem(*flow.GetFirstItem()));
    EXPECT_EQ(item->GetElement(), nullptr);
    EXPECT_TRUE(item->GetFlags().Has(FlowItemFlag::PageNotLoaded));
    // The two elements of the unloaded page stay two items here, unlike those in the test before:
    // the second of them was added with an anchor.
    EXPECT_THAT(ItemPages(flow), ElementsAre(0, 0, 1, 1, 0));
}

TEST_F(DocumentStructure, JoiningParagraphsOfTwoPagesLeavesBothTextsAsTheyWere)
{
    const auto params = Tsl::MakeObject<Host::CCharParams>();
    IText& firstText = static_cast<IText&>(Element(0, 0));
    IText& secondText = static_cast<IText&>(Element(1, 0));
    // The letter goes into the last paragraph of the first text, since that is the one next to the
    // second text in the flow.
    firstText.GetParagraph(1).InsertChar(0, u'a', *params);
    secondText.GetParagraph(0).InsertChar(0, u'b', *params);
    secondText.GetParagraph(0).AddBookmark(u"Mark", {0, 1});
    IDocumentFlow& flow = structure.AddSection().EditMainFlow();
    flow.AddElement(0, firstText, 0, nullptr);
    flow.AddElement(1, secondText, 0, nullptr);
    // The second item is paragraph 1 of the first text; the item after it is the only paragraph of
    // the second text.
    const IFlowItem& item = *flow.GetNextItem(*flow.GetFirstItem());
    auto& paragraph = dynamic_cast<IParagraph&>(*item.GetElement());

    ASSERT_TRUE(paragraph.JoinWithNext());

    // In the joined paragraph a line separator stands where the first part's paragraph mark was.
    // The positions are 0 for "a", 1 for the separator, 2 for "b" and 3 for the mark that ends the
    // whole.
    EXPECT_EQ(paragraph.GetChars(), u"a\u2028b\n");
    EXPECT_EQ(paragraph.GetLineCount(), 2);
    // Ranges are a start and a length: the first line covers positions 0 and 1 with its separator,
    // the second covers 2 and 3 with the mark.
    EXPECT_THAT(paragraph.GetLineRanges(), ElementsAre(CTextRange{0, 2}, CTextRange{2, 2}));
    EXPECT_EQ(paragraph.GetPageId(0), document->GetPage(0).GetId());
    // A joined paragraph has no single page; the page has to be asked for by position, and it
    // changes at position 2.
    EXPECT_EQ(paragraph.GetPageId(2), document->GetPage(1).GetId());
    EXPECT_EQ(paragraph.GetTextPiece(2).text, &secondText);
    EXPECT_EQ(paragraph.GetTextPiece(2).paragraphIndex, 0);
    // The bookmark was set at {0, 1} in the second text and moves by the two characters now in
    // front of it.
    EXPECT_EQ(paragraph.GetBookmark(0).range, (CTextRange{2, 1}));
    // A run that is compared by text piece ends where the second text begins.
    EXPECT_EQ(paragraph.FindRunEnd(0, {.fields = CharField::TextPiece}), 2);
    // The joined item has taken in the one that followed, so the walk ends after it.
    EXPECT_EQ(flow.GetNextItem(item), nullptr);
    // The join belongs to the flow alone: the page texts keep their number of paragraphs, and each
    // part keeps its own mark.
    EXPECT_EQ(firstText.GetParagraphCount(), 2);
    EXPECT_EQ(firstText.GetParagraph(1).GetChars(), u"a\n");
    EXPECT_EQ(secondText.GetParagraph(0).GetChars(), u"b\n");
    // Nothing follows in the flow any more, so a second join answers false and does not throw.
    EXPECT_FALSE(paragraph.JoinWithNext());
    // The range {0, 3} reaches from the first text into the second. Such a deletion throws before
    // it changes anything, as the length of 4 shows.
    EXPECT_THROW(paragraph.DeleteChars({0, 3}), Tsl::CInternalError);
    EXPECT_EQ(paragraph.GetLength(), 4);

    // A range inside one piece is allowed and goes through to the text behind it: position 2 of
    // the joined paragraph is position 0 of the second text.
    paragraph.DeleteChars({2, 1});
    EXPECT_EQ(secondText.GetParagraph(0).GetChars(), u"\n");
    ASSERT_TRUE(structure.UnloadPage(document->GetPage(1)));
    structure.LoadPage(document->GetPage(1));
    // The paragraph is fetched anew from the flow after the page was unloaded and loaded. Both the
    // join and the deletion are still there.
    const auto& again = dynamic_cast<IParagraph&>(*flow.GetNextItem(*flow.GetFirstItem())->GetElement());
    EXPECT_EQ(again.GetChars(), u"a\u2028\n");
}

TEST_F(DocumentStructure, FrameGroupsAndFootnotesReadBackAndNamesBindToFootnotes)
{
    IDocumentSection& section = structure.AddSection();
    IDocumentFrameGroup& group = section.AddFrameGroup();
    const CFrameGroupProperties properties{.referenceName = u"Scriptora10IncutReference{1}",
                                           .isAfterAnchor = true,
                                           .anchorOffset = 400,
                                           .sectionOffset = 100,
                                           .anchorColumn = 1,
                                           .isOnOddPage = true,
                                           .placement = FramePlacement::TextOnLeft,
                                           .margins = {100, 200, 300, 400}};
    group.SetProperties(properties);
    group.SetRegion(*RegionOf({0, 0, 5000, 3000}));
    IDocumentFrame& frame = group.AddFrame();
    frame.SetLook({FrameSide::Left | FrameSide::Top, Image::WhiteColor, FrameBorderStyle::Dotted});
    frame.SetRegion(*RegionOf({10, 10, 4000, 2000}));
    frame.GetFlow().AddElement(1, Element(1, 1), 2, nullptr);
    IFootnoteGroup& footnoteGroup = structure.GetFootnoteGroups().AddGroup();
    IDocumentFootnote& footnote = section.AddFootnote();
    // The anchor refers to the group itself, and the same object is expected back below.
    footnote.SetAnchor({.number = 3, .group = &footnoteGroup, .column = 1, .columnBounds = CColumnBounds{5, 9}});
    footnote.GetFlow().AddElement(0, Element(0, 1), 1, nullptr);
    // A name has to be registered before it can be bound; the binding of an unregistered name at
    // the end of the test throws.
    structure.RegisterReferenceName(u"Note3");
    structure.BindReferenceName(u"Note3", footnote);

    const IDocumentSection& read = *structure.GetSections()[0];
    ASSERT_THAT(read.GetFrameGroups(), testing::SizeIs(1));
    EXPECT_EQ(read.GetFrameGroups()[0]->GetProperties(), properties);
    EXPECT_EQ(read.GetFrameGroups()[0]->GetRegion().GetBoundingRect(), (Tsl::CRect{0, 0, 5000, 3000}));
    const IDocumentFrame& readFrame = *read.GetFrameGroups()[0]->GetFrames()[0];
    EXPECT_EQ(readFrame.GetLook().borderStyle, FrameBorderStyle::Dotted);
    EXPECT_TRUE(readFrame.GetLook().borderSides.Has(FrameSide::Top));
    EXPECT_EQ(readFrame.GetRegion().GetBoundingRect(), (Tsl::CRect{10, 10, 4000, 2000}));
    EXPECT_EQ(readFrame.GetFlow().GetElements()[0].streamValue, 2);
    const IDocumentFootnote& readFootnote = *read.GetFootnotes()[0];
    EXPECT_EQ(readFootnote.GetAnchor().number, 3);
    EXPECT_EQ(readFootnote.GetAnchor().group.Get(), &footnoteGroup);
    EXPECT_EQ(readFootnote.GetAnchor().columnBounds, (CColumnBounds{5, 9}));
    EXPECT_EQ(structure.FindFootnote(u"Note3"), &footnote);
    EXPECT_THAT(readFootnote.GetReferenceNames(), ElementsAre(u"Note3"));
    // The further flows are those of the frame and of the footnote.
    EXPECT_EQ(read.GetFurtherFlows().Size(), 2);
    // The main flow comes into being through EditMainFlow, which this test does not call, so
    // readers must be ready for null.
    EXPECT_EQ(read.GetMainFlow(), nullptr);
    EXPECT_THROW(structure.BindReferenceName(u"Unknown", footnote), Tsl::CInternalError);
    // The failed binding above has left no trace of the name.
    EXPECT_EQ(structure.FindFootnote(u"Unknown"), nullptr);
}

TEST_F(DocumentStructure, ClearingSectionsKeepsThePagesElements)
{
    structure.AddSection().EditMainFlow().AddElement(0, Element(0, 0), 0, nullptr);
    // The address is kept to show below that the element is the same object and not one built
    // again.
    IPageElement* element = &Element(0, 0);

    structure.ClearSections();

    EXPECT_TRUE(structure.GetSections().empty());
    // A section only refers to the elements in its flows; the page's store keeps them, so clearing
    // the sections takes nothing from the page.
    EXPECT_EQ(&Element(0, 0), element);
    EXPECT_EQ(static_cast<IText*>(element)->GetParagraphCount(), 2);
}

TEST_F(DocumentStructure, AFootnoteGroupStaysWithTheFootnotesOfItsPagesAfterTheCollectionIsCleared)
{
    IFootnoteGroup& group = structure.GetFootnoteGroups().AddGroup();
    group.SetNumbering(FootnoteNumbering::LowerRoman);
    group.SetContinuous(true);
    group.SetSeparator(true);
    // This identifier ties the page's footnote to the lookup: ResolveFootnoteGroup gets it and
    // answers with the group given in SetNumber.
    const Tsl::CGuid id = Tsl::CGuid::Create();
    IPageFootnote& pageFootnote = document->GetPage(1).GetStructure().AddSection({}).AddFootnote();
    pageFootnote.SetPlacement({.id = id, .anchorPoint = {300, 400}, .column = 1, .isContinued = true});
    pageFootnote.SetNumber(4, &group);

    // From here on the collection no longer holds the group, and the page's footnote is what keeps
    // it alive. The checks on its numbering and flags would otherwise read a group that is gone.
    structure.GetFootnoteGroups().Clear();
    ASSERT_TRUE(structure.UnloadPage(document->GetPage(1)));

    EXPECT_TRUE(structure.GetFootnoteGroups().GetGroups().empty());
    IFootnoteGroup* resolved = structure.ResolveFootnoteGroup(id);
    ASSERT_EQ(resolved, &group);
    EXPECT_EQ(resolved->GetNumbering(), FootnoteNumbering::LowerRoman);
    EXPECT_TRUE(resolved->IsContinuous() && resolved->HasSeparator());
    EXPECT_EQ(structure.ResolveFootnoteGroup(Tsl::CGuid::Create()), nullptr);
    // The page's structure, unlike its contents, stays readable while the page is unloaded.
    EXPECT_EQ(document->GetPage(1).GetStructure().GetSections()[0]->GetFootnotes()[0]->GetPlacement().anchorPoint,
              (Tsl::CPoint{300, 400}));
}

// The structure answers from an index of the pages' footnotes, which every change to them must renew.
TEST_F(DocumentStructure, ResolvesAFootnoteGroupFromTheFirstPageThatGivesItAfterEveryChangeToThePages)
{
    IFootnoteGroup& first = structure.GetFootnoteGroups().AddGroup();
    IFootnoteGroup& second = structure.GetFootnoteGroups().AddGroup();
    const Tsl::CGuid id = Tsl::CGuid::Create();
    // Each call adds a footnote in a section of its own, always with the same identifier, so that
    // several footnotes compete for one answer.
    const auto addFootnote = [&](int page, IFootnoteGroup* group) -> IPageFootnote& {
        IPageFootnote& footnote = document->GetPage(page).GetStructure().AddSection({}).AddFootnote();
        footnote.SetPlacement({.id = id});
        footnote.SetNumber(1, group);
        return footnote;
    };
    IPageFootnote& later = addFootnote(1, &first);
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), &first);

    // A new group on a footnote that is already indexed must show at once.
    later.SetNumber(1, &second);
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), &second);
    // A footnote without a group does not count as an answer, even on an earlier page; the search
    // goes on to page 1.
    addFootnote(0, nullptr);
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), &second);
    // Now page 0 gives a group as well, and the earlier page wins over page 1.
    addFootnote(0, &first);
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), &first);
    // The two pages change places, so the one with the later footnote comes first and its group
    // wins again.
    document->MovePage(0, 1);
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), &second);
    // With another identifier this footnote drops out, which leaves the one with the first group
    // on the page now at index 1.
    later.SetPlacement({.id = Tsl::CGuid::Create()});
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), &first);
    // This removes the last footnote that had both the identifier and a group.
    document->GetPage(1).GetStructure().Reset();
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), nullptr);
    // The footnote goes to the page that is removed next, so that its group must vanish together
    // with the page.
    addFootnote(0, &second);
    document->RemovePage(0);
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), nullptr);
    // The page is filled before it belongs to the document. Its footnote must not be found until
    // AddPage, which has to take the existing footnotes into the index.
    auto added = Tsl::MakeObject<Host::CPage>(Tsl::CSize{1000, 1400}, 300);
    IPageFootnote& footnote = added->GetStructure().AddSection({}).AddFootnote();
    footnote.SetPlacement({.id = id});
    footnote.SetNumber(1, &first);
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), nullptr);
    document->AddPage(std::move(added));
    EXPECT_EQ(structure.ResolveFootnoteGroup(id), &first);
}

TEST_F(DocumentStructure, RunningTitlesKeepTheirPagesContainersAndTemplates)
{
    IRunningTitle& title = structure.GetRunningTitles().AddTitle();
    title.AddPage(1);
    title.AddPage(2);
    // Page 1 is added a second time on purpose: the single RemovePage below takes back one
    // addition, so the page is still listed afterwards.
    title.AddPage(1);
    IRunningTitleContainer& header = title.EditContainer(RunningTitlePair::First, RunningTitleSide::Header);
    header.SetRect({0, 0, 40000, 1200});
    header.SetInverted(true);
    header.SetSeparator(true, {0, 1300, 40000, 1320});
    IRunningTitleItem& item = header.AddTextItem();
    item.SetRect({100, 100, 3000, 600});
    // A new template text has no paragraph, unlike a new text on a page, so this one makes the
    // count of 1 that is checked below.
    IParagraph& paragraph = item.GetText().AddParagraph();
    const auto params = Tsl::MakeObject<Host::CCharParams>();
    paragraph.InsertParagraphMark(0, *params);
    // The sign is inserted in front of the mark, which gives "#\n"; the range {0, 1} of the text
    // mark then covers the sign alone.
    paragraph.InsertChar(0, u'#', *params);
    paragraph.SetTextMark({0, 1}, TextMarkKind::PageNumber, u"");
    // A picture item keeps a page number and a block identifier, not the picture itself.
    header.AddPictureItem(2, Element(1, 1).GetBlockId());

    title.RemovePage(1);
    // Removing a page that was never added is an error, not a request to be ignored.
    EXPECT_THROW(title.RemovePage(5), Tsl::CInternalError);

    // The templates go away as bytes when the output begins and when it completes, and come back the same.
    const std::function<void()> steps[] = {
        [] {},
        [this] { structure.SetStage(OutputStage::ReadingOrder); },
        [this] { structure.SetStage(OutputStage::Paragraphs); },
        [this] { structure.Complete(); },
    };
    // The first step does nothing and checks the title as written. Each later one acts on
    // templates that the reading before it has asked for, so they have to be given up and restored
    // again every time.
    for (const auto& step : steps) {
        step();
        const IRunningTitle& read = *structure.GetRunningTitles().GetTitles()[0];
        EXPECT_THAT(read.GetPages(), ElementsAre(1, 2));
        EXPECT_TRUE(read.HasOnePair());
        // Containers exist only for the pair and side that were edited; the others read as null.
        EXPECT_EQ(read.GetContainer(RunningTitlePair::First, RunningTitleSide::Footer), nullptr);
        EXPECT_EQ(read.GetContainer(RunningTitlePair::Second, RunningTitleSide::Header), nullptr);
        const IRunningTitleContainer& readHeader =
            *read.GetContainer(RunningTitlePair::First, RunningTitleSide::Header);
        EXPECT_EQ(readHeader.GetRect(), (Tsl::CRect{0, 0, 40000, 1200}));
        EXPECT_TRUE(readHeader.IsInverted() && readHeader.HasSeparator());
        EXPECT_EQ(readHeader.GetSeparatorRect(), (Tsl::CRect{0, 1300, 40000, 1320}));
        ASSERT_THAT(readHeader.GetItems(), testing::SizeIs(2));
        const IRunningTitleItem& textItem = *readHeader.GetItems()[0];
        EXPECT_EQ(textItem.GetType(), RunningTitleItemType::Text);
        EXPECT_EQ(textItem.GetRect(), (Tsl::CRect{100, 100, 3000, 600}));
        ASSERT_EQ(textItem.GetText().GetParagraphCount(), 1);
        EXPECT_EQ(textItem.GetText().GetParagraph(0).GetChars(), u"#\n");
        EXPECT_EQ(textItem.GetText().GetParagraph(0).GetTextMark(0).kind, TextMarkKind::PageNumber);
        const IRunningTitleItem& pictureItem = *readHeader.GetItems()[1];
        EXPECT_EQ(pictureItem.GetType(), RunningTitleItemType::Picture);
        EXPECT_EQ(pictureItem.GetPicturePage(), 2);
        EXPECT_EQ(pictureItem.GetPictureBlock(), Element(1, 1).GetBlockId());
        // The kind of an item has to be checked before its text is asked for, since a picture item
        // throws.
        EXPECT_THROW(pictureItem.GetText(), Tsl::CInternalError);
    }
}

// A long document has a running title for every few pages, and the output writes only those of its chunk.
TEST_F(DocumentStructure, TheOutputLetsGoOfTheTemplatesOfRunningTitlesUntilTheyAreAskedFor)
{
    IRunningTitle& title = structure.GetRunningTitles().AddTitle();
    title.AddPage(1);
    IRunningTitleContainer& footer = title.EditContainer(RunningTitlePair::First, RunningTitleSide::Footer);
    footer.AddTextItem().GetText().AddParagraph().InsertParagraphMark(0, *Tsl::MakeObject<Host::CCharParams>());
    // The test holds a reference of its own, so that it can count what the container still holds
    // and so that the address cannot be used again for a new item.
    const Tsl::CPtr<IRunningTitleItem> written = footer.GetItems()[0];

    structure.SetStage(OutputStage::ReadingOrder);
    // A count of 1 means that the test is the only owner left.
    EXPECT_EQ(written->RefCount(), 1);
    const Tsl::CPtr<IRunningTitleItem> asked = footer.GetItems()[0];
    // Asking for the items builds them anew, so pointers to items taken before a stage change no
    // longer lead to the current ones.
    EXPECT_NE(asked, written);
    EXPECT_EQ(asked->GetText().GetParagraphCount(), 1);

    structure.Complete();
    // The items that were asked for in between are given up again on completion, yet can still be
    // read afterwards.
    EXPECT_EQ(asked->RefCount(), 1);
    EXPECT_THAT(footer.GetItems(), testing::SizeIs(1));
}

TEST_F(DocumentStructure, CompletingRunningTitlesDropsThoseWithoutPages)
{
    structure.GetRunningTitles().AddTitle().AddPage(1);
    IRunningTitle& emptied = structure.GetRunningTitles().AddTitle();
    emptied.AddPage(2);
    // The title loses its only page, so it has none when the collection completes.
    emptied.RemovePage(2);

    structure.GetRunningTitles().Complete();

    ASSERT_THAT(structure.GetRunningTitles().GetTitles(), testing::SizeIs(1));
    EXPECT_THAT(structure.GetRunningTitles().GetTitles()[0]->GetPages(), ElementsAre(1));
}

TEST_F(DocumentStructure, ListsReadBackWithTheirItemsSubListsAndFinderData)
{
    ISimpleList& list = structure.GetLists().AddList();
    list.SetNumbering(ListNumbering::LowerLetter);
    list.SetPrefix(u"Step ");
    list.SetNumeratorPrefix(u"(");
    list.SetNumeratorSuffix(u")");
    list.SetContinuation(true);
    IListItem& item = list.AddItem();
    item.SetName(u"SimpleListBookmark1");
    item.SetNumberPath(std::array{2});
    item.SetPage(2);
    item.SetInMainFlow(true);
    // The finder data is created by its class name, so the test depends on the interface alone and
    // not on the class behind it.
    auto data = Tsl::CreateObject<ISimpleListFinderData>(ISimpleListFinderData::ClassName);
    data->SetListProbability(0.75F);
    data->SetLineHeight(40);
    IListMarkerEntry& marker = data->AddMarker();
    marker.SetParserName(u"EP_abc");
    marker.SetComponents(std::array{2});
    item.SetFinderData(data.Get());
    IListItem& subItem = item.EditSubList().AddItem();
    // The path of an item in a sub-list starts with the path of its parent: {2, 1} under {2}.
    subItem.SetNumberPath(std::array{2, 1});

    const ISimpleList& read = *structure.GetLists().GetLists()[0];
    EXPECT_EQ(read.GetNumbering(), ListNumbering::LowerLetter);
    EXPECT_EQ(read.GetPrefix(), u"Step ");
    EXPECT_TRUE(read.IsContinuation());
    const IListItem& readItem = *read.GetItems()[0];
    EXPECT_EQ(readItem.GetName(), u"SimpleListBookmark1");
    EXPECT_THAT(readItem.GetNumberPath(), ElementsAre(2));
    EXPECT_EQ(readItem.GetPage(), 2);
    EXPECT_TRUE(readItem.IsInMainFlow());
    // The item hands back the very object that it was given, not a duplicate.
    EXPECT_EQ(readItem.GetFinderData(), data.Get());
    EXPECT_THAT(readItem.GetSubList()->GetItems()[0]->GetNumberPath(), ElementsAre(2, 1));
    // A sub-list comes from EditSubList; an item without one reads as null.
    EXPECT_EQ(readItem.GetSubList()->GetItems()[0]->GetSubList(), nullptr);

    structure.GetLists().RemoveAll();
    EXPECT_TRUE(structure.GetLists().GetLists().empty());
}

// The data of a line that read as a marker, with every field set.
Tsl::CPtr<ISimpleListFinderData> FilledFinderData()
{
    // CreateObject finds the class by its name, so the registration has to come first. It runs
    // again with each call of this function and must bear being repeated.
    Host::RegisterHostClasses();
    auto data = Tsl::CreateObject<ISimpleListFinderData>(ISimpleListFinderData::ClassName);
    // The value 0.5 has an exact binary form, so it can be compared for equality after copying.
    data->SetListProbability(0.5F);
    data->SetWordCount(4);
    data->SetLeftIndent(12);
    data->SetRightIndent(30);
    data->SetLineHeight(41);
    data->SetParagraphLineCount(2);
    data->SetLastLetterColon(true);
    IListMarkerEntry& marker = data->AddMarker();
    marker.SetParserName(u"EP_Parser123");
    marker.SetComponents(std::array{3, 2});
    marker.SetGrammar(4);
    marker.SetPrefix(u"Art. ");
    marker.SetNumeratorPrefix(u"(");
    marker.SetNumeratorSuffix(u")");
    marker.SetBullet(u"");
    return data;
}

TEST(SimpleListFinderData, ADuplicateIsDeep)
{
    const auto data = FilledFinderData();
    IListMarkerEntry& marker = data->GetMarker(0);
    const auto copy = Tsl::DuplicateObject(*data);
    // The original changes after the duplicate was made; the copy must still show grammar 4 and
    // not 9, which a shared marker would fail.
    marker.SetGrammar(9);

    EXPECT_EQ(copy->GetListProbability(), 0.5F);
    EXPECT_EQ(copy->GetWordCount(), 4);
    EXPECT_EQ(copy->GetLeftIndent(), 12);
    EXPECT_EQ(copy->GetRightIndent(), 30);
    EXPECT_EQ(copy->GetLineHeight(), 41);
    EXPECT_EQ(copy->GetParagraphLineCount(), 2);
    EXPECT_TRUE(copy->IsLastLetterColon());
    ASSERT_EQ(copy->GetMarkerCount(), 1);
    const IListMarkerEntry& copied = copy->GetMarker(0);
    EXPECT_NE(&copied, &marker);
    EXPECT_EQ(copied.GetParserName(), u"EP_Parser123");
    EXPECT_THAT(copied.GetComponents(), ElementsAre(3, 2));
    EXPECT_EQ(copied.GetGrammar(), 4);
    EXPECT_EQ(copied.GetPrefix(), u"Art. ");
    EXPECT_EQ(copied.GetNumeratorSuffix(), u")");
    // One marker was copied, so index 1 is the first outside the range, and it throws.
    EXPECT_THROW(copy->GetMarker(1), Tsl::CInternalError);
}

// A marker entry's texts, one after another in their stored order, then its levels and grammar between the first and
// the second text.
struct CStoredMarker {
    // The order is parser name, prefix, numerator prefix, numerator suffix, bullet; the expected
    // bytes below depend on it.
    std::array<Tsl::CUnicodeString, 5> texts;
    Tsl::CArray<int> components;
    int grammar = 0;

    void Serialize(Tsl::CArchive& archive)
    {
        archive.SerializeVersion(0);
        archive.Serialize(texts[0]);
        archive.Serialize(components);
        archive.Serialize(grammar);
        // The loop starts at 1 because the first text was written before the components and the
        // grammar.
        for (int index = 1; index < std::ssize(texts); ++index) {
            archive.Serialize(texts[index]);
        }
    }
};

// The entry keeps its texts together; each one set, in any order and again at another length, must leave the others
// as they were, and the stored form must be each text on its own.
TEST(SimpleListFinderData, AMarkerEntryKeepsEachTextApartWhateverTheOrderOfSetting)
{
    const auto data = FilledFinderData();
    IListMarkerEntry& marker = data->GetMarker(0);
    // The order differs from the stored one, and the lengths change: the parser name, for one,
    // grows from 12 to 33 characters when texts that are stored after it are already set.
    marker.SetBullet(u"\u2022");
    marker.SetNumeratorPrefix(u"");
    marker.SetPrefix(u"Article ");
    marker.SetParserName(u"EP_ChineseFinancialTraditional123");
    // The components grow from two to five between two texts, so they must not disturb the texts
    // either.
    marker.SetComponents(std::array{1, 2, 3, 4, 5});
    marker.SetNumeratorSuffix(u".)");

    // The final 4 is the grammar from FilledFinderData, which this test leaves alone.
    const CStoredMarker expected{
        {u"EP_ChineseFinancialTraditional123", u"Article ", u"", u".)", u"\u2022"}, Tsl::CArray<int>{1, 2, 3, 4, 5}, 4};
    const auto duplicate = Tsl::DuplicateObject(*data);
    // The original and the duplicate go through the same checks, so a copy that mixes up the texts
    // fails as well.
    for (const IListMarkerEntry* entry : {&marker, &duplicate->GetMarker(0)}) {
        EXPECT_EQ(entry->GetParserName(), expected.texts[0]);
        EXPECT_EQ(entry->GetPrefix(), expected.texts[1]);
        EXPECT_EQ(entry->GetNumeratorPrefix(), expected.texts[2]);
        EXPECT_EQ(entry->GetNumeratorSuffix(), expected.texts[3]);
        EXPECT_EQ(entry->GetBullet(), expected.texts[4]);
        EXPECT_THAT(entry->GetComponents(), ElementsAre(1, 2, 3, 4, 5));
    }
    // Serialize is not a const method, so it gets a copy that may be changed.
    CStoredMarker copy = expected;
    EXPECT_EQ(Tsl::StoreToMemory(marker).bytes, Tsl::StoreToMemory(copy).bytes);
}

// The data behind its class name, as a named object or a duplicate stores it.
struct CStoredObject {
    Tsl::CPtr<Tsl::IObject> object;

    // Storing and loading both come through here; when loading, the pointer receives the object
    // that was read.
    void Serialize(Tsl::CArchive& archive) { Tsl::SerializeObject(archive, object); }
};

TEST(SimpleListFinderData, BytesCutShortAnywhereAreABadArchive)
{
    const Tsl::CMemoryFile stored = Tsl::StoreToMemory(CStoredObject{FilledFinderData()});
    CStoredObject whole;
    Tsl::LoadFromMemory(stored, whole);
    // The full bytes must load and store again unchanged. Only then does a failure in the loop
    // below come from the cut.
    EXPECT_EQ(Tsl::StoreToMemory(whole).bytes, stored.bytes);
    // Each cut leaves a count, a text or a field without the bytes that it needs, the count of markers among them.
    for (int length = 0; length < stored.bytes.Size(); ++length) {
        // The lengths run from 0 to one less than the full size, as the full size is the case that
        // loads.
        Tsl::CMemoryFile cut;
        cut.bytes.AddArray(stored.bytes.Span().first(length));
        // A new target for each cut keeps what an earlier attempt may have left behind out of the
        // next one.
        CStoredObject loaded;
        EXPECT_THAT([&] { Tsl::LoadFromMemory(cut, loaded); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE)) << length;
    }
}

TEST_F(DocumentStructure, StylesAreFoundByKindAndLevelAndByIdentifierInLaterBatches)
{
    IStyleCollection& styles = structure.GetStyles();
    const Tsl::CPtr<IParagraphStyle> heading = styles.CreateStyle();
    heading->SetKind(ParagraphStyleKind::Heading, 1);
    heading->GetParams().spaceBefore = 400;
    styles.AddStyle(ParagraphStyleKind::Heading, 1, *heading);
    const Tsl::CGuid id = heading->GetId();
    const Tsl::CPtr<IParagraphStyle> other = styles.CreateStyle();
    // The same kind and level are given again: the later style takes over that lookup, while the
    // earlier one can still be found by its identifier.
    styles.AddStyle(ParagraphStyleKind::Heading, 1, *other);
    // One style may stand under several levels.
    styles.AddStyle(ParagraphStyleKind::Heading, 2, *heading);

    // The styles outlive the page contents that the batches load and unload.
    ASSERT_TRUE(structure.UnloadPage(document->GetPage(0)));
    structure.LoadPage(document->GetPage(0));

    EXPECT_EQ(styles.FindStyle(ParagraphStyleKind::Heading, 1), other.Get());
    EXPECT_EQ(styles.FindStyle(ParagraphStyleKind::Heading, 2), heading.Get());
    EXPECT_EQ(styles.FindStyle(ParagraphStyleKind::Heading, 3), nullptr);
    EXPECT_EQ(styles.FindStyle(id), heading.Get());
    EXPECT_EQ(styles.FindStyle(id)->GetParams().spaceBefore, 400);
    EXPECT_EQ(styles.FindStyle(Tsl::CGuid::Create()), nullptr);
    EXPECT_NE(heading->GetId(), other->GetId());
    // The default style comes first, then the others in the order in which they were added. The
    // heading is listed once although it was added for two levels.
    EXPECT_THAT(styles.GetStyles(), ElementsAre(&styles.GetDefaultStyle(), heading.Get(), other.Get()));
    EXPECT_EQ(document->GetPage(0).GetContent().GetElementStore().GetStyles()->FindStyle(id), heading.Get());

    const std::array<IParagraphStyle*, 1> final{other.Get()};
    styles.SetFinalStyles(final);
    // The final styles move up behind the default one; a style that is not among them stays in the
    // list after them.
    EXPECT_THAT(styles.GetStyles(), ElementsAre(&styles.GetDefaultStyle(), other.Get(), heading.Get()));
}

TEST_F(DocumentStructure, APageStructureReadsBackItsLayoutWhileThePageIsUnloaded)
{
    IPageStructure& page = document->GetPage(0).GetStructure();
    IPageSection& section = page.AddSection({0, 0, 40000, 50000});
    section.SetProperties({.isFirstOnPage = true, .spaceAbove = 200});
    section.AddColumn({0, 0, 19000, 50000});
    section.SetColumnSettings({.hasSeparatorAbove = true, .hasSeparators = true});
    IPageFrameGroup& group = section.AddFrameGroup();
    group.SetProperties({.referenceName = u"Frame", .anchorOffset = 50});
    group.AddFrame().GetStream().AddElement(Element(0, 1));
    page.AddContainer(PageContainerKind::Garbage).SetRect({1, 2, 3, 4});
    page.BindFootnoteName(u"Note", section.AddFootnote());
    // The running title is made on first edit, so the header, which is not edited, reads as null
    // below.
    page.EditRunningTitle(RunningTitleSide::Footer).SetRect({0, 49000, 40000, 50000});
    CPageBackground& background = page.AddBackground();
    background.color = Image::CColor(200, 200, 255);
    // A new background already has a region, so its rectangle can be set directly.
    background.region->SetRect({10, 10, 90, 90});
    page.AddLine() = {.start = {0, 5}, .end = {100, 5}, .kind = PageLineKind::ColumnSeparator, .width = 20};
    COutlineEntry& entry = page.AddOutlineEntry();
    entry.level = 1;
    entry.title = u"Harbour";
    entry.flags = OutlineEntryFlag::FromPdfOutline | OutlineEntryFlag::Bold;
    entry.bookmarkNames.Add(u"Outline:{1}");

    ASSERT_TRUE(structure.UnloadPage(document->GetPage(0)));

    const IPageSection& read = *page.GetSections()[0];
    EXPECT_EQ(read.GetProperties().spaceAbove, 200);
    EXPECT_TRUE(read.GetColumnSettings().hasSeparators);
    EXPECT_EQ(read.GetFrameGroups()[0]->GetProperties().anchorOffset, 50);
    // The stream still has its entry although the page that holds the element is unloaded.
    EXPECT_THAT(read.GetFrameGroups()[0]->GetFrames()[0]->GetStream().GetElements(), testing::SizeIs(1));
    EXPECT_EQ(page.GetContainers()[0]->GetKind(), PageContainerKind::Garbage);
    EXPECT_EQ(page.FindFootnote(u"Note"), read.GetFootnotes()[0].Get());
    EXPECT_THAT(page.GetFootnoteNames(), ElementsAre(u"Note"));
    EXPECT_EQ(page.GetRunningTitle(RunningTitleSide::Footer)->GetRect(), (Tsl::CRect{0, 49000, 40000, 50000}));
    EXPECT_EQ(page.GetRunningTitle(RunningTitleSide::Header), nullptr);
    EXPECT_EQ(page.GetBackgrounds()[0].region->GetBoundingRect(), (Tsl::CRect{10, 10, 90, 90}));
    EXPECT_EQ(page.GetLines()[0].kind, PageLineKind::ColumnSeparator);
    EXPECT_EQ(page.GetOutlineEntries()[0].title, u"Harbour");
    EXPECT_THAT(page.GetOutlineEntries()[0].bookmarkNames, ElementsAre(u"Outline:{1}"));

    // There is one line and one background, so index 1 is just past the end and -1 just before the
    // start. All three calls must throw and leave the counts at 1.
    EXPECT_THROW(page.DeleteLine(1), Tsl::CInternalError);
    EXPECT_THROW(page.DeleteBackground(-1), Tsl::CInternalError);
    EXPECT_THROW(page.SetLine(1, {}), Tsl::CInternalError);
    EXPECT_EQ(page.GetLines().size(), 1U);
    EXPECT_EQ(page.GetBackgrounds().size(), 1U);

    // Reset clears the layout, that is sections, lines, containers and footnote names, but keeps
    // the outline entries and the running titles. The latter need a call of their own to go.
    page.Reset();
    EXPECT_TRUE(page.GetSections().empty() && page.GetLines().empty() && page.GetContainers().empty());
    EXPECT_EQ(page.FindFootnote(u"Note"), nullptr);
    EXPECT_THAT(page.GetOutlineEntries(), testing::SizeIs(1));
    EXPECT_NE(page.GetRunningTitle(RunningTitleSide::Footer), nullptr);
    page.RemoveRunningTitles();
    EXPECT_EQ(page.GetRunningTitle(RunningTitleSide::Footer), nullptr);
}

} // namespace
