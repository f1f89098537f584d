/*
 * Runs the registered callbacks in order on one writer, so their inserts add up to one total.
 */
#include "PluginDemoRows.h"

#include "DemoWriter.h"

namespace qor {

int PluginDemoRows::AddTo(Database& database) const
{
    DemoWriter writer(database);
    for (const Rows& rows : m_rows)
        rows(writer);
    return writer.Added();
}

} // namespace qor
