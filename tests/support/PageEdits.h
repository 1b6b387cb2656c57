#pragma once

#include "host/objects/Page.h"
#include "tools/typeset/Random.h"

#include <string>

namespace TestSupport {

/// Makes one random change to a page through the interfaces of its objects, as the library might: to the characters
/// of a paragraph and all that lies on them, to paragraphs as a whole, to recognised texts, blocks, page elements, the
/// page structure or the named objects. Two pages that are alike stay alike under the same sequence of edits.
/// Returns the name of the edit.
std::string EditAtRandom(Host::CPage& page, Typeset::CRandom& random);

} // namespace TestSupport
