#pragma once

#include <span>

namespace Lumora {

class CFormPage;
struct CEntryField;

/// Whether the text on the two sides of a candidate reads like that around a blank of a form.
bool HasPlausibleLabel(const CEntryField& field, const CFormPage& page);

/// Whether the fields are rather the leaders of a table of contents: dots between a title and a page number.
bool LooksLikeContents(std::span<const CEntryField> fields, const CFormPage& page);

} // namespace Lumora
