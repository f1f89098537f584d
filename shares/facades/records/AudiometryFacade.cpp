/*
 * Builds the audiometry row layout from the frequency table: a threshold field per ear and
 * frequency, then two flags and a comment, 29 fields in all.
 */
#include "AudiometryFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AudiometryFacade {

DataRowModule AudiometryModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    QList<FieldDef> fields;
    for (int frequency : kFrequencies)
        fields << Integer(Right(frequency));
    // A second loop keeps the ears apart: Right16000Hz is followed by Left125Hz.
    for (int frequency : kFrequencies)
        fields << Integer(Left(frequency));
    fields << Flag(kNoRemarkRight) << Flag(kNoRemarkLeft) << Memo(kComment);
    return {.coClass = kCoClass, .table = QStringLiteral("audiometry_rows"), .fields = fields, .moduleId = kAudiometryModuleID};
}

} // namespace qor::AudiometryFacade
