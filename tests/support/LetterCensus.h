#pragma once

#include <map>
#include <string>

namespace Host {
class CDocumentPage;
class CPage;
} // namespace Host

namespace Lumora {

/// Checks that an analysis neither loses nor doubles a letter, a digit or a combining mark. Other characters are not
/// counted, since leaders, hyphens, brackets and squares are rewritten on purpose.
class CLetterCensus {
public:
    /// Counts what the recogniser read on a page that is yet to be analysed.
    explicit CLetterCensus(const Host::CPage& page);

    /// Empty when a reader who follows the analysed page's structure meets exactly the counted letters, each linked
    /// to its own recognised character. The reader goes through every stream of every section, the captions of
    /// pictures and tables, the running titles and the elements behind the text, so that it serves the page
    /// operation's structure and the document operation's alike; a footnote anchor that the document operation puts
    /// back is no letter of the recogniser's. Otherwise it says what is wrong.
    std::string FindFaults(const Host::CPage& page) const;
    /// The same of a page of a document, which is loaded for the count if it is not, and unloaded again.
    std::string FindFaults(Host::CDocumentPage& page) const;

private:
    std::map<char16_t, int> counts;
};

} // namespace Lumora
