#include "tools/lumora/DocumentJson.h"

#include "host/json/PageJson.h"
#include "host/json/ParagraphJson.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/document/SimpleListHelper.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "tools/lumora/JsonSpool.h"

#include <map>
#include <vector>

namespace Runner {

namespace {

using CGuard = std::function<void(int, const std::function<void()>&)>;

// The library names the target of a contents entry by a bookmark with this prefix, and the entry links to it.
constexpr std::u16string_view ContentsLabelPrefix = u"Toc:";

// The members of a key, or nothing; the JSON is changed in place.
template<class Visit>
void ForEachMember(Host::Json& object, const char* key, Visit visit)
{
    if (const auto found = object.find(key); found != object.end()) {
        for (Host::Json& member : *found) {
            visit(member);
        }
    }
}

// Every paragraph of a page's JSON, those of table cells included.
template<class Visit>
void ForEachParagraph(Host::Json& page, Visit visit)
{
    ForEachMember(page, "elements", [&visit](Host::Json& element) {
        ForEachMember(element, "paragraphs", visit);
        ForEachMember(element, "cells", [&visit](Host::Json& cell) { ForEachMember(cell, "paragraphs", visit); });
    });
}

using CContentsTargets = std::map<std::string, std::string>;

// The contents label of a host paragraph, or "" where it has none.
std::string ContentsLabelOf(const TextLayout::IParagraph& paragraph)
{
    for (int i = 0; i < paragraph.GetBookmarkCount(); ++i) {
        if (const TextLayout::CBookmark& bookmark = paragraph.GetBookmark(i);
            bookmark.name.StartsWith(ContentsLabelPrefix)) {
            return Tsl::ToUtf8(bookmark.name.View());
        }
    }
    return "";
}

// Notes the paragraph that each contents label of a page marks. The JSON names a bookmark by its kind alone, so the
// labels are taken from the host paragraphs, in the order that the writer asks whether each goes on, which is the
// order of the page's JSON.
void NoteContentsTargets(Host::Json& page, const std::vector<std::string>& labels, CContentsTargets& targets)
{
    std::size_t order = 0;
    ForEachParagraph(page, [&](const Host::Json& paragraph) {
        if (order < labels.size() && !labels[order].empty()) {
            targets.emplace(labels[order], paragraph.value("id", ""));
        }
        ++order;
    });
}

// A paragraph that links to a contents label is an entry of the contents, and names its target paragraph.
void AddContentsTargets(Host::Json& page, const CContentsTargets& targets)
{
    ForEachParagraph(page, [&targets](Host::Json& paragraph) {
        for (const Host::Json& link : paragraph.value("links", Host::Json::array())) {
            const auto target = targets.find(link.value("address", ""));
            if (target != targets.end()) {
                paragraph["toc"] = {{"target", target->second}};
                return;
            }
        }
    });
}

// The number printed on the page, as the document operation read it. A page whose number it did not find still has
// one, its place in the document, which is no answer.
void AddPageNumber(Host::Json& json, const Host::CDocumentPage& page)
{
    const TextLayout::IPageInfo& info = page.GetStoredPageInfo();
    if (info.IsPageNumberFound() && info.GetPageNumber() != TextLayout::IPageInfo::NoPageNumber) {
        json["number"] = info.GetPageNumber();
    }
}

// The library names footnotes and the targets of contents entries by random identifiers, so the output numbers them
// in the order in which they first appear in the document: each anchor keeps its label and each link its target, and
// the same pages give the same bytes on every run.
class CIdentifierNumbers {
public:
    void Renumber(Host::Json& page)
    {
        ForEachParagraph(page, [this](Host::Json& paragraph) {
            ForEachMember(paragraph, "links", [this](Host::Json& link) { Renumber(link, "address"); });
            ForEachMember(paragraph, "marks", [this](Host::Json& mark) { Renumber(mark, "name"); });
        });
    }

private:
    std::map<std::string, int> numbers;

    void Renumber(Host::Json& object, const char* key)
    {
        const auto found = object.find(key);
        if (found == object.end()) {
            return;
        }
        const std::string name = found->get<std::string>();
        // The identifier is ASCII, so its length in UTF-16 is its length in bytes.
        const std::size_t length = Host::FreshIdentifierLength(Tsl::FromUtf8(name).View());
        if (length == 0) {
            return;
        }
        const std::string identifier = name.substr(name.size() - length);
        const int number = numbers.emplace(identifier, static_cast<int>(numbers.size()) + 1).first->second;
        *found = name.substr(0, name.size() - length) + "#" + std::to_string(number);
    }
};

// The library's paragraph styles have random identifiers, so the output numbers them from 1 in the order in which
// they first appear in the document.
class CStyleNumbers {
public:
    // The identifiers of the styles of a page's paragraphs, in the order that the writer asks whether each goes on;
    // none for a paragraph without a style.
    using CNoted = std::vector<Tsl::CUnicodeString>;

    static void Note(const TextLayout::IText& text, int paragraphIndex, CNoted& noted)
    {
        const TextLayout::IParagraphStyle* style = text.GetParagraph(paragraphIndex).GetStyle();
        noted.push_back(style != nullptr ? style->GetId().ToString() : Tsl::CUnicodeString());
    }

    void Number(Host::Json& page, const CNoted& noted)
    {
        std::size_t order = 0;
        ForEachParagraph(page, [&](Host::Json& paragraph) {
            if (order < noted.size() && !noted[order].IsEmpty()) {
                paragraph["style"] = numbers.emplace(noted[order], static_cast<int>(numbers.size()) + 1).first->second;
            }
            ++order;
        });
    }

private:
    std::map<Tsl::CUnicodeString, int> numbers;
};

} // namespace

// An entry of the contents may come before its target, so every page's JSON is put aside until the targets of the
// whole document are known: each page is loaded once.
void ForEachPageJson(Host::CDocument& document, const std::function<void(int, Host::Json&)>& visit, const CGuard& guard)
{
    const CGuard own = guard ? guard : [](int, const std::function<void()>& work) { work(); };
    CContentsTargets targets;
    CStyleNumbers styles;
    CJsonSpool spool;
    Host::CDocumentStructure& structure = document.GetStructure();
    // Loading and unloading pages leaves the lists as they are.
    const Host::CListItemIndex listItems(structure.GetLists());
    for (int index = 0; index < document.GetPageCount(); ++index) {
        Host::CDocumentPage& page = document.GetPage(index);
        structure.LoadPage(page);
        own(index, [&] {
            CStyleNumbers::CNoted noted;
            std::vector<std::string> labels;
            const auto continues = [&](const TextLayout::IText& text, int paragraphIndex) {
                CStyleNumbers::Note(text, paragraphIndex, noted);
                labels.push_back(ContentsLabelOf(text.GetParagraph(paragraphIndex)));
                return structure.ContinuesParagraph(index, text, paragraphIndex);
            };
            Host::Json json = Host::PageToJson(page.GetContent(), index, &listItems, continues);
            NoteContentsTargets(json, labels, targets);
            styles.Number(json, noted);
            AddPageNumber(json, page);
            spool.Put(json);
        });
        structure.UnloadPage(page);
    }
    spool.Rewind();
    CIdentifierNumbers identifiers;
    for (int index = 0; index < document.GetPageCount(); ++index) {
        own(index, [&] {
            Host::Json json = spool.Take();
            AddContentsTargets(json, targets);
            identifiers.Renumber(json);
            visit(index, json);
        });
    }
}

} // namespace Runner
