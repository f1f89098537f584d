#pragma once

#include "EmbeddedFacadeFixture.h"

#include "LayoutBindings.h"
#include "ReportLayout.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace qor::test {

// The datasets a module hands over with one print item, each with the fields it holds.
using PrintedFields = QHash<QString, QSet<QString>>;

// The journal-row fields the client's report manager adds to a module's print dataset.
inline QSet<QString> JournalRowPrintFields()
{
    return {"JournalTypeName", "OwnedByName", "SignedByName", "OwnedByInit", "SignedByInit",
            "UnitName",        "DataDate",    "SignedDate",   "OwnedBy",     "SignedBy",
            "DataRowId",       "Version",     "Private",      "UseTime",     "DateTimeString"};
}

// The module's dataset with the names of the patient, the user and the unit, the pipes a casebook
// printout asks for.
inline PrintedFields WithCasebookPipes(const QString& dataSet, const QSet<QString>& fields)
{
    return {{dataSet, fields}, {"Patient", {"Name"}}, {"User", {"Name"}}, {"Unit", {"Name"}}};
}

struct DemoLayoutCase {
    const char* item;
    bool patientPipe;         // the item asks for the patient's dataset
    const char* mainPipeline; // the dataset the detail band runs over
    PrintedFields printed;
};

// The demo database's print items and definitions over the report facade: a module's demo layouts
// bind only the datasets and fields the module hands over with the item.
class DemoLayoutTest : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
    void SetUp() override;

    // Checks the item's flags and every active definition of it against the case.
    void ExpectBindsWhatIsHandedOver(const DemoLayoutCase& printout);
    // The layouts of the item's active definitions.
    QList<Layout> ActiveLayouts(const char* item);

private:
    QString m_ticket;
};

} // namespace qor::test
