/*
 * Gives the first family the unknown class and no name, replacing Arial.
 */
#include "pagemodel/results/FSClusterFormatting.h"

namespace Lumora {

CFSFormatting CFSClusterFormatting::MakeEmptyFormatting()
{
    CFSFormatting formatting;
    formatting.families[0] = {};
    return formatting;
}

} // namespace Lumora
