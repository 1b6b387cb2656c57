#pragma once

#include "tabs/fields/EntryField.h"
#include "tabs/fields/FormPage.h"

namespace Lumora {

/// Finds the blanks and the check boxes of a form, and turns them into objects of the recognised text. A blank is a run
/// of underscores or dots, a leader, or a thin rule. The finder borrows the page and the texts, and serves once.
class CEntryFieldsFinder {
public:
    CEntryFieldsFinder(DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts) : page(page, texts) {}

    /// The page has words to measure by, and none of its paragraphs runs from right to left.
    /// The other operations are only for such a page.
    bool CanSearch() const;

    /// Writes nothing into a page that is rather a table of contents, or columns of text with a few stray rules.
    void Find();
    /// After Find, whose fields tell whether the page is a form.
    void ConvertCheckSquares() const;

private:
    CFormPage page;
    /// The fields that have a label, and those that are accepted because the page has some that do.
    Tsl::CArray<CEntryField> found;
    Tsl::CArray<CEntryField> added;

    Tsl::CArray<CEntryField> SelectFields(Tsl::CArray<CEntryField> candidates);
    void AddUnlabeledFields(Tsl::CArray<CEntryField> candidates);
    bool HasRoom(const CEntryField& field) const;
    bool OverlapsFoundField(const CEntryField& field) const;
    bool LooksLikeColumnsOfText() const;
    void MergeStackedFields();
};

} // namespace Lumora
