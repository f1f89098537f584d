#pragma once

#include "AdminTermFacadeOperations.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleParamCommand.h"
#include "PatientSchema.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

#include <QCoreApplication>
#include <QMap>
#include <gtest/gtest.h>

#include <memory>

namespace qor::test {

// A report a module ran: its name, whether directly, and its datasets' rows by dataset name, each
// row its fields' texts by field name.
struct TPrintedReport {
    using Rows = QList<QMap<QString, QString>>;
    QString name;
    bool directPrint = false;
    QString mainName;
    Rows mainRows;
    QMap<QString, Rows> extraRows; // the related dataset too
};

inline TPrintedReport::Rows RowsOf(DataSet& data)
{
    TPrintedReport::Rows rows;
    for (data.First(); !data.Eof(); data.Next()) {
        QMap<QString, QString> row;
        for (const Field* field : data.Fields())
            row.insert(field->FieldName(), field->AsString());
        rows << row;
    }
    return rows;
}

// What the report manager was given to print.
inline TPrintedReport RecordedReport(const TZVReportManager& report, bool directPrint)
{
    TPrintedReport printed{report.ReportName, directPrint, report.MainDataSet().name, {}, {}};
    if (report.MainDataSet().data)
        printed.mainRows = RowsOf(*report.MainDataSet().data);
    if (const TZVReportManager::NamedDataSet& related = report.RelatedDataSet(); related.data)
        printed.extraRows.insert(related.name, RowsOf(*related.data));
    for (const TZVReportManager::NamedDataSet& extra : report.XDatasets())
        printed.extraRows.insert(extra.name, RowsOf(*extra.data));
    return printed;
}

// The bus messages posted on the application bus while it lives, as "message:lParam".
class TPostedMessages : public QObject {
public:
    TPostedMessages()
    {
        connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, this,
                [this](uint msg, quintptr, qintptr lParam) { m_messages << QStringLiteral("%1:%2").arg(msg).arg(lParam); });
    }
    // After the queued deliveries.
    const QStringList& Drain()
    {
        QCoreApplication::processEvents();
        return m_messages;
    }

private:
    QStringList m_messages;
};

// A module's server world (a CasebookWorld) with Anna at Norrby in a "Primary care" casebook on
// the client side: the session's frame data with the settings tree and the term cache, the
// casebook party, the module on it, the commands it ran, the reports it printed (when the module
// takes a report runner) and scripted dialogs. The world adds the patients, the frame set and
// the term facade.
template <typename World, typename Module>
class TCasebookClientTest : public World {
protected:
    QList<Migration> Migrations() const override
    {
        return World::Migrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        World::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    // The patient of the casebook.
    virtual int CasebookPatientID() const = 0;

    void SetUp() override
    {
        World::SetUp();
        if (this->IsSkipped())
            return;
        m_frameData.ticket = this->m_anna;
        m_frameData.unitId = this->m_norrby;
        m_frameData.serverName = this->kEmbeddedServerName;
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(CasebookPatientID());
        m_party.SetJournalTypeID(this->m_primary);
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
        m_party.CareLiable().SetID(this->m_annaUserId);
        m_party.CareLiable().SetDataID(this->m_annaDataId);
        LoginResult login;
        login.Ticket = this->m_anna;
        login.UserID = this->m_annaUserId;
        login.UserDataID = this->m_annaDataId;
        login.UnitID = this->m_norrby;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(this->kEmbeddedServerName, login);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        m_module = std::make_unique<Module>(nullptr);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        if constexpr (requires(Module& module) { module.SetReportRunner({}); })
            m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
                m_printed << RecordedReport(report, directPrint);
                return m_printAnswer;
            });
    }

    // A frame of the module on the casebook party, opened by the parameters of that view state
    // and data row.
    template <typename Frame>
    std::unique_ptr<Frame> OpenFrame(TViewState viewState, int dataRowId = -1)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // The frame's control of that name; a failure when it has none.
    template <typename Control>
    static Control* Find(QWidget& frame, const char* name)
    {
        auto* control = frame.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    void TearDown() override
    {
        m_module.reset();
        m_session.EndSession();
        World::TearDown();
    }

    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    std::unique_ptr<Module> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TPrintedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
