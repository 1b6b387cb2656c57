#include "host/fonts/FontClasses.h"

#include "host/fonts/CachedFontServices.h"
#include "host/fonts/CompositeFontFactory.h"
#include "host/fonts/FilteredFontFactory.h"
#include "host/fonts/FontServices.h"
#include "host/fonts/InternalNamesManager.h"
#include "tessil/Registry.h"

namespace Host {

namespace {

// Each class is registered once, under the name that its interface gives, until the process ends.
template<class Class>
void Register()
{
    static const Tsl::CClassRegistrar<Class> registrar(Class::ClassName);
}

} // namespace

void RegisterFontClasses()
{
    Register<CFontServices>();
    Register<CCachedFontServices>();
    Register<CFilteredFontFactory>();
    Register<CCompositeFontFactory>();
    Register<CInternalNamesManager>();
}

} // namespace Host
