#pragma once

#include "DataSet.h"
#include "Database.h"
#include "FrameDataServerFixture.h"
#include "OpenModuleCommand.h"
#include "Planner_Data.h"
#include "Planner_ResourcesAndFunctions.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "TestPartyContainer.h"
#include "ZVParty.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qor::test {

inline QString CommandText(TModuleCommand kind, const QString& name, const QString& value)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(kind);
    command.ParamCommand().ParamList().AddParam(name, value);
    return command.ToString();
}

// The planner module (or a test's kind of it) of anna's "My work" on the demo server; the
// commands it runs are noted in executed.
template <typename Module = TZVplannerData>
class PlannerModuleServerFixture : public FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
        m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_myWork);
        m_module.SetParty(&m_party);
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { executed << text; });
    }
    void TearDown() override { TZVplannerData::FreeSharedObjects(); }

    // The frame the module makes for the command; nullptr when it makes none.
    std::unique_ptr<QWidget> CreateFrame(const TZVOpenModuleCommand& command)
    {
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(nullptr, frame, command);
        return std::unique_ptr<QWidget>(frame);
    }

    // The id of the session unit's waiting list of that name; 0 for none.
    int WaitingListId(const QString& name)
    {
        for (const auto& list : m_module.WaitingLists())
            if (list.Name == name)
                return list.TmWaitListID;
        return 0;
    }

    // Statements on the demo database, which the whole suite shares.
    static QVariant Scalar(const QString& select)
    {
        Database database = DemoDatabase();
        return SqlQuery(database, select).ExecScalar();
    }
    static void Exec(const QString& statement)
    {
        Database database = DemoDatabase();
        SqlQuery(database, statement).Exec();
    }

    // A field of the appointment's stored Items row.
    QVariant Stored(const QString& itemId, const char* field)
    {
        PlannerTriple triple;
        EXPECT_TRUE(GetAppointment(m_module.Session(), itemId, triple, UnavailableAppointment::Quietly)) << itemId.toStdString();
        triple.Items().First();
        return triple.Items().FieldByName(QString::fromLatin1(field)).Value();
    }

    TestPartyContainer m_myWork{ContainerType::ctUser};
    TestPartyContainer m_casebook{ContainerType::ctCasebook};
    TZVParty m_party;
    Module m_module{nullptr};
    QStringList executed;

private:
    static Database DemoDatabase()
    {
        return Database(QStringLiteral("sqlite:") + ServerName().mid(QStringLiteral("embedded:").size()));
    }
};

// The planner module of anna's "My work" on the demo server.
class PlannerModuleServerTest : public PlannerModuleServerFixture<> {
protected:
    std::unique_ptr<QWidget> Open(const QString& name, const QString& value, TModuleCommand kind = TModuleCommand::mcOverView)
    {
        TZVOpenModuleCommand command;
        command.Parse(CommandText(kind, name, value));
        return CreateFrame(command);
    }
};

} // namespace qor::test
