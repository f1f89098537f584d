#pragma once

#include "SummationTotals.h"

#include <QColor>
#include <QDateTime>
#include <QStringList>

class QTextDocument;

namespace qor {

// What the head of a summation names besides its totals.
struct TSummationHeaderInfo {
    int TrSummationID = 0;
    QString SummationTypeName;
    QString EcModuleName;
    QDateTime CreatedAt;
    QString CreatorName;
    QString SummationComment;
    QStringList ExportFiles; // descriptions of the files made for it
};

// Writes the summation's head anew into the document: "Summation info", "Cash" and "Non cash" with
// "VAT" side by side, headings on the button-face colour, amounts right-aligned with 2 decimals.
void RenderSummationHeader(QTextDocument& document, const TSummationHeaderInfo& info, const TSummationTotals& totals,
                           const QColor& buttonFace);

} // namespace qor
