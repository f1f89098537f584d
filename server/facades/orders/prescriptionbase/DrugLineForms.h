#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"
#include "LayoutRows.h"
#include "PrescriptionRows.h"

#include <QList>
#include <QString>

#include <functional>
#include <tuple>

namespace qor {

class CallContext;
class DataRowEngine;
class DataRowTable;
class DataSet;
class Database;
class NoteChildTable;

// A form on the data row engine whose every version holds drug lines and their package lines;
// a package line belongs to the drug line of its SortOrder. The line layouts lead with
// DataRowID and Version, which the child tables do not store, and then SortOrder.
struct DrugLineForm {
    const DataRowTable& table;
    const DataRowEngine& engine;
    const NoteChildTable& drugs;
    const NoteChildTable& packages;
    QList<FieldDef> drugLayout;
    QList<FieldDef> packageLayout;
    // The rows a drug line's PrescDataRowID names, of the form's casebook.
    const DataRowTable& linked;
    int maxDrugs;
    int rowsCode;         // not exactly one head sent
    Refusal tooManyDrugs; // the text takes the most as %1
    Refusal packageWithoutDrug;
    Refusal drugRefused; // without a name or with a SortOrder twice
    Refusal linkedOfOtherCasebook;
    // What the server writes into a saved version of a new or changed head before it is signed.
    std::function<void(Database& database, RowStatus status, int dataRowId, int version)> markSaved = {};
};

// A child table of the lines of a version: the fields after DataRowID and Version, stored in
// columns of their lower-case names.
NoteChildTable DrugLineChildTable(const QString& table, const QList<FieldDef>& layout, const QString& orderBy);

namespace DrugLineForms {

// The head, its drug lines and package lines.
using Recordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

Recordsets New(const DrugLineForm& form);
// Empty recordsets for a row that is no form.
Recordsets Get(const DrugLineForm& form, CallContext& context, int dataRowId);
Recordsets GetVersion(const DrugLineForm& form, CallContext& context, int dataRowId, int version);
// One transaction. The head (one row, rowsCode otherwise) is saved as SaveRecordset saves it;
// the drug lines and package lines become those of the version the save made (a deleted form
// keeps those of its last version). Refused: more than maxDrugs drug lines, a package line whose
// SortOrder names no drug line, a drug line without a name or with a SortOrder another has, a
// PrescDataRowID that is no linked row of the form's casebook. Answers the DataRowID.
int Save(const DrugLineForm& form, CallContext& context, const DataSet& head, DataSet& drugs, DataSet& packages);

// The columns read beside the drug lines' own ("r.*"): DataRowID, Version, DataDate and OwnedBy;
// LineSignColumns adds JournalTypeID, SignedBy, FirstSignedVersion and Draft.
QString LineColumns();
QString LineSignColumns();
// The drug lines of the newest version (v) of each form of the casebook the caller sees, newest
// first and by SortOrder, in `fields`; `columns` are read from the lines (r) and heads (v). At
// most maxRows lines unless it is 0.
FacadeDataSet ReadLines(const DrugLineForm& form, CallContext& context, const QString& columns, const QList<FieldDef>& fields,
                        int patientId, int journalTypeId, int maxRows);
// The same, only the drug lines whose linked row has the OriginDataRowID.
FacadeDataSet ReadLinesOfChain(const DrugLineForm& form, CallContext& context, const QString& columns,
                               const QList<FieldDef>& fields, int patientId, int journalTypeId, int originDataRowId);
// The package lines of the versions the lines come from.
FacadeDataSet PackagesOfLines(const DrugLineForm& form, Database& database, DataSet& lines);

} // namespace DrugLineForms

} // namespace qor
