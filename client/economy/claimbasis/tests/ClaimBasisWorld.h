/*
 * Drives the economy module the way a container would, so that a test can store claims, open a
 * frame for a command and inspect what the frame asked for. A test can build a command text with
 * Command, hand it to Open, act on the frame and read the entries of m_executed back through
 * Parsed and ParamOf. AddClaim supplies the rows to work on and depends on the cash session and
 * contract that SetUp creates. TearDown takes things apart in the reverse order, frame first.
 */
#pragma once

#include "EconomySessionTest.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "RegItem.h"
#include "SessionFacade.h"
#include "ZVFrameData.h"
#include "Economy_Data.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "SqlQuery.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVFrame.h"
#include "ZVParty.h"

#include <QPointer>

#include <memory>

namespace qor::test {

// Anna's economy module with the agreement "Region" (AgreementID 4711, code "RN1") and frames
// made by the module for a command, initialized as the container does; the commands they run
// are kept.
class ClaimBasisWorld : public EconomySessionTest {
protected:
    // Takes a day of November 2026: At(1) is 1 November 08:00 and At(3, 14) is 3 November 14:00. A
    // day outside 1 to 30 gives an invalid QDateTime.
    static QDateTime At(int day, int hour = 8) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    QList<Migration> Migrations() const override { return EconomySessionTest::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The base call must stay: without it this override would drop the facades that the base
        // class registers.
        EconomySessionTest::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        EconomySessionTest::SetUp();
        // A skip raised in the base SetUp returns from that function only, so it is tested again
        // here before anything touches the database.
        if (IsSkipped())
            return;
        LoginResult login;
        login.Ticket = m_anna;
        login.UserID = m_annaUserId;
        login.UserDataID = m_annaDataId;
        login.UnitID = m_norrby;
        m_sessionData.StartSession(kEmbeddedServerName, login);
        m_sessionData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_module = std::make_unique<TZVEconomyData>(nullptr, m_bus);
        m_module->SetParty(&m_party);
        // The handler appends the text alone and ignores the sender; it runs nothing itself, so a
        // test sees the request and not its effect.
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        m_cashSession = AddCashSession(m_desk1, At(1));
        // The contract's generated id is kept in m_region, which AddClaim binds as the claim's
        // ec_contract_id.
        m_region = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id, "
                                                 "agreement_code) VALUES (:module, 'Region', 4711, 'RN1') RETURNING "
                                                 "ec_contract_id"))
                       .Bind(QStringLiteral("module"), m_clinic)
                       .ExecScalar()
                       .toInt();
    }

    void TearDown() override
    {
        // The frame goes before the module that made it. QPointer turns null once its widget is
        // destroyed, so the delete does nothing when the frame is already gone, when no frame was
        // opened or when the test was skipped.
        delete m_frame.data();
        m_module.reset();
        m_sessionData.EndSession();
        EconomySessionTest::TearDown();
    }

    // A paid line of Märta's by anna at the payment time with its claim; the claim's id.
    int AddClaim(const QDateTime& paid, qint64 comp, qint64 fee, bool preliminary = true)
    {
        // The braces take the fee before the compensation, the reverse of this method's
        // parameters: AddClaim(paid, 50'0000, 200'0000) passes {11, 0, 200'0000, 50'0000}. The
        // receipt has a single line, so first() is the id that the claim refers to.
        const int line = AddStoredReceipt({m_cashSession, m_desk1, m_clinic, m_norrby, paid, m_annaDataId, 1,
                                           {{11, 0, fee, comp}}})
                             .first();
        // Patient, owner, article texts and visit date are written onto the stored line
        // afterwards. The visit date equals the payment time, so a test that needs them to differ
        // must update the line itself.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET patient_id = :patient, owned_by = :owner, "
                                      "article_name = 'Läkarbesök', ec_article_code = 'L1', article_date = :visit WHERE "
                                      "tr_article_id = :line"))
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("visit"), paid)
            .Bind(QStringLiteral("owner"), m_annaDataId)
            .Bind(QStringLiteral("line"), line)
            .Exec();
        // A claim that is not preliminary is confirmed when it is stored.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, "
                                             "reimbursement_level, preliminary, ackumulate, net_compensation, "
                                             "confirmed_by) VALUES (:line, :contract, 1, :preliminary, TRUE, FALSE, :by) "
                                             "RETURNING tr_article_claim_id"))
            .Bind(QStringLiteral("line"), line)
            .Bind(QStringLiteral("contract"), m_region)
            .Bind(QStringLiteral("preliminary"), preliminary)
            .Bind(QStringLiteral("by"), preliminary ? QVariant() : QVariant(m_annaDataId))
            .ExecScalar()
            .toInt();
    }

    // The text of an economy module command.
    static QString Command(TModuleCommand kind, const QList<std::pair<QString, QString>>& params)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
        command.SetCommand(kind);
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        // The text carries module, command kind and parameters together, so Open and Parsed can
        // rebuild the whole command from it.
        return command.ToString();
    }

    // The module's frame for the command, initialized; null when the module made none.
    template <typename Frame>
    Frame* Open(const QString& commandText)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(&m_owner, made, command);
        // The cast gives null both when nothing was made and when the frame is of another class
        // than Frame, so a test has to check the result before using it.
        auto* frame = qobject_cast<Frame*>(made);
        // Follows the frame opened last; a second Open replaces the earlier one here.
        m_frame = frame;
        if (!frame)
            return nullptr;
        // Registered ahead of InitializeFrame, so that a frame closing itself during
        // initialization is counted too.
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        frame->InitializeFrame();
        return frame;
    }

    // A command that was run, read back.
    static std::unique_ptr<TZVOpenModuleCommand> Parsed(const QString& commandText)
    {
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(commandText);
        return command;
    }
    static QString ParamOf(const TZVOpenModuleCommand& command, const char* name)
    {
        return command.ParamCommand().ParamList().GetParam(QString::fromLatin1(name));
    }

    TZVFrameData m_sessionData;
    TZVBusDispatcher m_bus;
    TestPartyContainer m_container{ContainerType::ctUser};
    TZVParty m_party;
    std::unique_ptr<TZVEconomyData> m_module;
    QWidget m_owner;
    QPointer<QWidget> m_frame;
    QStringList m_executed;
    // Counts the close notifications of all frames opened in the test, not just the latest.
    int m_closed = 0;
    int m_cashSession = 0;
    int m_region = 0;
};

} // namespace qor::test
