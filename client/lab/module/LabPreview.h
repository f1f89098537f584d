#pragma once

#include "LabFacade.h"

namespace qor {

class TfrmDataRowPreViewRich;

// The rich preview of a lab order: header from the order row, the laboratory, priority,
// requested sample time, each analysis with its specimen, comments, anamnesis, medication and
// copy-to receivers.
void LoadOrderPreview(TfrmDataRowPreViewRich& preview, LabFacade::OrderSet& set);
// The rich preview of a lab result: header from the result row, the laboratory, LID, priority,
// reply status, each line's value with unit and range ("*" marks a pathological one) under its
// group's specimen, comments.
void LoadResultPreview(TfrmDataRowPreViewRich& preview, LabFacade::ResultSet& set);

} // namespace qor
