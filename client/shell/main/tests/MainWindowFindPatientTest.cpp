#include "ImageComboBox.h"
#include "MacroStorage.h"
#include "MainWindowFixture.h"
#include "ufrmSelectPatient.h"

#include <QListWidget>
#include <QMenuBar>

namespace qor::test {
namespace {

// What the user does in the dialog, as far as a test needs it.
class FindPatientUser {
public:
    explicit FindPatientUser(TfrmSelectPatient& dialog) : m_dialog(dialog) {}

    // The patient on the search page.
    void ChoosePatient(int patientId)
    {
        ASSERT_NE(m_dialog.CurrentPage(), nullptr);
        m_dialog.CurrentPage()->SetSelectedPatients({patientId});
    }
    void ChooseCasebook(int journalTypeId)
    {
        auto* combo = Control<TZVImageComboBox>(m_dialog, "cmbCaseBook");
        combo->setCurrentIndex(combo->IndexOfValue(journalTypeId));
    }
    void ChooseListedCasebook(const QString& name)
    {
        auto* list = Control<QListWidget>(m_dialog, "lstCaseBook");
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list->setCurrentItem(items.first());
    }
    void ChooseMacro(const QString& macroId)
    {
        auto* combo = Control<TZVImageComboBox>(m_dialog, "cmbSelectMacro");
        combo->setCurrentIndex(combo->IndexOfValue(macroId));
    }
    void PressOk()
    {
        auto* ok = Control<QPushButton>(m_dialog, "btnOK");
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    void Cancel() { QTest::mouseClick(Control<QPushButton>(m_dialog, "btnCancel"), Qt::LeftButton); }

private:
    TfrmSelectPatient& m_dialog;
};

// What the dialog showed and was preset with.
struct SeenFinder {
    bool shown = false;
    bool patientListVisible = false;
    bool journalSelectVisible = false;
    int presetJournalTypeId = 0;
    TDynIntegerArray presetSelection;
    QString pageSearchText;
};

class FindPatientOpenTest : public ModalDialogTest {
protected:
    // Remembers what the dialog looked like, then lets user act.
    void WhenShown(std::function<void(FindPatientUser&)> act)
    {
        OnNextModal<TfrmSelectPatient>([this, act = std::move(act)](TfrmSelectPatient& dialog) {
            m_finder = {true,
                        dialog.PatientListVisible(),
                        dialog.JournalSelectVisible(),
                        dialog.PresetJournalTypeID(),
                        dialog.PresetSelection(),
                        dialog.CurrentPage() ? dialog.CurrentPage()->PresetSearchText() : QString()};
            FindPatientUser user(dialog);
            act(user);
        });
    }

    SeenFinder m_finder;
};

TEST_F(FindPatientOpenTest, ACommandWithoutJournalPartLetsTheUserFindPatientAndCasebook)
{
    ShowAndLogIn(QStringLiteral("anna"));
    WhenShown([this](FindPatientUser& user) {
        user.ChoosePatient(m_maerta);
        user.ChooseCasebook(m_childHealth);
        user.PressOk();
    });

    Window().ExecuteCommand(QString());

    ASSERT_TRUE(m_finder.shown);
    EXPECT_TRUE(m_finder.patientListVisible);
    EXPECT_TRUE(m_finder.journalSelectVisible);
    EXPECT_EQ(m_finder.presetSelection, TDynIntegerArray{-1});
    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_EQ(Window().FindContainer(m_maerta, m_childHealth), 1);
}

// The main controls stay locked while the dialog is open.
TEST_F(FindPatientOpenTest, TheOpenCasebookActionRunsTheFindPatientDialog)
{
    ShowAndLogIn(QStringLiteral("anna"));
    struct Locked {
        bool menuBar = false;
        bool openCasebook = false;
        bool changeUser = false;
    } whileOpen;
    WhenShown([this, &whileOpen](FindPatientUser& user) {
        whileOpen = {Window().menuBar()->isEnabled(), Action("act03GetPatient").isEnabled(),
                     Action("act01ChangeUser").isEnabled()};
        user.ChoosePatient(m_maerta);
        user.ChooseCasebook(m_childHealth);
        user.PressOk();
    });

    Trigger("act03GetPatient");

    ASSERT_TRUE(m_finder.shown);
    EXPECT_TRUE(m_finder.patientListVisible);
    EXPECT_FALSE(whileOpen.menuBar);
    EXPECT_FALSE(whileOpen.openCasebook);
    EXPECT_FALSE(whileOpen.changeUser);
    EXPECT_EQ(Window().FindContainer(m_maerta, m_childHealth), 1);
    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_TRUE(Window().menuBar()->isEnabled());
    EXPECT_TRUE(Action("act03GetPatient").isEnabled());
    EXPECT_TRUE(Action("act03ClosePatient").isEnabled());
}

TEST_F(FindPatientOpenTest, AKnownPatientOnlyAsksForTheCasebook)
{
    ShowAndLogIn(QStringLiteral("anna"));
    WhenShown([](FindPatientUser& user) {
        user.ChooseListedCasebook(QStringLiteral("Primary care"));
        user.PressOk();
    });

    Window().ExecuteCommand(QStringLiteral("Journal:-1:%1#").arg(m_maerta));

    ASSERT_TRUE(m_finder.shown);
    EXPECT_FALSE(m_finder.patientListVisible);
    EXPECT_TRUE(m_finder.journalSelectVisible);
    EXPECT_EQ(m_finder.presetSelection, TDynIntegerArray{m_maerta});
    EXPECT_EQ(Window().FindContainer(m_maerta, m_primaryCare), 1);
    EXPECT_EQ(Window().ActiveIndex(), 1);
}

TEST_F(FindPatientOpenTest, ACasebookWithACodeNumberSearchesForItWithTheCasebookPreset)
{
    ShowAndLogIn(QStringLiteral("anna"));
    WhenShown([this](FindPatientUser& user) {
        user.ChoosePatient(m_maerta);
        user.PressOk();
    });

    Window().ExecuteCommand(QStringLiteral("Journal:%1:CoNr19480312-2383#").arg(m_schoolHealth));

    ASSERT_TRUE(m_finder.shown);
    EXPECT_TRUE(m_finder.patientListVisible);
    EXPECT_EQ(m_finder.presetJournalTypeId, m_schoolHealth);
    EXPECT_EQ(m_finder.pageSearchText, "19480312-2383");
    EXPECT_EQ(Window().FindContainer(m_maerta, m_schoolHealth), 1);
}

TEST_F(FindPatientOpenTest, AnOpenCasebookFoundIsActivatedAndNotOpenedAgain)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(0, 0));
    WhenShown([this](FindPatientUser& user) {
        user.ChoosePatient(m_maerta);
        user.ChooseCasebook(m_primaryCare);
        user.PressOk();
    });

    Window().ExecuteCommand(QString());

    ASSERT_TRUE(m_finder.shown);
    EXPECT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 1);
}

TEST_F(FindPatientOpenTest, ACancelledSearchOpensNothingAndDropsTheSteps)
{
    ShowAndLogIn(QStringLiteral("anna"));
    WhenShown([](FindPatientUser& user) { user.Cancel(); });

    Window().ExecuteCommand(QStringLiteral("Journal:-1:-1#") + ShellEditCommand(1));

    ASSERT_TRUE(m_finder.shown);
    EXPECT_EQ(Window().ContainerCount(), 1);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_EQ(Window().MyWorkContainer()->PageCount(), 0);
}

TEST_F(FindPatientOpenTest, TheMacroChosenInTheDialogRunsInTheNewCasebook)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const QString macroId = QStringLiteral("{6D1E2A52-2F43-4C1B-9A59-1B7A3C0E9F11}");
    TMactoListCommand macros(*FrameData()->Settings());
    macros.StoreMacro(true, 2, macroId, QStringLiteral("Edit row 4"), ShellEditCommand(4));
    macros.AddCasebookMacro(true, m_primaryCare, macroId);
    WhenShown([this, macroId](FindPatientUser& user) {
        user.ChoosePatient(m_maerta);
        user.ChooseCasebook(m_primaryCare);
        user.ChooseMacro(macroId);
        user.PressOk();
    });

    Window().ExecuteCommand(QString());

    ASSERT_EQ(Window().ContainerCount(), 2);
    const TZVFramesetContainer& casebook = *Window().ActiveContainer();
    ASSERT_EQ(casebook.PageCount(), 1);
    EXPECT_EQ(casebook.GetActiveFrame()->CommandText(), ShellEditCommand(4));
}

} // namespace
} // namespace qor::test
