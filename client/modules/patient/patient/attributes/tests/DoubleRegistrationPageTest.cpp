#include "ChildControls.h"
#include "Attrib_Patient.h"
#include "DataSet.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "HelpService.h"
#include "PatTypes.h"
#include "PatientCardTestSupport.h"
#include "RegItem.h"
#include "Patientattributes2_PatientAttributes.h"
#include "ZVGetPatientBaseFrame.h"
#include "frmDoubleRegistred.h"
#include "frmPatientPropertyTab.h"
#include "ufrmSelectPatient.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

constexpr int kDoubleRegistrationPage = 4;
// The demo master and the name of its double-registered child.
const QString kMasterCodeNumber = QStringLiteral("0503721961");
const QString kChildName = QStringLiteral("Kjaergaard, Soren");

class DoubleRegistrationPageTest : public PatientCardTest {
protected:
    TfrmPatientattributes2PatientAttributes& Frame() const
    {
        return *qobject_cast<TfrmPatientattributes2PatientAttributes*>(card->PropertyTab().TabFrame(0));
    }
    TAttrib_DoubleRegistred& RegistrationPage() const { return Frame().DoubleRegistrationPage(); }
    void SetUp() override
    {
        PatientCardTest::SetUp();
        // The find-patient dialog keeps its placement in the settings.
        m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    }

    // A control of the page (other pages use some of the same names).
    template <typename T>
    T& Own(const char* name) const
    {
        return *test::Control<T>(RegistrationPage(), name);
    }
    QString Label(const char* name) const { return Own<QLabel>(name).text(); }
    QPushButton& Button(const char* name) const { return Own<QPushButton>(name); }
    QTreeWidget& Children() const { return Own<QTreeWidget>("ListView1"); }

    void ShowRegistration(int patientId)
    {
        OpenCard(patientId);
        ShowRegistrationPage();
    }
    void ShowRegistrationPage()
    {
        card->PropertyTab().ShowPage(kDoubleRegistrationPage);
        QCoreApplication::sendPostedEvents();
    }

    // Presses "&Select..." and picks the patient in the find-patient dialog.
    void Choose(int patientId)
    {
        OnNextModal<TfrmSelectPatient>([patientId](TfrmSelectPatient& dialog) {
            auto* page = new TZVGetPatientFrame(&dialog);
            dialog.AddPage(page, true);
            dialog.findChild<QTabWidget*>()->setCurrentIndex(0);
            page->SetSelectedPatients({patientId});
            dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        Button("btnSelectDoubleReg").click();
        QCoreApplication::sendPostedEvents();
    }
    void RemoveMaster() { Button("btnDelete").click(); }

    int MasterId() const
    {
        std::unique_ptr<DataSet> found = FacadeProxy::Call(m_frameData.Facade(), GetPatientFacade::FindByCodeNumber,
                                                           kMasterCodeNumber);
        found->First();
        return found->FieldByName(QStringLiteral("PatientID")).AsInteger();
    }
    int ChildId() const
    {
        std::unique_ptr<DataSet> children = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetDoubleRegChildren,
                                                              MasterId());
        if (!children->Locate(QStringLiteral("Name"), kChildName))
            throw Exception(QStringLiteral("The demo child is missing"));
        return children->FieldByName(QStringLiteral("PatientID")).AsInteger();
    }
    int NewPatient(const QString& name) const
    {
        const QDate born(1971, 8, 14);
        return StorePatient(NewCodeNumber(born, true), name, born);
    }
    // A patient known by the birth date only (type "B").
    int NewBirthDatePatient(const QString& name) const
    {
        return StorePatient([&](DataSet& row) {
            row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("B"));
            row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(QString(kPlaceholderCodeNumber));
            row.FieldByName(QStringLiteral("Name")).SetAsString(name);
            row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(QDate(1980, 2, 3).startOfDay());
        });
    }
    void Register(int masterId, int patientId) const
    {
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SetDoubleReg, masterId, patientId);
    }
    // The stored master's id; 0 without one.
    int StoredMasterOf(int patientId) const
    {
        std::unique_ptr<DataSet> master = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetDoubleRegMaster,
                                                            patientId);
        if (master->IsEmpty())
            return 0;
        master->First();
        return master->FieldByName(QStringLiteral("PatientID")).AsInteger();
    }
    int RegistrationCalls() const
    {
        return Calls().CallsOf(QStringLiteral("SetDoubleReg")) + Calls().CallsOf(QStringLiteral("RemoveDoubleReg"));
    }
};

TEST_F(DoubleRegistrationPageTest, TheMasterShowsItsChildrenAndCannotTakeAMaster)
{
    ShowRegistration(MasterId());
    EXPECT_EQ(RegistrationPage().Caption(), QStringLiteral("Double registred"));
    EXPECT_EQ(HelpContextOf(&RegistrationPage()), TAttrib_DoubleRegistred::kHelpContext);
    EXPECT_EQ(Own<QGroupBox>("grpRegMaster").title(), QStringLiteral("Double registered"));
    EXPECT_EQ(Own<QGroupBox>("gboxRegChilden").title(), QStringLiteral("Double registered with"));
    EXPECT_EQ(Children().headerItem()->text(0), QStringLiteral("Patient ID"));
    EXPECT_EQ(Children().headerItem()->text(1), QStringLiteral("Name"));

    EXPECT_TRUE(RegistrationPage().HasChildren());
    ASSERT_EQ(Children().topLevelItemCount(), 1);
    // The child is known by its birth date only: no code number shown.
    EXPECT_EQ(Children().topLevelItem(0)->text(0), QString());
    EXPECT_EQ(Children().topLevelItem(0)->text(1), kChildName);
    EXPECT_FALSE(Button("btnSelectDoubleReg").isEnabled());
    EXPECT_FALSE(Own<QLabel>("lblName").isEnabled());
    EXPECT_FALSE(Button("btnDelete").isEnabled());
    EXPECT_EQ(Label("lblName"), QString());
}

TEST_F(DoubleRegistrationPageTest, OpenIsOfferedForASelectedChildAndOpensItsCasebook)
{
    ShowRegistration(MasterId());
    EXPECT_FALSE(Button("btnLoad").isEnabled());
    Children().setCurrentItem(Children().topLevelItem(0));
    ASSERT_TRUE(Button("btnLoad").isEnabled());
    Button("btnLoad").click();

    ASSERT_EQ(modules.casebook.commands.size(), 1);
    const QString command = modules.casebook.commands.front();
    EXPECT_TRUE(command.startsWith(QStringLiteral("Journal:%1:%2#").arg(m_frameData.GetActiveJournalTypeID()).arg(ChildId())))
        << command.toStdString();
    EXPECT_FALSE(command.contains(QStringLiteral("NoPopUp#")));
    EXPECT_TRUE(command.contains(QStringLiteral("NoMacro#")));
    EXPECT_TRUE(command.contains(QStringLiteral("WorkFor:-1:")));
    EXPECT_TRUE(command.contains(QStringLiteral(":Silent#")));
}

struct ShownMasterCase {
    const char* name;
    bool codeNumberType;
};

class ShownMasterTest : public DoubleRegistrationPageTest, public ::testing::WithParamInterface<ShownMasterCase> {};

TEST_P(ShownMasterTest, AChildShowsItsMaster)
{
    const QString masterName = QStringLiteral("Holm, Arvid");
    const int masterId = GetParam().codeNumberType ? NewPatient(masterName) : NewBirthDatePatient(masterName);
    const int childId = NewPatient(QStringLiteral("Holm, Arvid Karl"));
    Register(masterId, childId);
    ShowRegistration(childId);

    const std::unique_ptr<DataSet> master = StoredPatient(masterId);
    const QString codeNumber = master->FieldByName(QStringLiteral("CodeNumber")).AsString();
    EXPECT_EQ(RegistrationPage().MasterPatientID(), masterId);
    EXPECT_EQ(Label("lblMasterCodeNumber"), GetParam().codeNumberType ? codeNumber : QString());
    EXPECT_EQ(Label("lblName"), masterName);
    EXPECT_EQ(Label("lblBirthDate"), GetParam().codeNumberType ? QStringLiteral("1971-08-14") : QStringLiteral("1980-02-03"));
    EXPECT_TRUE(Button("btnDelete").isEnabled());
    EXPECT_TRUE(Button("btnSelectDoubleReg").isEnabled());
    EXPECT_EQ(Children().topLevelItemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Masters, ShownMasterTest,
                         ::testing::Values(ShownMasterCase{"CodeNumberTypeC", true}, ShownMasterCase{"BirthDateOnly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoubleRegistrationPageTest, ChoosingAMasterStoresTheRegistrationAndTheFlagWithOk)
{
    const int masterId = NewPatient(QStringLiteral("Nyberg, Elsa"));
    const int patientId = NewPatient(QStringLiteral("Nyberg, Elsa Maria"));
    ShowRegistration(patientId);
    Choose(masterId);

    EXPECT_EQ(Label("lblName"), QStringLiteral("Nyberg, Elsa"));
    EXPECT_EQ(Label("lblBirthDate"), QStringLiteral("1971-08-14"));
    EXPECT_TRUE(Button("btnDelete").isEnabled());
    EXPECT_TRUE(RegistrationPage().Modified());
    EXPECT_TRUE(Frame().PatientPage().DoubleRegistrationSet());
    EXPECT_TRUE(Frame().PatientPage().DoubleRegistered());
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(StoredMasterOf(patientId), masterId);
    EXPECT_TRUE(StoredPatient(patientId)->FieldByName(QStringLiteral("DoubleReg")).AsBoolean());
}

TEST_F(DoubleRegistrationPageTest, RemovingTheMasterClearsItAndStoresTheRemovalWithOk)
{
    const int masterId = NewPatient(QStringLiteral("Nyberg, Olof"));
    const int patientId = NewPatient(QStringLiteral("Nyberg, Olof Erik"));
    Register(masterId, patientId);
    ShowRegistration(patientId);
    RemoveMaster();

    EXPECT_EQ(RegistrationPage().MasterPatientID(), 0);
    EXPECT_EQ(Label("lblName"), QString());
    EXPECT_EQ(Label("lblMasterCodeNumber"), QString());
    EXPECT_FALSE(Button("btnDelete").isEnabled());
    EXPECT_TRUE(Frame().PatientPage().DoubleRegistrationSet());
    EXPECT_FALSE(Frame().PatientPage().DoubleRegistered());
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(StoredMasterOf(patientId), 0);
    EXPECT_FALSE(StoredPatient(patientId)->FieldByName(QStringLiteral("DoubleReg")).AsBoolean());
}

// What OK sends after the user's steps: the master A or B chosen, or removed.
struct SendCase {
    const char* name;
    bool storedA;
    const char* steps; // 'A', 'B' choose that master, '-' removes
    int calls;
    char storedAfter; // 'A', 'B' or '0'
};

class RegistrationSendTest : public DoubleRegistrationPageTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(RegistrationSendTest, OkSendsOnlyAChangedMaster)
{
    const SendCase& c = GetParam();
    const int masterA = NewPatient(QStringLiteral("Ahl, Anna"));
    const int masterB = NewPatient(QStringLiteral("Bohm, Bo"));
    const int patientId = NewPatient(QStringLiteral("Ahl, Anna Bo"));
    if (c.storedA)
        Register(masterA, patientId);
    ShowRegistration(patientId);
    for (const char* step = c.steps; *step; ++step) {
        if (*step == '-')
            RemoveMaster();
        else
            Choose(*step == 'A' ? masterA : masterB);
    }
    Calls().Forget();
    ASSERT_TRUE(PressOk());

    EXPECT_EQ(RegistrationCalls(), c.calls);
    const int expected = c.storedAfter == 'A' ? masterA : c.storedAfter == 'B' ? masterB : 0;
    EXPECT_EQ(StoredMasterOf(patientId), expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, RegistrationSendTest,
                         ::testing::Values(SendCase{"SameMasterAgain", true, "A", 0, 'A'},
                                           SendCase{"ReplacedMaster", true, "B", 1, 'B'},
                                           SendCase{"RemovedAndChosenAgain", true, "-A", 0, 'A'},
                                           SendCase{"Removed", true, "-", 1, '0'},
                                           SendCase{"ChosenAndRemovedAgain", false, "A-", 0, '0'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoubleRegistrationPageTest, RefusedChoicesTellWhyAndKeepTheMaster)
{
    const int masterId = NewPatient(QStringLiteral("Ek, Stig"));
    const int patientId = NewPatient(QStringLiteral("Ek, Stig Olof"));
    Register(masterId, patientId);
    struct Case {
        int chosen;
        QString message;
        MsgDlgType type;
    };
    const Case cases[] = {
        {patientId, QString::fromUtf8(kDoubleRegisteredWithSelfMessage), MsgDlgType::mtError},
        {ChildId(),
         QString::fromUtf8(kAlreadyDoubleRegisteredMessage) +
             StoredPatient(MasterId())->FieldByName(QStringLiteral("Name")).AsString(),
         MsgDlgType::mtInformation},
    };
    for (const Case& c : cases) {
        ShowRegistration(patientId);
        dialogs.AnswerMessage(mrOk);
        Choose(c.chosen);

        ASSERT_FALSE(dialogs.Calls().empty());
        EXPECT_EQ(dialogs.Calls().back().text, c.message);
        EXPECT_EQ(dialogs.Calls().back().type, c.type);
        EXPECT_EQ(dialogs.Calls().back().buttons, mbOK);
        EXPECT_TRUE(RegistrationPage().Modified());
        EXPECT_EQ(RegistrationPage().MasterPatientID(), masterId);
        EXPECT_EQ(Label("lblName"), QStringLiteral("Ek, Stig"));
        EXPECT_FALSE(Frame().PatientPage().DoubleRegistrationSet());
        Calls().Forget();
        ASSERT_TRUE(PressOk());
        EXPECT_EQ(RegistrationCalls(), 0);
    }
    EXPECT_EQ(StoredMasterOf(patientId), masterId);
}

TEST_F(DoubleRegistrationPageTest, ARefreshShowsThatTheChildrenWereRemovedElsewhere)
{
    const int masterId = NewPatient(QStringLiteral("Lind, Ture"));
    const int childId = NewPatient(QStringLiteral("Lind, Ture Karl"));
    Register(masterId, childId);
    ShowRegistration(masterId);
    ASSERT_EQ(Children().topLevelItemCount(), 1);
    ASSERT_FALSE(Button("btnSelectDoubleReg").isEnabled());

    FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::RemoveDoubleReg, childId);
    card->PropertyTab().RefreshCurrentPage();
    EXPECT_EQ(Children().topLevelItemCount(), 0);
    EXPECT_FALSE(RegistrationPage().HasChildren());
    EXPECT_TRUE(Button("btnSelectDoubleReg").isEnabled());
    EXPECT_TRUE(Own<QLabel>("lblName").isEnabled());
}

TEST_F(DoubleRegistrationPageTest, ANewPatientIsRegisteredWithTheMasterUnderItsNewId)
{
    const int masterId = NewPatient(QStringLiteral("Wall, Gun"));
    OpenCard(0);
    Control<QLineEdit>("edtPatLastName").setText(QStringLiteral("Wall"));
    Control<QLineEdit>("edtPatFirstName").setText(QStringLiteral("Gun"));
    Type("edtCodeNumber", NewCodeNumber(QDate(1959, 10, 2), false));
    ShowRegistrationPage();
    EXPECT_EQ(Children().topLevelItemCount(), 0);
    EXPECT_EQ(RegistrationPage().MasterPatientID(), 0);
    Choose(masterId);
    ASSERT_TRUE(PressOk());

    const int patientId = card->GetPatientID();
    ASSERT_GT(patientId, 0);
    EXPECT_EQ(StoredMasterOf(patientId), masterId);
    EXPECT_TRUE(StoredPatient(patientId)->FieldByName(QStringLiteral("DoubleReg")).AsBoolean());
}

} // namespace
} // namespace qor::test
