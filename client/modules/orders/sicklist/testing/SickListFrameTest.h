#pragma once

#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "DataRowFacadeProxy.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "SickListCasebookTest.h"
#include "WarningServer.h"

namespace qor::test {

// The casebook of SickListCasebookTest with the report demo layouts, in which the frame tests
// open their frames: Anna is the care provider of a confirmed working date.
class SickListFrameTest : public SickListCasebookTest {
protected:
    QList<Migration> Migrations() const override
    {
        return SickListCasebookTest::Migrations() + ReportMigrations() + ClassAdminMigrations() + WarningTables();
    }

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        SickListCasebookTest::RegisterFacades(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterClassAdminFacade(dispatcher);
        RegisterWarnings(dispatcher);
    }

    void SetUp() override
    {
        SickListCasebookTest::SetUp();
        if (IsSkipped())
            return;
        AddReportDemoData(Db());
        m_frameData.unitName = QStringLiteral("Norrby");
        m_frameData.caseBookNames.insert(m_primary, QStringLiteral("Primary care"));
        m_party.SetWorkingDateConfirmed(true);
        m_party.CareLiable().SetID(m_annaUserId);
        m_party.CareLiable().SetDataID(m_annaDataId);
        m_party.CareLiable().SetName(QStringLiteral("Anna Berg"));
    }

    // A certificate of Märta's with the fields given and no period but those given.
    int StoreCertificate(const QVariantHash& values)
    {
        QVariantHash more = values;
        for (int degree : SickListFacade::kDegrees)
            for (const QString& field : {SickListFacade::StartDateField(degree), SickListFacade::EndDateField(degree)})
                if (!more.contains(field))
                    more.insert(field, QVariant());
        return SaveCertificate(more.take(SickListFacade::Fields::kXMLData).toString(), more);
    }

    // Every certificate of Märta's casebook, newest version each.
    FacadeDataSet Certificates() const
    {
        return FacadeProxy::Call(Anna(), SickListFacade::kDataRowOperations.GetDataRows, m_marta, m_primary);
    }

    // An address of the agency that takes certificates.
    void AcceptCertificates()
    {
        AddAddress(QStringLiteral("Försäkringskassan"), QStringLiteral("7350000000503"), true, QStringLiteral("QorSickLeaveSv"));
    }

    // That version of the certificate went out as a message.
    void MarkSent(int dataRowId, int version)
    {
        const auto msgOut = CreateDRMsgOut(SickListFacade::SickListModule(), kEmbeddedServerName);
        const int messageId = msgOut->CreateOutMessage(
            m_anna,
            QStringLiteral("<QorMessage><Body><QorSickLeaveSv><OurRef>%1</OurRef></QorSickLeaveSv></Body></QorMessage>")
                .arg(dataRowId),
            0, m_norrby, m_marta, m_annaUserId, 0);
        msgOut->SendOutMessage(m_anna, dataRowId, version, messageId);
    }
};

} // namespace qor::test
