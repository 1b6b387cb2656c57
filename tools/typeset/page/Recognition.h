#pragma once

#include "tools/typeset/page/PrintedPage.h"

namespace Typeset {

/// What a recogniser reports about the page: exact boxes and measures, and each letter as it is read.
/// Words, lines and text blocks of which no letter is read are left out. Host::BuildHostPage takes the result.
Host::COcrPage Recognize(const CPrintedPage& page);

} // namespace Typeset
