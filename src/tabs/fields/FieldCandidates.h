#pragma once

#include "tabs/fields/EntryField.h"

namespace Lumora {

class CFormPage;

/// All that looks like a blank of a form: first the runs of underscores or dots in the texts, each with the rule that
/// lies under it, if any, and then the thin horizontal rules that stand alone.
Tsl::CArray<CEntryField> FindCandidates(const CFormPage& page);

} // namespace Lumora
