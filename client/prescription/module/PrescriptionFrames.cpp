/*
 * Holds the process-wide makers through which frame libraries and the prescription module meet.
 * Both stores are function-local statics, created at first use, so a maker can be installed during
 * static initialization in whatever order the libraries start.
 */
#include "PrescriptionFrames.h"

#include <map>

namespace qor {

namespace {

std::map<TPrescriptionFrame, TPrescriptionFrameMaker>& Makers()
{
    static std::map<TPrescriptionFrame, TPrescriptionFrameMaker> makers;
    return makers;
}

TModuleFrameTable::TMiniFactory& MiniMaker()
{
    static TModuleFrameTable::TMiniFactory make;
    return make;
}

} // namespace

void SetPrescriptionFrameMaker(TPrescriptionFrame frame, TPrescriptionFrameMaker make)
{
    if (make)
        Makers()[frame] = std::move(make);
    else
        Makers().erase(frame);
}

// The pointer stays valid until that frame's maker is removed; installing another maker changes
// the function behind it.
const TPrescriptionFrameMaker* PrescriptionFrameMaker(TPrescriptionFrame frame)
{
    const auto found = Makers().find(frame);
    return found == Makers().end() ? nullptr : &found->second;
}

void SetPrescriptionMiniMaker(TModuleFrameTable::TMiniFactory make)
{
    MiniMaker() = std::move(make);
}

const TModuleFrameTable::TMiniFactory& PrescriptionMiniMaker()
{
    return MiniMaker();
}

} // namespace qor
