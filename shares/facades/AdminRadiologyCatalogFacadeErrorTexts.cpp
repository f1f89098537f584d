/*
 * Supplies the sentences for the radiology catalogue codes 2000 to 2008 as a view of a table built
 * at compile time.
 */
#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminRadiologyCatalogFacade.h.
std::span<const FacadeErrorText> AdminRadiologyCatalogFacadeErrorTexts()
{
    // One row may cover several conditions: 2005 stands for a wrong location letter as well as a
    // creatinine age below one day, so its text has to name both.
    static constexpr FacadeErrorText kTexts[] = {
        // The console's radiology catalogues and laboratories.
        {2000, "A radiology catalogue needs a name"},
        {2001, "The radiology catalogue holds folders or examinations and can not be deleted"},
        {2002, "You must supply a name."},
        {2003, "A radiology folder or examination lies in a folder of its own catalogue and keeps its place"},
        {2004, "The folder holds folders or examinations and can not be deleted"},
        {2005, "The location is one of N, L, R and B, and the creatinine age at least one day"},
        {2006, "The address does not exist"},
        {2007, "The address is no radiology laboratory"},
        {2008, "The radiology catalogue does not exist"},
    };
    // The view stays valid for the whole run of the program, since the array is static and
    // constant.
    return kTexts;
}

} // namespace qor
