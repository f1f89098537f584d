/*
 * Goes through the lines once for each of three tests that exclude each other, so a line on the
 * form is printed in exactly one group, in list order.
 */
#include "DkFormPrintRows.h"

#include "DataSet.h"
#include "FramePrescriptionDkBase.h"

#include <functional>

namespace qor {

namespace {

constexpr int kDrugsPerForm = 3;

void PadToWholeForms(DataSet& rows)
{
    // Four rows grow to six, while zero or three rows stay as they are, so an empty group adds no
    // blank form.
    while (rows.RecordCount() % kDrugsPerForm != 0) {
        rows.Append();
        rows.Post();
    }
}

} // namespace

void AppendFormPrintRows(const QList<TZVPrescriptionDkBase*>& lines, DataSet& rows)
{
    using Group = std::function<bool(const TZVPrescriptionDkBase&)>;
    const Group groups[] = {
        [](const TZVPrescriptionDkBase& line) { return line.Narcotic; },
        [](const TZVPrescriptionDkBase& line) { return !line.Narcotic && line.IsDoseDispensed(); },
        [](const TZVPrescriptionDkBase& line) { return !line.Narcotic && !line.IsDoseDispensed(); },
    };
    bool first = true;
    for (const Group& inGroup : groups) {
        if (!first)
            PadToWholeForms(rows);
        first = false;
        for (TZVPrescriptionDkBase* line : lines)
            if (line->OnPrescriptionForm && inGroup(*line))
                line->AppendPrintRows(rows);
    }
}

} // namespace qor
