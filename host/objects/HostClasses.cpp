/*
 * Fills the Tessil registry with the classes that can be made by name. Each instantiation of the
 * two helper templates owns one function-local static, so the first call of RegisterHostClasses
 * makes the registrations and later calls pass over statics that are already there. Blocks take
 * their own path, because a factory must also give them an identity.
 */
#include "host/objects/HostClasses.h"

#include "host/objects/blocks/BlockLayout.h"
#include "host/objects/blocks/CheckmarkBlock.h"
#include "host/objects/blocks/TextBlock.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/document/Lists.h"
#include "host/objects/document/SimpleListHelper.h"
#include "host/objects/image/ImageTransformationServices.h"
#include "host/objects/image/Region.h"
#include "host/objects/morphology/MorphologyEngine.h"
#include "host/objects/recognition/RecognitionVariants.h"
#include "host/objects/services/PredefinedLanguages.h"
#include "host/objects/structure/PageInfo.h"
#include "host/objects/text/CharParams.h"
#include "host/objects/text/FontFormatting.h"
#include "host/objects/text/Hyperlink.h"
#include "tessil/Registry.h"

namespace Host {

namespace {

// Each class is registered once, under the name that its interface gives, until the process ends.
template<class Class>
void Register()
{
    // C++ initialises a function-local static once even when several threads arrive together, so
    // no lock is needed here.
    static const Tsl::CClassRegistrar<Class> registrar(Class::ClassName);
}

// A block made by name has an identity at once.
template<class Block>
void RegisterBlock()
{
    static const Tsl::CClassRegistration registration(
        []() -> Tsl::CPtr<Tsl::IObject> {
            const auto block = Tsl::MakeObject<Block>();
            // Done before the block is handed out, so that whoever asked for it never holds one
            // without an identity.
            CBlockLayout::GiveProvisionalId(*block);
            return block;
        },
        typeid(Block), Block::ClassName);
}

} // namespace

void RegisterHostClasses()
{
    Register<CRegion>();
    Register<CImageTransformationServices>();
    // Block classes belong here and not with Register, which has no step for the identity.
    RegisterBlock<CTextBlock>();
    RegisterBlock<CCheckmarkBlock>();
    Register<CTextCharacterVariants>();
    Register<CWordRecognitionVariants>();
    Register<CPredefinedLanguages>();
    Register<CCharParams>();
    Register<CFontFormatting>();
    Register<CHyperlink>();
    Register<CPageInfo>();
    Register<CMorphologyEngine>();
    Register<CDocumentStructureCreator>();
    Register<CSimpleListHelper>();
    Register<CSimpleListFinderData>();
}

} // namespace Host
