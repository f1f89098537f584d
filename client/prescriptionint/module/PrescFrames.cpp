#include "PrescFrames.h"

#include <map>

namespace qor {

namespace {

std::map<TPrescFrame, TPrescFrameMaker>& Makers()
{
    static std::map<TPrescFrame, TPrescFrameMaker> makers;
    return makers;
}

TModuleFrameTable::TMiniFactory& MiniMaker()
{
    static TModuleFrameTable::TMiniFactory make;
    return make;
}

} // namespace

void SetPrescFrameMaker(TPrescFrame frame, TPrescFrameMaker make)
{
    if (make)
        Makers()[frame] = std::move(make);
    else
        Makers().erase(frame);
}

const TPrescFrameMaker* PrescFrameMaker(TPrescFrame frame)
{
    const auto found = Makers().find(frame);
    return found == Makers().end() ? nullptr : &found->second;
}

void SetPrescMiniMaker(TModuleFrameTable::TMiniFactory make)
{
    MiniMaker() = std::move(make);
}

const TModuleFrameTable::TMiniFactory& PrescMiniMaker()
{
    return MiniMaker();
}

} // namespace qor
