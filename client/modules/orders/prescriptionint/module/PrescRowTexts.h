#pragma once

#include "QorPrescriptionInt.h"

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// How a prescription row of the international edition is told outside the editor. Every
// operation reads the current record of a prescription row recordset (PrescFacade::PrescriptionModule).

// Where a preview is shown: the previews and the overview, or the view frame.
enum class TPrescPreviewMode { Preview = 1, View = 2 };

struct TPrescTextRow {
    QString caption;
    QString text;
};
// The rows of the rich preview: the drug and period, the dose change and discontinuation when
// there are any, form, strength, ATC code, diagnosis, reimbursement above 0 and a comment that
// is not blank; the view also marks an external prescription.
QList<TPrescTextRow> PrescPreviewRows(const DataSet& row, TPrescPreviewMode mode);

struct TPrescJournalLine {
    QString caption;
    int level = 0;
    QString text;
};
// The lines of the row in the journal: the drug with strength, form, dosage and period, then the
// dose change, the discontinuation and the comment when there are any.
QList<TPrescJournalLine> PrescJournalLines(const DataSet& row);

// The message of the row for its receiver; null numbers as 0 and false.
QorMessage::PrescriptionIntMessage PrescMessageOf(const DataSet& row);

} // namespace qor
