/*
 * Adds the report tables and the economy report items to the economy test database, with helpers
 * that store print definitions by SQL and report definitions through the facade. A fixture derived
 * from it calls its SetUp first, since the helpers need the tables and items made there.
 */
#pragma once

#include "DataSetField.h"
#include "EcReportFacade.h"
#include "EconomyWorld.h"
#include "ReportSchema.h"
#include "SqlQuery.h"

namespace qor::test {

// The economy world with the report items of the economy reports and lists, for their print
// definitions, and stored report definitions.
class EconomyReportWorld : public EconomyWorld {
protected:
    // The reports' migrations are appended, so they run on a schema that already has the economy
    // tables.
    QList<Migration> Migrations() const override { return EconomyWorld::Migrations() + ReportMigrations(); }

    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base SetUp leaves only that function, so it has to be checked here before
        // the database is used.
        if (IsSkipped())
            return;
        for (const char* item : {EcReportFacade::kReportItem, EcReportFacade::kTransListPerArticleItem})
            SqlQuery(Db(), QStringLiteral("INSERT INTO report_items (ReportName) VALUES (:item)"))
                .Bind(QStringLiteral("item"), QString::fromLatin1(item))
                .Exec();
    }

    // Returns the ReportDefId the database assigned, which the INSERT hands back through
    // RETURNING.
    int AddPrintDefinition(const char* item, const char* name, bool active)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active) VALUES (:item, "
                                             ":name, :active) RETURNING ReportDefId"))
            .Bind(QStringLiteral("item"), QString::fromLatin1(item))
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Bind(QStringLiteral("active"), active)
            .ExecScalar()
            .toInt();
    }

    // A definition of the module stored by the caller; its EcReportID.
    int StoreDefinition(const FacadeSession& caller, int ecModuleId, int type, const QString& name, const QString& document,
                        int printDefinition = 0)
    {
        using namespace EcReportFacade;
        using namespace EcReportFacade::Fields;
        // The server supplies the empty record, so its fields are those that SaveEcReports takes
        // back.
        FacadeDataSet record = FacadeProxy::Call(caller, NewEcReportRecord);
        record->Append();
        record->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
        record->FieldByName(kName).SetAsString(name);
        record->FieldByName(kType).SetAsInteger(type);
        record->FieldByName(kActive).SetAsBoolean(true);
        // With 0 the field is left untouched and is stored as null.
        if (printDefinition > 0)
            record->FieldByName(kReportDefID).SetAsInteger(printDefinition);
        record->FieldByName(kReportDef).SetAsString(document);
        // The record must be posted before it is sent.
        record->Post();
        return FacadeProxy::Call(caller, SaveEcReports, *record);
    }
};

} // namespace qor::test
