#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <memory>

namespace qor {

class DataSet;

// One recordset a facade returned, with a key lookup, a value-list filter and a delete-all;
// typed descendants add named accessors. It holds nothing beyond the recordset, which is edited
// locally and handed back to the facade as Rows(). Filters are predicates on the recordset's
// view: setting one replaces the one before.
class TTypedADODataSet {
public:
    explicit TTypedADODataSet(std::unique_ptr<DataSet> recordset);
    virtual ~TTypedADODataSet();
    TTypedADODataSet(const TTypedADODataSet&) = delete;
    TTypedADODataSet& operator=(const TTypedADODataSet&) = delete;

    DataSet& Rows() { return *m_rows; }
    const DataSet& Rows() const { return *m_rows; }
    // Works on this recordset from now on; the value filter's field is forgotten.
    void Attach(std::unique_ptr<DataSet> recordset);

    // The column that identifies a record; "Non_Existing_FieldName" here, so that a key lookup
    // of a class without a key finds nothing.
    virtual QString KeyFieldName() const;

    // Shows the records whose field, as text, is one of the values: the text split at the
    // delimiter only (blanks and quotes are ordinary characters), compared without regard to
    // case; an empty field matches only an empty value.
    void SetValueFilter(const QString& fieldName, const QString& values, QChar delimiter);
    // The value filter on the key field, values separated by ",".
    void FilterByKeys(const QString& values);
    // Moves to the first record whose key equals the id; false when there is none.
    bool LocateKey(int id);
    // Deletes every visible record.
    void DeleteAll();

    // The value filter's field; empty before the first one.
    const QString& FilterFieldName() const { return m_filterFieldName; }

private:
    std::unique_ptr<DataSet> m_rows;
    QString m_filterFieldName;
};

// The columns every journal data row carries. The setters need the recordset in edit or insert
// state, which the caller arranges; a column the recordset lacks is the dataset's DataError.
class TdsDataRow : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;

    bool Draft() const;
    bool Deleted() const;
    void SetJournalTypeID(int journalTypeId);
    void SetPatientID(int patientId);
    void SetPrivate(bool isPrivate);
    void SetUnitID(int unitId);
};

// A versioned journal data row, keyed by "DataRowID".
class TdsDataRowVersion : public TdsDataRow {
public:
    using TdsDataRow::TdsDataRow;

    QString KeyFieldName() const override;

    int DataRowID() const;
    int Version() const;
    void SetDataDate(const QDateTime& dataDate);
    void SetDraft(bool draft);
    void SetOwnedBy(int userDataId);
    // A user data id of 0 or less clears the column instead.
    void SetSignedBy(int userDataId);
    void SetUseTime(bool useTime);
};

// A list of terms, keyed by "TermID".
class TdsTerm : public TTypedADODataSet {
public:
    using TTypedADODataSet::TTypedADODataSet;

    QString KeyFieldName() const override;

    int TermID() const;
    QString TermName() const;
    // Shows the terms of that name (compared without regard to case).
    void FilterByName(const QString& termName);
    // Shows the terms with that id and name.
    void FilterByIdAndName(int termId, const QString& termName);
};

} // namespace qor
