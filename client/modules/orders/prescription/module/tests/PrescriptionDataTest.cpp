#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "PatientCardView.h"
#include "ModuleCommandList.h"
#include "NamedFrameMakers.h"
#include "OpenModuleCommand.h"
#include "PrescriptionFixture.h"
#include "PrescriptionFrames.h"
#include "PrescriptionSending.h"
#include "PrescriptionSettings.h"
#include "ZVActionManager.h"

#include <QAction>
#include <QMenu>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;

using NamedFrameMakers = TNamedFrameMakers<PrescriptionFrameMakers, TPrescriptionFrame>;

QString FrameName(TPrescriptionFrame frame)
{
    return NamedFrameMakers::Name(frame);
}

QString Command(TModuleCommand kind, const QString& params = QString())
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPrescription));
    command.SetCommand(kind);
    command.ParamCommand().SetParamsText(params);
    return command.ToString();
}

class RecordedSending final : public IPrescriptionSending {
public:
    QString Check(const TPrescriptionSendFacts& facts) override
    {
        checked.append(facts);
        return problems;
    }
    bool Send(int dataRowId) override
    {
        sent << dataRowId;
        return sends;
    }

    QString problems;
    bool sends = true;
    QList<TPrescriptionSendFacts> checked;
    QList<int> sent;
};

class PrescriptionDataTest : public PrescriptionCasebookTest {
protected:
    QString MadeFrame(const QString& commandText)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        const QString name = frame ? frame->objectName() : QString();
        delete frame;
        return name;
    }

    void RememberLastPatient(int patientId)
    {
        TZVPrescriptionSettings(PrescriptionSettingsRoot(*m_session.Settings())).SetLastPrescriptionPatID(patientId);
    }

    NamedFrameMakers m_makers{TPrescriptionFrame::Settings,
                              TPrescriptionFrame::OverView,
                              TPrescriptionFrame::Graph,
                              TPrescriptionFrame::Edit,
                              TPrescriptionFrame::DoseChange,
                              TPrescriptionFrame::View,
                              TPrescriptionFrame::PatientAttributes};
    QWidget m_owner;
};

TEST_P(PrescriptionDataTest, RegistersAsTheCasebookModuleOneWithItsActionsMenusAndMinis)
{
    EXPECT_EQ(ModuleIDToInt(m_module->ModuleID()), 1);
    EXPECT_EQ(m_module->ModuleContexts(), 422);
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Prescription (SV)"));
    const struct {
        const char* name;
        const char* caption;
        const char* category;
        const char* hint;
    } actions[] = {{"act07NewPrescription", "Prescription (SV)", "catNew", "Prescription"},
                   {"act07ViewPrescription", "Overview", "catOverView", "Prescription"},
                   {"act07ViewGraphPrescription", "Graph", "catOverView", "Prescription graph"},
                   {"act00PrescriptionSV", "Prescription (SV)", "catOverView",
                    "Prescription (SV)"}}; // no hint: the caption shows
    for (const auto& expected : actions) {
        QAction* action = m_module->ModuleActions().FindAction(QString::fromLatin1(expected.name));
        ASSERT_NE(action, nullptr) << expected.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(expected.caption));
        EXPECT_EQ(action->property("Category").toString(), QString::fromLatin1(expected.category));
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(expected.hint)) << expected.name;
    }
    EXPECT_NE(m_module->MenuCreate().findChild<QAction*>(QStringLiteral("muNewPrescription")), nullptr);
    QMenu* overviews = m_module->MenuVisa().findChild<QMenu*>(QStringLiteral("PrescriptionSV1"));
    ASSERT_NE(overviews, nullptr);
    QStringList items;
    for (QAction* item : overviews->actions())
        items << item->objectName();
    EXPECT_EQ(items, (QStringList{"Overview1", "Graph1"}));

    QString caption;
    bool visible = false;
    QStringList minis;
    m_module->GetMiniVariants(ContainerType::ctCasebook, caption, visible, minis);
    EXPECT_EQ(minis, (QStringList{"1; Current prescriptions", "2; Prescription forms"}));
    EXPECT_EQ(m_module->GetMiniDefaultSize(QStringLiteral("2")), QSize(350, 100));
    EXPECT_EQ(m_module->GetModuleImage(QStringLiteral("2")).index, TZVPrescriptionData::kFormImageIndex);
    EXPECT_EQ(m_module->GetModuleImage(QStringLiteral("1")).index, m_module->OrgImageIndex());
}

TEST_P(PrescriptionDataTest, FramesAreMadeByCommandKindAndParameters)
{
    const struct {
        TModuleCommand kind;
        const char* params;
        QString frame;
    } cases[] = {
        {TModuleCommand::mcOverView, "", FrameName(TPrescriptionFrame::OverView)},
        {TModuleCommand::mcOverView, "graph", FrameName(TPrescriptionFrame::Graph)},
        {TModuleCommand::mcEdit, "Edit", FrameName(TPrescriptionFrame::Edit)},
        {TModuleCommand::mcEdit, "DoseCh", FrameName(TPrescriptionFrame::DoseChange)},
        {TModuleCommand::mcEdit, "", QString()},
        {TModuleCommand::mcEdit, "NewFormCopy", QString()},
        {TModuleCommand::mcNew, "NewFormCopy", FrameName(TPrescriptionFrame::Edit)},
        {TModuleCommand::mcView, "", FrameName(TPrescriptionFrame::View)},
        {TModuleCommand::mcSettings, "", FrameName(TPrescriptionFrame::Settings)},
        {TModuleCommand::mcPatAttributes, "", FrameName(TPrescriptionFrame::PatientAttributes)},
        {TModuleCommand::mcGetPatient, "", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MadeFrame(Command(c.kind, QString::fromLatin1(c.params))), c.frame)
            << ModuleCommandToStr(c.kind).toStdString() << " " << c.params;
}

TEST_P(PrescriptionDataTest, AFrameWhoseLibraryInstalledNoMakerIsNotMade)
{
    PrescriptionFrameMakers::Set(TPrescriptionFrame::Graph, {});
    EXPECT_EQ(MadeFrame(Command(TModuleCommand::mcOverView, QStringLiteral("graph"))), QString());
    EXPECT_EQ(MadeFrame(Command(TModuleCommand::mcOverView)), FrameName(TPrescriptionFrame::OverView));
}

TEST_P(PrescriptionDataTest, ThePreviewFrameAndThePatientCardSectionShowTheRows)
{
    AddMedication(11, QStringLiteral("Alvedon"), QDate(2026, 2, 1));
    TZVOpenModuleCommand preview;
    preview.SetModuleID(ModuleIDToInt(TModuleID::miPrescription));
    preview.SetCommand(TModuleCommand::mcPreView);
    preview.ParamCommand().SetDataRowID(11);
    QWidget* frame = nullptr;
    m_module->CreateFrameForCommand(&m_owner, frame, preview);
    auto* rich = qobject_cast<TfrmDataRowPreViewRich*>(frame);
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->RichView()->toPlainText().contains(QStringLiteral("Alvedon, 1 tablett 3 gånger dagligen")));
    delete frame;

    DataSet& settings = m_facade.PatientSettings();
    settings.Append();
    settings.FieldByName(kPatientID).SetAsInteger(kPatientId);
    settings.FieldByName(kInformation).SetAsString(QStringLiteral("Dosett"));
    settings.Post();
    TZVOpenModuleCommand card;
    card.SetModuleID(ModuleIDToInt(TModuleID::miPrescription));
    card.SetCommand(TModuleCommand::mcPatientPreView);
    TPatientCardView view;
    QWidget* given = &view;
    m_module->CreateFrameForCommand(&m_owner, given, card);
    EXPECT_EQ(view.document()->toPlainText(), QStringLiteral("Prescription info (SV)\nInformation: Dosett"));
}

TEST_P(PrescriptionDataTest, ANewPrescriptionForTheLastPatientIsAskedFor)
{
    RememberLastPatient(kPatientId);
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_EQ(MadeFrame(Command(TModuleCommand::mcNew)), QString());
    EXPECT_EQ(MadeFrame(Command(TModuleCommand::mcNew)), FrameName(TPrescriptionFrame::Edit));
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("The patient you are about to prescribe for is the same as "
                                                        "previous patient. Do you want to continue ?"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtConfirmation);
    EXPECT_EQ(m_dialogs.Calls()[0].buttons, mbYesNo);
}

TEST_P(PrescriptionDataTest, ANewPrescriptionForAnotherPatientOrWithoutHistoryAsksNothing)
{
    EXPECT_EQ(MadeFrame(Command(TModuleCommand::mcNew)), FrameName(TPrescriptionFrame::Edit));
    RememberLastPatient(kPatientId + 1);
    EXPECT_EQ(MadeFrame(Command(TModuleCommand::mcNew)), FrameName(TPrescriptionFrame::Edit));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(PrescriptionDataTest, CommandCaptionsAndTheCommandsOfferedForMacros)
{
    EXPECT_EQ(m_module->GetCommandCaption(TZVPrescriptionData::GraphCommandText()), QStringLiteral("Prescription (SV)-Graph"));
    EXPECT_EQ(m_module->GetCommandCaption(Command(TModuleCommand::mcOverView)), QStringLiteral("Prescription (SV)"));
    TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miPrescription));
    m_module->GetModuleCommands(ContainerType::ctCasebook, list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(0).caption, QStringLiteral("Overview"));
    EXPECT_EQ(list.GetItem(1).caption, QStringLiteral("New"));
    EXPECT_EQ(list.GetItem(2).caption, QStringLiteral("Graph"));
    EXPECT_EQ(list.GetItem(2).command->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(list.GetItem(2).command->ParamCommand().GetParamsText(), QStringLiteral("graph"));
}

TEST_P(PrescriptionDataTest, ActionsRunTheirModuleCommands)
{
    m_module->ModuleActions().FindAction(QStringLiteral("act07ViewGraphPrescription"))->trigger();
    m_module->EditPatientInfo();
    ASSERT_EQ(m_executed.size(), 2);
    EXPECT_EQ(m_executed[0], TZVPrescriptionData::GraphCommandText());
    TZVOpenModuleCommand graph;
    graph.Parse(m_executed[0]);
    EXPECT_EQ(graph.GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(m_executed[1], QStringLiteral("miPatAttribContainer;mcEdit;vsEdit:-1:ModuleID|miPrescription"));
}

TEST_P(PrescriptionDataTest, TheApoDosPanelShowsOnlyForARegisteredPatientAndReloadsWhenForced)
{
    QWidget panel;
    panel.show();
    m_module->UpdateApoDosIndicator(panel);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(m_module->ApoDos());

    DataSet& settings = m_facade.PatientSettings();
    settings.Append();
    settings.FieldByName(kPatientID).SetAsInteger(kPatientId);
    settings.FieldByName(kApoDos).SetAsBoolean(true);
    settings.Post();
    m_module->UpdateApoDosIndicator(panel);
    EXPECT_FALSE(panel.isVisible()) << "the loaded settings stay until forced";
    m_module->LoadPatientSettings(true);
    m_module->UpdateApoDosIndicator(panel);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(m_module->ApoDos());
}

class PrescriptionSendTest : public PrescriptionDataTest {
protected:
    void SetUp() override
    {
        PrescriptionDataTest::SetUp();
        if (IsSkipped())
            return;
        SetPrescriptionSending(&m_sending);
        AddPrescription(31, QDate(2026, 3, 1), {{QStringLiteral("Morfin"), 1}, {QStringLiteral("Alvedon"), 1}});
        DataSet& form = m_facade.Prescriptions();
        form.First();
        form.Edit();
        form.FieldByName(kAddressID).SetAsInteger(77);
        form.FieldByName(kFee).SetAsInteger(100);
        form.Post();
        DataSet& settings = m_facade.PrescriberSettings();
        settings.Append();
        settings.FieldByName(kUserID).SetAsInteger(m_anna);
        settings.FieldByName(kUnitID).SetAsInteger(m_unit);
        settings.FieldByName(kCentralPharmacyList).SetAsString(QStringLiteral("12\r\n77"));
        settings.Post();
    }
    void TearDown() override
    {
        SetPrescriptionSending(nullptr);
        PrescriptionDataTest::TearDown();
    }

    void MarkSpecialForm()
    {
        DataSet& drugs = m_facade.Drugs();
        drugs.Last();
        drugs.Edit();
        drugs.FieldByName(kFormType).SetAsString(QStringLiteral("S"));
        drugs.Post();
    }

    RecordedSending m_sending;
};

TEST_P(PrescriptionSendTest, ThePrescriptionIsCheckedWithItsFormAndReceiverAndSent)
{
    MarkSpecialForm();
    EXPECT_TRUE(m_module->SendDataRow(31));
    ASSERT_EQ(m_sending.checked.size(), 1);
    const TPrescriptionSendFacts& facts = m_sending.checked[0];
    EXPECT_EQ(facts.dataRowId, 31);
    EXPECT_EQ(facts.patientId, kPatientId);
    EXPECT_EQ(facts.unitId, m_unit);
    EXPECT_EQ(facts.ownedBy, m_annaData);
    EXPECT_EQ(facts.fee, 100);
    EXPECT_EQ(facts.addressId, 77);
    EXPECT_TRUE(facts.specialForm);
    EXPECT_TRUE(facts.centralPharmacy);
    EXPECT_EQ(m_sending.sent, QList<int>{31});
}

TEST_P(PrescriptionSendTest, AnOrdinaryFormToAnotherPharmacyIsNeitherSpecialNorCentral)
{
    DataSet& form = m_facade.Prescriptions();
    form.First();
    form.Edit();
    form.FieldByName(kAddressID).SetAsInteger(7);
    form.Post();
    EXPECT_TRUE(m_module->SendDataRow(31));
    ASSERT_EQ(m_sending.checked.size(), 1);
    EXPECT_FALSE(m_sending.checked[0].specialForm);
    EXPECT_FALSE(m_sending.checked[0].centralPharmacy);
}

TEST_P(PrescriptionSendTest, ReportedProblemsAreShownAndNothingIsSent)
{
    m_sending.problems = QStringLiteral("Personal number is missing\r\nAddress is missing\r\n");
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_module->SendDataRow(31));
    EXPECT_TRUE(m_sending.sent.isEmpty());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, m_sending.problems);
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
}

TEST_P(PrescriptionSendTest, ASendThatDidNotGoOutIsNotReportedAsSent)
{
    m_sending.sends = false;
    EXPECT_FALSE(m_module->SendDataRow(31));
    EXPECT_EQ(m_sending.sent, QList<int>{31});
}

TEST_P(PrescriptionSendTest, NothingIsSentWithoutSendingOrForAnUnknownRow)
{
    EXPECT_FALSE(m_module->SendDataRow(99));
    SetPrescriptionSending(nullptr);
    EXPECT_FALSE(m_module->SendDataRow(31));
    EXPECT_TRUE(m_sending.checked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionSendTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
