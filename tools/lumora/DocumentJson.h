#pragma once

#include "host/json/Json.h"

#include <functional>

namespace Host {
class CDocument;
}

namespace Runner {

/// Reads back each page of a document that the document operation has analysed, as the runner prints it: with the
/// lists, the joins across breaks, the targets of contents entries, the page numbers and the paragraph styles, and with
/// the random identifiers of footnotes, contents targets and styles numbered in order. Each page is loaded once, in
/// order, and its JSON put aside in a temporary file; then `visit` gets each page's index and JSON, in order. An error
/// of a page passes through `guard`, which may rename it.
void ForEachPageJson(Host::CDocument& document, const std::function<void(int, Host::Json&)>& visit,
                     const std::function<void(int, const std::function<void()>&)>& guard = {});

} // namespace Runner
