/*
 * Keeps one mini panel maker per TLabMini value in a function-local map; a kind that was never set
 * reads as an empty function.
 */
#include "LabFrames.h"

#include <map>

namespace qor {

namespace {

TModuleFrameTable::TMiniFactory& MiniMaker(TLabMini mini)
{
    static std::map<TLabMini, TModuleFrameTable::TMiniFactory> makers;
    return makers[mini];
}

} // namespace

void SetLabMiniMaker(TLabMini mini, TModuleFrameTable::TMiniFactory make)
{
    MiniMaker(mini) = std::move(make);
}

const TModuleFrameTable::TMiniFactory& LabMiniMaker(TLabMini mini)
{
    return MiniMaker(mini);
}

} // namespace qor
