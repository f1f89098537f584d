#pragma once

#include "EconomyFrameWorld.h"
#include "FirstPrintoutList.h"
#include "RecordingPrinting.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"

namespace qor::test {

// The economy frames with the report register: printouts of the transaction list are recorded,
// the first printout of an item chosen.
class SessionListWorld : public EconomyFrameWorld {
protected:
    QList<Migration> Migrations() const override { return EconomyFrameWorld::Migrations() + ReportMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EconomyFrameWorld::RegisterFacades(dispatcher);
        RegisterReportFacade(dispatcher);
    }

    // The report item with one active printout of that layout.
    void AddListPrintout(const QString& item, const char* layout)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_items (ReportName) VALUES (:item)"))
            .Bind(QStringLiteral("item"), item)
            .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active, Modified, Template) "
                                      "VALUES (:item, 'List', TRUE, :modified, :layout)"))
            .Bind(QStringLiteral("modified"), At(1))
            .Bind(QStringLiteral("item"), item)
            .Bind(QStringLiteral("layout"), QByteArray(layout))
            .Exec();
    }

    RecordingPrinting m_printing;
    FirstPrintoutList m_printouts;
};

} // namespace qor::test
