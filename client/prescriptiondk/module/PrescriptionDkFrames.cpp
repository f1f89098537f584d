/*
 * Keeps the process-wide makers that the module looks up when it needs a frame or a mini panel.
 */
#include "PrescriptionDkFrames.h"

#include <map>

namespace qor {

namespace {

std::map<TPrescriptionDkFrame, TPrescriptionDkFrameMaker>& DkMakers()
{
    // Built on first use, so a maker can be installed even during static initialization.
    static std::map<TPrescriptionDkFrame, TPrescriptionDkFrameMaker> makers;
    return makers;
}

TModuleFrameTable::TMiniFactory& DkMiniMaker()
{
    static TModuleFrameTable::TMiniFactory make;
    return make;
}

} // namespace

void SetPrescriptionDkFrameMaker(TPrescriptionDkFrame frame, TPrescriptionDkFrameMaker make)
{
    if (!make) {
        DkMakers().erase(frame);
        return;
    }
    DkMakers()[frame] = std::move(make);
}

// The pointer leads into the map: replacing the maker keeps it valid, removing the maker does not.
// It is null when none is installed.
const TPrescriptionDkFrameMaker* PrescriptionDkFrameMaker(TPrescriptionDkFrame frame)
{
    const auto found = DkMakers().find(frame);
    return found != DkMakers().end() ? &found->second : nullptr;
}

void SetPrescriptionDkMiniMaker(TModuleFrameTable::TMiniFactory make)
{
    DkMiniMaker() = std::move(make);
}

const TModuleFrameTable::TMiniFactory& PrescriptionDkMiniMaker()
{
    return DkMiniMaker();
}

} // namespace qor
