#pragma once

#include "AdminTermFacadeOperations.h"
#include "ChildCareFacade.h"
#include "ChildCareServer.h"
#include "ChildCare_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameSetFacadeOperations.h"
#include "EditPatientFacadeOperations.h"
#include "ExternalPrintoutFacadeOperations.h"
#include "ExternalPrintoutSchema.h"
#include "GetPatientFacadeOperations.h"
#include "ManualClock.h"
#include "ModuleCasebookTest.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "RecordedReport.h"
#include "SessionFacade.h"
#include "ZVFrame.h"

#include <QCoreApplication>

namespace qor::test {

// The child care world (its migrations hold the frame set's) with the frame set's facade (names of
// patients, users and casebook types).
class ChildCareClientWorld : public ChildCareWorld {
protected:
    QList<Migration> Migrations() const override { return ChildCareWorld::Migrations() + ExternalPrintoutMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        ChildCareWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterEditPatientFacade(dispatcher);
        RegisterExternalPrintoutFacade(dispatcher);
    }
};

// The child care module on Anna's "Child health" casebook of the child, with the centre
// "BVC Norrby" of Norrby (Anna its responsible), the school "Norrby skola" and the care place
// "Förskolan Solrosen"; the reports printed and the frames closed are recorded.
class ChildCareCasebookTest : public TModuleCasebookTest<ChildCareClientWorld, TZVChildCareData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        QCoreApplication::processEvents();
        m_centre = AddAddress(QStringLiteral("BVC Norrby"));
        AddCentre(m_centre, m_norrby);
        AddResponsible(m_centre, m_annaUserId);
        m_school = AddAddress(QStringLiteral("Norrby skola"));
        MarkAddress(QStringLiteral("childcare_schools"), m_school);
        m_place = AddAddress(QStringLiteral("Förskolan Solrosen"), QStringLiteral("Lund"));
        MarkAddress(QStringLiteral("childcare_care_places"), m_place);
        OpenCasebook(m_childPatient, m_child);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return true;
        });
    }

    // Gives the session the admin level (0 none).
    void SetAdminLevel(int level)
    {
        LoginResult result;
        result.Ticket = m_anna;
        result.UserID = m_annaUserId;
        result.UserDataID = m_annaDataId;
        result.UnitID = m_norrby;
        result.LoginName = QStringLiteral("anna");
        result.AdminLevel = level;
        m_session.StartSession(kEmbeddedServerName, result);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    }

    // A frame of the module for that command, bound and initialized; closing counts in m_closed.
    template <typename Frame>
    std::unique_ptr<Frame> OpenCommand(TModuleCommand kind, TViewState viewState, const QString& itemId = {})
    {
        TZVOpenModuleCommand command;
        QList<std::pair<QString, QString>> params;
        if (!itemId.isEmpty())
            params.append({kCCGUIDParam, itemId});
        command.Parse(ModuleCommandText(TModuleID::miChildCare, kind, viewState, -1, params));
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(nullptr, made, command);
        std::unique_ptr<Frame> frame(qobject_cast<Frame*>(made));
        EXPECT_NE(frame, nullptr) << command.ToString().toStdString();
        if (!frame) {
            delete made;
            return frame;
        }
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        frame->InitializeFrame();
        return frame;
    }

    // The child's records of a kind, newest versions.
    FacadeDataSet Admissions() { return FacadeProxy::Call(Anna(), ChildCareFacade::GetPatientAdmissions, m_childPatient); }
    FacadeDataSet Cares() { return FacadeProxy::Call(Anna(), ChildCareFacade::GetPatientCares, m_childPatient); }
    FacadeDataSet Registrations()
    {
        return FacadeProxy::Call(Anna(), ChildCareFacade::GetPatientCentreRegistrations, m_childPatient);
    }

    static inline const QDate kToday = QDate(2025, 3, 10);
    ManualClock m_clock{QDateTime(kToday, QTime(9, 0))};
    int m_centre = 0;
    int m_school = 0;
    int m_place = 0;
    QList<TRecordedReport> m_printed;
    int m_closed = 0;
};

} // namespace qor::test
