/*
 * Collects the distinct ids of one field together with their names, calling the lookup only for
 * ids from 1 up.
 */
#include "OccurringNames.h"

#include "DataSet.h"
#include "DataSetField.h"

namespace qor {

TOccurringNames::TOccurringNames(Lookup lookup, Below1 below1) : m_lookup(std::move(lookup)), m_below1(below1) {}

void TOccurringNames::AddFrom(DataSet& lines, const QString& field)
{
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const Field& value = lines.FieldByName(field);
        if (value.IsNull())
            continue;
        const int id = value.AsInteger();
        // Ids already kept are skipped first, so repeated loads don't repeat the lookup.
        if (m_names.contains(id) || (id < 1 && m_below1 == Below1::LeftOut))
            continue;
        m_names.insert(id, id < 1 ? QString() : m_lookup(id));
    }
}

} // namespace qor
