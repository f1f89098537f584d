#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace qor {

class DataSet;

// The names of the users or units that occur in the loaded article lines, kept over successive
// loads; a name is looked up once, when its id first occurs.
class TOccurringNames {
public:
    using Lookup = std::function<QString(int id)>;
    // Users: every id is kept, one below 1 with an empty name. Units: ids below 1 are left out.
    enum class Below1 { EmptyName, LeftOut };

    TOccurringNames(Lookup lookup, Below1 below1);

    // Adds the ids of the field (Null ones left out) over all rows that are not kept yet.
    void AddFrom(DataSet& lines, const QString& field);
    bool Contains(int id) const { return m_names.contains(id); }
    // Empty for an id not kept.
    QString Name(int id) const { return m_names.value(id); }
    qsizetype Count() const { return m_names.size(); }

private:
    Lookup m_lookup;
    Below1 m_below1;
    QHash<int, QString> m_names;
};

} // namespace qor
