#pragma once

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// How a vaccination row reads, for the journal, the previews and the printouts; from the current
// record of a vaccination recordset.
namespace VaccinationTexts {

// The dose number: "-" for 0, empty for null.
QString DoseText(const DataSet& row);
// The diseases, one a line in the row, joined by the separator.
QString Diseases(const DataSet& row, const QString& separator);
// The journal line: vaccine, diseases, quantity, route and site, dose number; then the lines of a
// dose not taken, a contraindication, an adverse reaction and the comment.
QString JournalText(const DataSet& row);

struct PreviewRow {
    QString caption;
    QString text;
};
// The preview's rows after its header, each caption ending in ":": "Vaccine:" always, the others
// when they have content.
QList<PreviewRow> PreviewRows(const DataSet& row);

// The print dataset "Vaccination": the journal row fields, then the vaccination's print fields.
void AddPrintFields(DataSet& print);
// Appends the source's current row to the print dataset, journal row fields included.
void AppendPrintRow(DataSet& print, const DataSet& source);

} // namespace VaccinationTexts

} // namespace qor
