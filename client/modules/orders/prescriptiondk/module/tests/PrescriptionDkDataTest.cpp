/*
 * Tests the module on each database backend: its registration, the frame made for a command,
 * captions, the preview and the keeping of the patient record. Command builds a command text, Make
 * parses it and asks the module for the frame, and MadeFrame reduces that frame to its object
 * name. Makers that give named widgets are installed for the frames, so the choice of frame can be
 * checked by comparing names.
 */
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ModuleCommandList.h"
#include "NamedFrameMakers.h"
#include "OpenModuleCommand.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkServerFixture.h"
#include "SqlQuery.h"
#include "ZVActionManager.h"

#include <QAction>
#include <QMenu>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

using NamedFrameMakers = TNamedFrameMakers<PrescriptionDkFrameMakers, TPrescriptionDkFrame>;

QString FrameName(TPrescriptionDkFrame frame)
{
    return NamedFrameMakers::Name(frame);
}

// The defaults leave the parameters empty and the row ID at -1, for commands that concern no
// stored row. The result is text because Make and the caption calls take commands in that form.
QString Command(TModuleCommand kind, const QString& params = QString(), int dataRowId = -1)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPrescriptionDk));
    command.SetCommand(kind);
    command.ParamCommand().SetParamsText(params);
    command.ParamCommand().SetDataRowID(dataRowId);
    return command.ToString();
}

class PrescriptionDkDataTest : public PrescriptionDkServerCasebookTest {
protected:
    // The frame the command makes, nullptr for none; throws what making it throws.
    QWidget* Make(const QString& commandText)
    {
        // Parsing the text again means that each frame test also covers the way through ToString
        // and Parse.
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        // Starts as nullptr, so a command for which no frame is made is seen as nullptr by the
        // caller.
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        return frame;
    }
    QString MadeFrame(const QString& commandText)
    {
        // The name is taken before the widget is deleted. Without a frame the name is empty, and
        // deleting nullptr does nothing.
        QWidget* frame = Make(commandText);
        const QString name = frame ? frame->objectName() : QString();
        delete frame;
        return name;
    }

    // All six frame kinds have a maker before a test body starts. An empty name in the command
    // table below therefore means that the module chose no frame, not that a maker was lacking.
    NamedFrameMakers m_makers{TPrescriptionDkFrame::Settings,   TPrescriptionDkFrame::OverView, TPrescriptionDkFrame::Edit,
                              TPrescriptionDkFrame::DoseChange, TPrescriptionDkFrame::View,     TPrescriptionDkFrame::Graph};
    // Parent of the frames. It is declared after the makers and so destroyed before them, together
    // with any frame still under it.
    QWidget m_owner;
};

TEST_P(PrescriptionDkDataTest, RegistersAsModule27WithItsActionsMenusAndMinis)
{
    EXPECT_EQ(ModuleIDToInt(m_module->ModuleID()), 27);
    // The value 0xA6 is binary 1010 0110, with four bits set, one for each of the four contexts
    // joined in kModuleContexts. Adding or dropping a context there changes this number.
    EXPECT_EQ(m_module->ModuleContexts(), 0xA6u);
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Prescription (DK)"));
    const struct {
        const char* name;
        const char* caption;
        const char* category;
        const char* hint;
    } actions[] = {{"act07NewPrescriptionDk", "Prescription (DK)", "catNew", "Prescription (DK)"},
                   {"act07ViewPrescriptionDk", "Overview", "catOverView", "Prescription (DK)"},
                   {"act07ViewGraphPrescriptionDk", "Graph", "catOverView", "Prescription graph (DK)"},
                   {"act00PrescriptionDK", "Prescription (DK)", "catOverView", "Prescription (DK)"}};
    for (const auto& expected : actions) {
        QAction* action = m_module->ModuleActions().FindAction(QString::fromLatin1(expected.name));
        // A missing action has to end the test here, because the next lines dereference it; the
        // message tells which one it was.
        ASSERT_NE(action, nullptr) << expected.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(expected.caption));
        EXPECT_EQ(action->property("Category").toString(), QString::fromLatin1(expected.category));
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(expected.hint)) << expected.name;
    }
    EXPECT_NE(m_module->MenuCreate().findChild<QAction*>(QStringLiteral("muNewPrescriptionDk")), nullptr);
    QMenu* overviews = m_module->MenuVisa().findChild<QMenu*>(QStringLiteral("PrecriptionDK1"));
    ASSERT_NE(overviews, nullptr);
    QStringList items;
    for (QAction* item : overviews->actions())
        items << item->objectName();
    // The order counts too: the overview comes before the graph. The action for a new form is
    // looked up in the other menu, above.
    EXPECT_EQ(items, (QStringList{"Overview1", "Graph1"}));

    QString caption;
    bool visible = false;
    QStringList minis;
    m_module->GetMiniVariants(ContainerType::ctCasebook, caption, visible, minis);
    // Each entry is the variant's key, a semicolon and its caption. The key alone, "1" or "2", is
    // what the size query below takes and what the panel compares its parameters with.
    EXPECT_EQ(minis, (QStringList{"1; Current prescriptions (DK)", "2; Prescription forms (DK)"}));
    EXPECT_EQ(m_module->GetMiniDefaultSize(QStringLiteral("1")), QSize(420, 100));
}

TEST_P(PrescriptionDkDataTest, FramesAreMadeByCommandKindAndParameters)
{
    // The table pairs a command with the frame name expected for it. mcNew gives the edit frame
    // whatever its parameters are here, while mcEdit needs "Edit" or "DoseCh": empty or other
    // parameters, such as "Renew", give no frame. The last row is a command for which this module
    // registers nothing.
    const struct {
        TModuleCommand kind;
        const char* params;
        QString frame;
    } cases[] = {
        {TModuleCommand::mcOverView, "", FrameName(TPrescriptionDkFrame::OverView)},
        {TModuleCommand::mcNew, "", FrameName(TPrescriptionDkFrame::Edit)},
        {TModuleCommand::mcNew, "NewFormCopy", FrameName(TPrescriptionDkFrame::Edit)},
        {TModuleCommand::mcEdit, "Edit", FrameName(TPrescriptionDkFrame::Edit)},
        {TModuleCommand::mcEdit, "DoseCh", FrameName(TPrescriptionDkFrame::DoseChange)},
        {TModuleCommand::mcEdit, "", QString()},
        {TModuleCommand::mcEdit, "Renew", QString()},
        {TModuleCommand::mcView, "", FrameName(TPrescriptionDkFrame::View)},
        {TModuleCommand::mcSettings, "", FrameName(TPrescriptionDkFrame::Settings)},
        {TModuleCommand::mcCustom1, "Graph", FrameName(TPrescriptionDkFrame::Graph)},
        {TModuleCommand::mcPatAttributes, "", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MadeFrame(Command(c.kind, QString::fromLatin1(c.params))), c.frame)
            << ModuleCommandToStr(c.kind).toStdString() << " " << c.params;
    // Taking the maker away has to come after the loop, which still needs the view frame. The
    // command stays registered, yet it now gives no frame and does not throw.
    PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::View, {});
    EXPECT_EQ(MadeFrame(Command(TModuleCommand::mcView)), QString()) << "a frame whose library installed no maker";
}

TEST_P(PrescriptionDkDataTest, TheGraphCommandHasItsOwnCaption)
{
    TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miPrescriptionDk));
    m_module->GetModuleCommands(ContainerType::ctCasebook, list);
    // The graph is read from the last place in the list, so the list must be long enough before it
    // is indexed.
    ASSERT_GE(list.Count(), 3);
    const TZVOpenModuleCommandItem& graph = list.GetItem(list.Count() - 1);
    EXPECT_EQ(graph.caption, QStringLiteral("Graph"));
    EXPECT_EQ(graph.command->GetCommand(), TModuleCommand::mcCustom1);
    // The graph's caption is the module's caption, a hyphen and the command's own caption. The
    // overview adds nothing and shows the module's caption alone.
    EXPECT_EQ(m_module->GetCommandCaption(graph.command->ToString()), QStringLiteral("Prescription (DK)-Graph"));
    EXPECT_EQ(m_module->GetCommandCaption(Command(TModuleCommand::mcOverView)), QStringLiteral("Prescription (DK)"));

    m_module->ModuleActions().FindAction(QStringLiteral("act07ViewGraphPrescriptionDk"))->trigger();
    // Triggering the action must run exactly one command. Its text is parsed back below to check
    // the view state and the parameters.
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand run;
    run.Parse(m_executed.first());
    EXPECT_EQ(run.GetCommand(), TModuleCommand::mcCustom1);
    EXPECT_EQ(run.ParamCommand().ViewState(), TViewState::vsView);
    EXPECT_EQ(run.ParamCommand().GetParamsText(), QStringLiteral("Graph"));
}

TEST_P(PrescriptionDkDataTest, ThePreviewFrameShowsTheRowAndAFailingOneIsNotMade)
{
    const int id = SavePrescription({QStringLiteral("Metformin")});
    QWidget* frame = Make(Command(TModuleCommand::mcPreView, QString(), id));
    // The cast gives nullptr both when no frame was made and when it is of another type, so one
    // assertion covers the two.
    auto* rich = qobject_cast<TfrmDataRowPreViewRich*>(frame);
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->RichView()->toPlainText().contains(QStringLiteral("Metformin, 1 tablet daglig")));
    // Deleted here so that the search at the end, which expects no preview under the owner, cannot
    // find this one.
    delete frame;

    // No row has this ID, so loading throws while the frame is being made. A preview left behind
    // would still be a child of the owner, and the search below would find it.
    EXPECT_ANY_THROW(Make(Command(TModuleCommand::mcPreView, QString(), 9999)));
    EXPECT_TRUE(m_owner.findChildren<TfrmDataRowPreViewRich*>().isEmpty()) << "the failed preview was freed";
}

TEST_P(PrescriptionDkDataTest, PatientInformationIsLoadedOnceUntilReloaded)
{
    EXPECT_EQ(m_module->GetPatientInfo(), nullptr);
    m_module->LoadPatientInfo(false);
    ASSERT_NE(m_module->GetPatientInfo(), nullptr);
    // An empty record set differs from nullptr: it says that the load took place and found nothing
    // for the patient.
    EXPECT_TRUE(m_module->GetPatientInfo()->IsEmpty());
    // The row is written straight to the database, past the module, so only a real reload can
    // bring it into the kept record.
    SqlQuery(Db(), QStringLiteral("INSERT INTO prescdk_patient_info (patient_id, information) VALUES (:p, 'Note')"))
        .Bind(QStringLiteral("p"), m_soren)
        .Exec();
    m_module->LoadPatientInfo(false);
    EXPECT_TRUE(m_module->GetPatientInfo()->IsEmpty()) << "kept";
    m_module->LoadPatientInfo(true);
    ASSERT_EQ(m_module->GetPatientInfo()->RecordCount(), 1);
    m_module->GetPatientInfo()->First();
    EXPECT_EQ(m_module->GetPatientInfo()->FieldByName(kInformation).AsString(), QStringLiteral("Note"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
