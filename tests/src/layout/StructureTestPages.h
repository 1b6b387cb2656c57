/*
 * Builds small pages and layout hypotheses over them, so that tests of page structure can state
 * their input and expected output in a few words. Elements are chosen either by their index on the
 * page or by the first word of their text, and the same first words serve to print a result. The
 * hypotheses and the footnote refer to the page's elements without owning them, so the page must
 * outlive both.
 */
#pragma once

#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FootNoteContent.h"
#include "pagemodel/results/LumoraFrame.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <array>

#include <string>
#include <vector>

namespace Lumora {

// A section of the whole page with the given columns of elements, by index, and one frame of the rest.
inline CPageStructureHypotheses OneSection(CBriefPage& page, const std::vector<std::vector<int>>& columns,
                                           bool isRightToLeft = false)
{
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    CSectionHypothesis& section = hypotheses.sections.AddNew();
    section.isRightToLeft = isRightToLeft;
    // The section takes every element of the page, whether it later lands in a column or in the
    // frame.
    section.elements = Tsl::CArray<CBriefPageElement*>(page.GetElements());
    CColumnLayoutHypothesis& layout = section.layouts.AddNew();
    std::vector<bool> inColumn(page.GetElements().size());
    for (const std::vector<int>& members : columns) {
        CColumnHypothesis& column = layout.columns.AddNew();
        // The column's bounds are the union of its members' rectangles, so they follow from the
        // elements and can't disagree with them.
        Tsl::CRect rect;
        for (const int index : members) {
            column.elements.Add(page.GetElements()[index]);
            rect |= page.GetElements()[index]->GetRect();
            inColumn[index] = true;
        }
        column.left = rect.left, column.right = rect.right, column.top = rect.top, column.bottom = rect.bottom;
    }
    // The frame is added even when the columns take every element, and is then empty; AddSection
    // leaves it out in that case.
    CFrameHypothesis& frame = layout.frames.AddNew();
    for (std::size_t i = 0; i < inColumn.size(); ++i) {
        if (!inColumn[i]) {
            frame.elements.Add(page.GetElements()[i]);
        }
    }
    return hypotheses;
}

/// Four paragraphs in two columns and a picture below the right one, after the page operation.
inline Tsl::CPtr<Host::CPage> TwoColumnsAndAPicture()
{
    // Text at x 300 forms the left column and text at x 1300 the right one. The picture starts at
    // y 700, below "Delta" at 500. Each paragraph starts with a different word, which lets
    // ElementOf find it.
    return Analysed(Typeset::CPageBuilder()
                        .Text({300, 300}, {"Alpha keeps a log"})
                        .Text({300, 500}, {"Beta reads it"})
                        .Text({1300, 300}, {"Gamma writes it"})
                        .Text({1300, 500}, {"Delta signs it"})
                        .Picture({1300, 700, 1800, 1000})
                        .Build());
}

/// A footnote whose body is one whole element, numbered 1.
class COnePieceFootNote final : public IFootNoteResult, public IFootNoteContent {
public:
    // Constructing the footnote also changes the page: the element's role becomes footnote and
    // stays so after this object is gone.
    COnePieceFootNote(CBriefPageElement& element, std::u16string name) : element(element), name(std::move(name))
    {
        // The object is its own single piece, so it must stay at one address while the contents it
        // hands out are in use.
        pieces[0] = this;
        element.GetLayout().role = ElementRole::Footnote;
    }

    std::span<const IFootNoteContent* const> GetContents() const override { return pieces; }
    std::u16string_view GetName() const override { return name; }
    const Tsl::CGuid& GetId() const override { return id; }
    int GetNumber() const override { return 1; }
    TextLayout::IFootnoteGroup* GetHostGroup() const override { return nullptr; }

    const IFootNoteResult& GetFootNote() const override { return *this; }
    const CBriefPage& GetPage() const override { return element.GetBlock().GetPage(); }
    CBriefPageElement& GetFirstContentBlock() const override { return element; }

private:
    CBriefPageElement& element;
    std::u16string name;
    // Every footnote constructed gets a fresh id, so two of them over the same element still
    // differ by id.
    Tsl::CGuid id = Tsl::CGuid::Create();
    std::array<const IFootNoteContent*, 1> pieces{};
};

/// The first word of each element's text, or "picture".
inline std::vector<std::string> Words(std::span<CBriefPageElement* const> elements)
{
    std::vector<std::string> words;
    for (const CBriefPageElement* element : elements) {
        // Any element without text counts as a picture here, whatever its actual kind.
        if (element->GetText() == nullptr) {
            words.emplace_back("picture");
            continue;
        }
        std::string word;
        // The word ends at the first space, line feed or Unicode line separator, so "Alpha keeps a
        // log" gives "Alpha". Text that starts with one of these gives an empty word, and empty
        // text does too.
        for (const char16_t code : element->GetText()->GetChars().View()) {
            if (code == u' ' || code == u'\n' || code == u'\u2028') {
                break;
            }
            // The cast keeps a single byte of each character, so the words compared in tests
            // should be plain ASCII.
            word += static_cast<char>(code);
        }
        words.push_back(word);
    }
    return words;
}

// Takes the element behind each binding and names those, in the order of the bindings.
inline std::vector<std::string> Words(std::span<CPageElementPrimaryResult* const> bindings)
{
    Tsl::CArray<CBriefPageElement*> elements;
    for (const CPageElementPrimaryResult* binding : bindings) {
        elements.Add(&binding->GetElement());
    }
    return Words(elements.Span());
}

/// The page's element whose text starts with the word.
inline CBriefPageElement& ElementOf(const CBriefPage& page, const std::string& word)
{
    // The first match in page order wins, so words should be unique on the page. The whole first
    // word must match: "Alph" does not find "Alpha". The word "picture" finds an element without
    // text.
    for (CBriefPageElement* element : page.GetElements()) {
        if (Words(std::span(&element, 1)).front() == word) {
            return *element;
        }
    }
    TSL_FAIL();
}

/// A section hypothesis over the named elements: columns of words, and one frame of the words in `frame`.
inline CSectionHypothesis& AddSection(CPageStructureHypotheses& hypotheses,
                                      const std::vector<std::vector<std::string>>& columns,
                                      const std::vector<std::string>& frame = {}, bool isRightToLeft = false)
{
    // The page must already be set in the hypotheses, as OneSection does, since the words are
    // looked up on it. Each call appends one more section.
    const CBriefPage& page = *hypotheses.page;
    CSectionHypothesis& section = hypotheses.sections.AddNew();
    section.isRightToLeft = isRightToLeft;
    CColumnLayoutHypothesis& layout = section.layouts.AddNew();
    for (const std::vector<std::string>& words : columns) {
        CColumnHypothesis& column = layout.columns.AddNew();
        Tsl::CRect rect;
        for (const std::string& word : words) {
            CBriefPageElement& element = ElementOf(page, word);
            column.elements.Add(&element);
            // The section lists its elements in the order they are named, columns first and then
            // the frame, rather than in page order. A word named twice is added twice.
            section.elements.Add(&element);
            rect |= element.GetRect();
        }
        column.left = rect.left, column.right = rect.right, column.top = rect.top, column.bottom = rect.bottom;
    }
    if (!frame.empty()) {
        CFrameHypothesis& frameHypothesis = layout.frames.AddNew();
        for (const std::string& word : frame) {
            frameHypothesis.elements.Add(&ElementOf(page, word));
            section.elements.Add(&ElementOf(page, word));
        }
    }
    // The reference is to the entry inside the hypotheses, so the caller can adjust the section
    // further in place.
    return section;
}

} // namespace Lumora
