#pragma once

#include "host/objects/Page.h"

#include <string>

namespace TestSupport {

/// Everything that a page's objects answer through their interfaces, one field to a line: the blocks with their
/// recognition results, the texts with every character's parameters and annotations, the other page elements, the
/// page structure and the named objects. Objects that are shared are described where each place refers to them, so
/// two pages are alike field by field exactly when their descriptions are equal. Styles are described without their
/// identifiers when pages of two documents are compared, since each document makes its own.
std::string DescribePage(const Host::CPage& page, bool withStyleIds = true);

/// The first line in which two descriptions differ, with a few before it, or empty when they are equal.
std::string FirstDifference(const std::string& expected, const std::string& found);

} // namespace TestSupport
