#pragma once

#include "CasebookClock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "InPatientWorld.h"
#include "InPatient_Data.h"
#include "ModuleCasebookTest.h"
#include "ModuleParamCommand.h"
#include "QtPrinters.h"
#include "RecordedReport.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "UserList.h"

#include <QCoreApplication>

namespace qor::test {

// The in-patient server with Anna at Norrby on the client side, in Märta's casebook unless a test
// changes the container: the session's frame data, the party, the module on it, the commands it
// ran, the reports it printed, scripted dialogs and a bus of the test's own.
class InPatientCasebookTest : protected CasebookClock, public TOwnBusModuleCasebookTest<InPatientWorld, TZVInPatientData> {
protected:
    InPatientCasebookTest() : CasebookClock(QDateTime(QDate(2026, 3, 4), QTime(9, 0))) {}

    QList<Migration> Migrations() const override { return InPatientWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        InPatientWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterUserListFacade(dispatcher);
    }

    void SetUp() override
    {
        TOwnBusModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(m_marta, m_primary);
        m_casebook.frameData.user.SetID(m_annaUserId);
        m_casebook.frameData.user.SetDataID(m_annaDataId);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return true;
        });
        QObject::connect(&m_bus, &TZVBusDispatcher::WindowMessage, &m_bus, [this](uint msg, quintptr, qintptr lParam) {
            m_busMessages << QStringLiteral("%1:%2").arg(msg).arg(lParam);
        });
    }

    // The frame made as the container makes it for the command, bound to the party and module.
    template <typename Frame>
    std::unique_ptr<Frame> OpenFrame(TViewState viewState, const QList<std::pair<QString, QString>>& params = {},
                                     const QString& paramsText = QString())
    {
        auto frame = std::make_unique<Frame>(nullptr, m_bus);
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        for (const auto& [name, value] : params)
            command.ParamList().AddParam(name, value);
        if (!paramsText.isEmpty())
            command.SetParamsText(paramsText);
        frame->SetParams(command.ToString());
        frame->InitializeFrame();
        return frame;
    }

    InPatientFacade::StayRecordsets Stored(const QString& stayGuid)
    {
        return FacadeProxy::Call(Anna(), InPatientFacade::GetStay, stayGuid);
    }
    // The bus messages posted so far, as "message:lParam".
    const QStringList& Posted()
    {
        QCoreApplication::sendPostedEvents(&m_bus);
        return m_busMessages;
    }
    // Makes Anna a member of Norrby, or no longer one.
    void SetAnnaAtNorrby(bool member)
    {
        SqlQuery(Db(), member ? QStringLiteral("INSERT INTO user_units (user_id, unit_id) VALUES (:user, :unit)")
                              : QStringLiteral("DELETE FROM user_units WHERE user_id = :user AND unit_id = :unit"))
            .Bind(QStringLiteral("user"), m_annaUserId)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
    }
    void InMyWork()
    {
        m_container.kind = ContainerType::ctUser;
        m_party.Patient().SetID(0);
    }

    QList<TRecordedReport> m_printed;
    QStringList m_busMessages;
};

} // namespace qor::test
