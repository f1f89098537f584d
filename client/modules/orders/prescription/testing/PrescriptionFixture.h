#pragma once

#include "AdminTermFacadeOperations.h"
#include "CoreSchema.h"
#include "EmbeddedFacadeFixture.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "PrescSVFacade.h"
#include "PrescSVStandIn.h"
#include "Prescription_Data.h"
#include "ServerTestData.h"
#include "TermSchema.h"

#include <QDateTime>

#include <functional>

namespace qor::test {

// Anna Berg at Norrby in the "Primary care" casebook of patient 4711, the prescription facade
// answered by a stand-in the test fills.
class PrescriptionCasebookTest : public TModuleCasebookSessionTest<EmbeddedFacadeTest, TZVPrescriptionData> {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        m_facade.Register(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be checked here
        // before the database is used.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        rows.SetAccess(m_unit, m_journalType, 3);
        m_anna = rows.AddUser({"anna", "pw"});
        m_annaData = rows.AddUserData(m_anna, "Anna Berg");
        // This comes last because the session and the casebook take the ids created above.
        OpenCasebook({kEmbeddedServerName, OpenSession(m_anna, m_unit, kNoAdminLevel, m_annaData), m_anna, m_annaData, m_unit,
                      kPatientId, m_journalType});
    }

    // A medication row of the casebook, owned by Anna, version 1.
    void AddMedication(int dataRowId, const QString& name, const QDate& start, const QDate& end = {}, bool whenNecessary = false)
    {
        using namespace PrescSVFacade::Fields;
        DataSet& rows = m_facade.Medications();
        rows.Append();
        SetJournalFields(rows, dataRowId, QDateTime(start, QTime(9, 0)));
        rows.FieldByName(kName).SetAsString(name);
        rows.FieldByName(kStrength).SetAsString(QStringLiteral("500 mg"));
        rows.FieldByName(kForm).SetAsString(QStringLiteral("Tablett"));
        rows.FieldByName(kATCCode).SetAsString(QStringLiteral("N02BE01"));
        rows.FieldByName(kDosage).SetAsString(QStringLiteral("1 tablett 3 gånger dagligen"));
        rows.FieldByName(kShortDosage).SetAsString(QStringLiteral("1x3"));
        // A date with a null QTime becomes midnight, so the start is the bare day while the row's
        // data date is 09:00 on it.
        rows.FieldByName(kStartDate).SetAsDateTime(QDateTime(start, QTime()));
        // Without a valid end the field is left unset, and GetCurrentDrugs then treats the
        // medication as ongoing.
        if (end.isValid())
            rows.FieldByName(kEndDate).SetAsDateTime(QDateTime(end, QTime()));
        rows.FieldByName(kWhenNecessary).SetAsBoolean(whenNecessary);
        // The row names itself as its origin; a test that needs another origin can set it through
        // EditLastMedication.
        rows.FieldByName(kOriginDataRowID).SetAsInteger(dataRowId);
        rows.Post();
    }

    // Changes the medication row added last.
    void EditLastMedication(const std::function<void(DataSet&)>& change)
    {
        DataSet& rows = m_facade.Medications();
        // Needs at least one medication. The callback just sets fields, since Edit and Post are
        // done around it.
        rows.Last();
        rows.Edit();
        change(rows);
        rows.Post();
    }

    // A prescription of the casebook with its drug rows (one package each, quantity as given).
    void AddPrescription(int dataRowId, const QDate& date, const QList<std::pair<QString, int>>& drugsAndQuantities)
    {
        using namespace PrescSVFacade::Fields;
        DataSet& form = m_facade.Prescriptions();
        form.Append();
        SetJournalFields(form, dataRowId, QDateTime(date, QTime(10, 0)));
        form.FieldByName(kDeliveryType).SetAsString(QStringLiteral("P"));
        form.Post();
        // Each drug gets one drug row and one article row, joined by DataRowID, version and sort
        // order. For id 31 with {"A", 1} and {"B", 2}, the drugs are (31, 1, 0) and (31, 1, 1),
        // and the articles with the same keys have quantities 1 and 2. An empty list leaves a form
        // without drugs, which gives no prescription lines.
        int sortOrder = 0;
        for (const auto& [name, quantity] : drugsAndQuantities) {
            DataSet& drugs = m_facade.Drugs();
            drugs.Append();
            // Drug rows get no patient or journal type here; they belong to the casebook through
            // their form.
            drugs.FieldByName(kDataRowID).SetAsInteger(dataRowId);
            drugs.FieldByName(kVersion).SetAsInteger(1);
            drugs.FieldByName(kSortOrder).SetAsInteger(sortOrder);
            drugs.FieldByName(kName).SetAsString(name);
            drugs.FieldByName(kStrength).SetAsString(QStringLiteral("10 mg"));
            drugs.FieldByName(kDosage).SetAsString(QStringLiteral("1 dagligen"));
            drugs.FieldByName(kShortDosage).SetAsString(QStringLiteral("1x1"));
            drugs.FieldByName(kIteration).SetAsInteger(2);
            drugs.FieldByName(kFormType).SetAsString(QStringLiteral("P"));
            drugs.Post();
            DataSet& articles = m_facade.Articles();
            articles.Append();
            articles.FieldByName(kDataRowID).SetAsInteger(dataRowId);
            articles.FieldByName(kVersion).SetAsInteger(1);
            articles.FieldByName(kSortOrder).SetAsInteger(sortOrder);
            articles.FieldByName(kPackage).SetAsString(QStringLiteral("30 st"));
            articles.FieldByName(kQuantity).SetAsInteger(quantity);
            articles.Post();
            ++sortOrder;
        }
    }

    void SetJournalFields(DataSet& rows, int dataRowId, const QDateTime& dataDate)
    {
        using namespace PrescSVFacade::Fields;
        rows.FieldByName(kDataRowID).SetAsInteger(dataRowId);
        rows.FieldByName(kVersion).SetAsInteger(1);
        rows.FieldByName(kPatientID).SetAsInteger(kPatientId);
        rows.FieldByName(kJournalTypeID).SetAsInteger(m_journalType);
        rows.FieldByName(kUnitID).SetAsInteger(m_unit);
        rows.FieldByName(kOwnedBy).SetAsInteger(m_annaData);
        rows.FieldByName(kDataDate).SetAsDateTime(dataDate);
    }

    static constexpr int kPatientId = 4711;
    // These ids are 0 until SetUp fills them from the database.
    int m_unit = 0;
    int m_journalType = 0;
    int m_anna = 0;
    int m_annaData = 0;
    mutable PrescSVStandIn m_facade;
};

} // namespace qor::test
