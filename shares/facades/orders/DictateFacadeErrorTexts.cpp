#include "FacadeErrorTexts.h"
#include "DictateFacade.h"

namespace qor {

// The texts of the server codes declared in DictateFacade.h.
std::span<const FacadeErrorText> DictateFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Dictations.
        {DictateFacade::kAudioTooLargeCode, "The recording is too large"},
        {DictateFacade::kAudioNotWaveCode, "The recording is not a WAV file"},
        {DictateFacade::kRecordingNotFoundCode, "The dictation has no such recording"},
        {DictateFacade::kAudioRowsCode, "A dictation takes one recording at a time"},
    };
    return kTexts;
}

} // namespace qor
