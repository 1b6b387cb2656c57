#pragma once

namespace Lumora {

class CFormPage;
struct CEntryField;

/// Gives a field that is only rules the line that it is best written in or next to. The field stays without one when
/// the page has no suitable text.
void AttachLine(CEntryField& field, const CFormPage& page);

} // namespace Lumora
