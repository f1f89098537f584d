#pragma once

#include "LabFacade.h"

#include <QDateTime>

class QTextDocumentFragment;

namespace qor {

class DataSet;
class IDataRow;
class TfrmDataRowPreViewRich;

// Whether a version of a lab order was sent as a message.
enum class TLabSentState {
    NotSent = 0,
    OtherVersionSent = 1,
    ThisVersionSent = 2,
};

// The sent state of the version a preview shows, with the time of the message that decides it.
struct TLabSent {
    TLabSentState state = TLabSentState::NotSent;
    QDateTime at;
};

// The texts of one lab row: the rich preview beside a list, and the lines the casebook export
// writes. An empty head recordset leaves the preview or the target untouched.
namespace LabRowTexts {

// The module images of the previews' headers: an order's, a result's.
inline constexpr int kOrderImageIndex = 30;
inline constexpr int kResultImageIndex = 31;

// Three columns per analysis of the dataset's view (mark and analysis, result and unit, range in
// brackets), a spanning row each for an attached text, an attached image and a comment; marked
// "*" in the highlight style when pathological, struck out for a deleted result.
QTextDocumentFragment BuildAnalysisTable(DataSet& analyses, bool deleted);

void LoadResultPreview(TfrmDataRowPreViewRich& preview, LabFacade::ResultSet& set);
void LoadOrderPreview(TfrmDataRowPreViewRich& preview, LabFacade::OrderSet& set, const TLabSent& sent);

// Nothing unless the head recordset holds exactly one row.
void RenderResultRow(IDataRow& target, LabFacade::ResultSet& set);
void RenderOrderRow(IDataRow& target, LabFacade::OrderSet& set);

} // namespace LabRowTexts

} // namespace qor
