#pragma once

#include "host/loader/Library.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {

/// The fixture of tests that load the library and drive it as a host does.
class CLibraryTest : public testing::Test {
protected:
    /// Runs the page operation on the whole page with `params`, and hands the page back.
    Tsl::CPtr<Host::CPage> Analyse(Tsl::CPtr<Host::CPage> page) const
    {
        library.ProcessPage(*page, *params);
        return page;
    }

    const Host::CLibrary library;
    const Tsl::CPtr<ILumoraParams> params = library.CreateParams();
    /// The reference host's fonts, which the runner hands the document operation, so that the tests see what users
    /// see.
    const Tsl::CPtr<ILumoraFontFactories> fonts = library.CreateFontFactories();
};

/// The fixture of tests of the document operation, over pages that the page operation has analysed.
class CDocumentLibraryTest : public CLibraryTest {
protected:
    /// Adds the pages to the document, put away as a host does, and runs the document operation over all of them.
    void ProcessDocument(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        for (Tsl::CPtr<Host::CPage>& page : pages) {
            document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    }

    /// Loads the page, which stays loaded.
    const Host::CPage& Page(int index) const
    {
        document->GetStructure().LoadPage(document->GetPage(index));
        return document->GetPage(index).GetContent();
    }

    /// A test may start over with a new document.
    Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
};

} // namespace Lumora
