#pragma once

#include "host/objects/elements/PageElement.h"
#include "hostapi/document/Document.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Array.h"

namespace Host {

class CParagraph;
class CRecognizedText;

class CText : public CPageElement<TextLayout::IText, TextLayout::PageElementType::Text> {
public:
    explicit CText(const DocumentProcessing::CBlockId& id);
    ~CText() override;

    TextLayout::IRecognizedText& GetRecognizedText() const override;
    /// The same, as the host's own kind.
    CRecognizedText& GetHostRecognizedText() const;

    int GetParagraphCount() const override { return paragraphs.Size(); }
    TextLayout::IParagraph& GetParagraph(int index) const override;
    TextLayout::IParagraph& AddParagraph() override;
    void Clear() override;
    int FindBookmark(std::u16string_view name) const override;

    TextLayout::TextRole GetRole() const override { return role; }
    void SetRole(TextLayout::TextRole newRole) override { role = newRole; }

    /// The page that the text lies on, which its characters report; none for a text outside a document.
    DocumentProcessing::PageId GetPageId() const { return pageId; }
    void SetPageId(DocumentProcessing::PageId id) { pageId = id; }
    int IndexOf(const CParagraph& paragraph) const;
    /// Changes whenever a paragraph joins or leaves the text, so that a view of its paragraphs can tell that it is
    /// out of date.
    int GetParagraphsRevision() const { return revision; }
    /// The recognised text gained or lost characters at the index; the paragraphs' links follow.
    void FollowRecognizedEdit(int index, int change);

    /// Replaces the target's paragraphs and recognised text, and gives it this text's role. The two texts share the
    /// recognised text from then on, so the moved paragraphs' links hold without a copy of it.
    void MoveParagraphsTo(int firstParagraph, CText& target);

    /// For a paragraph that is being split: a new, empty one right behind it.
    CParagraph& InsertAfter(const CParagraph& paragraph);
    /// For a paragraph that is being joined: takes the next one out of the text. Null when there is none.
    Tsl::CPtr<CParagraph> DetachNext(const CParagraph& paragraph);

private:
    friend struct CArchiveAccess;

    Tsl::CPtr<CRecognizedText> recognizedText;
    Tsl::CObjectArray<CParagraph> paragraphs;
    TextLayout::TextRole role = TextLayout::TextRole::Column;
    DocumentProcessing::PageId pageId = DocumentProcessing::NoPageId;
    int revision = 0;

    CParagraph& Adopt(const Tsl::CPtr<CParagraph>& paragraph, int index);
};

} // namespace Host
