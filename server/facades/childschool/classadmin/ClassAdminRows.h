#pragma once

#include "FacadeOp.h"

#include <QList>
#include <QString>
#include <QVariantHash>

namespace qor {

class CallContext;

// The dataset of the query's rows: each field takes the result column of its name.
FacadeDataSet SelectRows(const CallContext& context, const QString& select, const QList<FieldDef>& fields,
                         const QVariantHash& bindings = {});
// A dataset with the fields and no rows.
FacadeDataSet NoRowsOf(const QList<FieldDef>& fields);

// The rows of a saved delta, read by field name: the values as written and as they were read.
class DeltaReader {
public:
    explicit DeltaReader(const DataSet& delta);

    const QList<DeltaRow>& Rows() const { return m_rows; }
    // The one row of a delta that saves a single record; FacadeProtocolError for none or more.
    const DeltaRow& Single(const QString& operation) const;
    QVariant Value(const DeltaRow& row, const QString& field) const;
    // As the row was read; its value for a New row.
    QVariant Original(const DeltaRow& row, const QString& field) const;
    bool Has(const QString& field) const;

private:
    int Index(const QString& field) const;

    const DataSet& m_delta;
    QList<DeltaRow> m_rows;
};

// The text without surrounding blanks; kNameMissingCode (ClassAdminFacade.h) when it is empty
// or longer than maxLength.
QString RequiredName(const QVariant& value, int maxLength);
// kPeriodEndsBeforeStartCode when both days are set and the end comes before the start day.
void RequireOrderedPeriod(const QVariant& starts, const QVariant& ends);

} // namespace qor
