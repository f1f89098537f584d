/*
 * Holds the one registered store in a function-local static that starts as null.
 */
#include "LabResultStore.h"

namespace qor {

namespace {

ILabResultStore*& Store()
{
    static ILabResultStore* store = nullptr;
    return store;
}

} // namespace

void SetLabResultStore(ILabResultStore* store)
{
    Store() = store;
}

ILabResultStore* LabResultStore()
{
    return Store();
}

} // namespace qor
