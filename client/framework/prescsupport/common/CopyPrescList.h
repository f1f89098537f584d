#pragma once

#include <QList>
#include <QString>

namespace qor {

// One overview row chosen for a new prescription form.
struct TPrescCopyRec {
    int DataRowID = 0;
    // -1 for a medication row; the drug line's sort order within its prescription otherwise.
    int SortOrder = -1;
    // "A" current medication, "E" expired medication, "F" drug line of a prescription.
    QString Kind;

    friend bool operator==(const TPrescCopyRec&, const TPrescCopyRec&) = default;
};

// The rows the medication overview hands to the editor for "New form/Copy"; the module owns one.
class TCopyPrescList {
public:
    void Add(int dataRowId, int sortOrder, const QString& kind) { m_items.append({dataRowId, sortOrder, kind}); }
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    // Zero-based; index must be below Count.
    const TPrescCopyRec& Items(int index) const { return m_items.at(index); }

private:
    QList<TPrescCopyRec> m_items;
};

} // namespace qor
