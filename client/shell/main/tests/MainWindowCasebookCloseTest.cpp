#include "BusMessages.h"
#include "ImageModules.h"
#include "MainWindowFixture.h"
#include "ParamName.h"
#include "VerifyMultiClose.h"

#include <QListWidget>

namespace qor::test {
namespace {

const char* const kUnsavedQuestion = "Data has changed. Do you want to close without saving?";

class CasebookCloseTest : public ModalDialogTest {
protected:
    static QListWidget& CaseBooks(TfrmVerifyMultiClose& dialog) { return *Control<QListWidget>(dialog, "chkCaseBook"); }
    static void Press(TfrmVerifyMultiClose& dialog, const char* button)
    {
        QTest::mouseClick(Control<QPushButton>(dialog, button), Qt::LeftButton);
    }

    void CloseJournal() { Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]")); }

    const int m_linnea = PatientByCode("20150901-4419");
    const int m_jonas = PatientByCode("050372-1961");
};

TEST_F(CasebookCloseTest, EachCloseShowsThePreviousCasebookUntilOnlyMyWorkIsLeft)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_linnea));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_jonas));
    QCoreApplication::sendPostedEvents();
    m_busMessages.clear();

    CloseJournal();
    EXPECT_EQ(Window().FindContainer(m_jonas, m_primaryCare), -1);
    EXPECT_EQ(Window().ActiveIndex(), Window().FindContainer(m_linnea, m_primaryCare));
    EXPECT_TRUE(Window().ActiveContainer()->isVisible());

    CloseJournal();
    EXPECT_EQ(Window().ActiveIndex(), Window().FindContainer(m_maerta, m_primaryCare));

    CloseJournal();
    EXPECT_EQ(Window().ContainerCount(), 1);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_EQ(Window().LastCasebookIndex(), 0);
    EXPECT_TRUE(Window().MyWorkContainer()->isVisible());
    EXPECT_FALSE(Action("act03ClosePatient").isEnabled());
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(m_busMessages.count(WM_PARTY_CLOSED), 3);
}

TEST_F(CasebookCloseTest, TheCloseActionStopsTheMacroAndClosesOnceTheQueuedEventsAreThrough)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    TZVFramesetContainer* casebook = Window().ActiveContainer();
    casebook->StartMacro({QStringLiteral("Halt"), ShellEditCommand(1)});

    Trigger("act03ClosePatient");
    EXPECT_FALSE(casebook->IsMacroRunning());
    EXPECT_EQ(Window().ContainerCount(), 2);

    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Window().ContainerCount(), 1);
    EXPECT_EQ(Window().ActiveIndex(), 0);
}

TEST_F(CasebookCloseTest, AModuleAsksForTheCloseThroughTheCloseAction)
{
    constexpr int kCloseCasebook = 8;
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    TestModuleOf(*Window().ActiveContainer()).NotifyStateChange(kCloseCasebook, 0);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(Window().ContainerCount(), 1);
}

TEST_F(CasebookCloseTest, WhileMyWorkIsShownNothingIsClosed)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(0, 0));

    CloseJournal();

    EXPECT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_FALSE(Action("act03ClosePatient").isEnabled());
}

TEST_F(CasebookCloseTest, TheDialogListsThePatientsCasebooksWithTheActiveOneChecked)
{
    ShowAndLogIn(QStringLiteral("anna"));
    OpenModifiedFrame(m_primaryCare, m_maerta);
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_linnea));
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    struct Seen {
        QString title;
        QStringList names;
        QList<int> indexes;
        QList<Qt::CheckState> checks;
        QList<qint64> icons;
        QList<int> selected;
    } seen;
    OnNextModal<TfrmVerifyMultiClose>([&seen](TfrmVerifyMultiClose& dialog) {
        seen.title = dialog.windowTitle();
        QListWidget& items = CaseBooks(dialog);
        for (int row = 0; row < items.count(); ++row) {
            seen.names.append(items.item(row)->text());
            seen.indexes.append(items.item(row)->data(Qt::UserRole).toInt());
            seen.checks.append(items.item(row)->checkState());
            seen.icons.append(items.item(row)->icon().cacheKey());
        }
        seen.selected = dialog.GetSelectedContainers();
        Press(dialog, "btnCancel");
    });

    CloseJournal();

    EXPECT_EQ(seen.title, "Close casebook");
    EXPECT_EQ(seen.names, (QStringList{"Primary care", "Child health"}));
    EXPECT_EQ(seen.indexes, (QList<int>{1, 3}));
    EXPECT_EQ(seen.checks, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Checked}));
    const ImageList& images = ImageModule2().cxMain_16();
    EXPECT_EQ(seen.icons, (QList<qint64>{images.GetIcon(40).cacheKey(), images.GetIcon(39).cacheKey()}));
    EXPECT_EQ(seen.selected, QList<int>{3});
    EXPECT_EQ(Window().ContainerCount(), 4);
    EXPECT_EQ(Window().ActiveIndex(), 3);
}

enum Casebook { MaertaPrimaryCare, LinneaPrimaryCare, MaertaChildHealth };

struct AnswerCase {
    const char* name;
    // The checks of the dialog's rows (Märta's primary care, then child health); empty keeps them.
    QList<bool> checks;
    const char* button;
    QList<Casebook> open;
    Casebook shown;
};

void PrintTo(const AnswerCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class MultiCloseAnswerTest : public CasebookCloseTest, public ::testing::WithParamInterface<AnswerCase> {
protected:
    std::pair<int, int> Key(Casebook casebook) const
    {
        switch (casebook) {
        case MaertaPrimaryCare:
            return {m_maerta, m_primaryCare};
        case LinneaPrimaryCare:
            return {m_linnea, m_primaryCare};
        case MaertaChildHealth:
            return {m_maerta, m_childHealth};
        }
        return {};
    }
    int IndexOf(Casebook casebook) { return Window().FindContainer(Key(casebook).first, Key(casebook).second); }
};

// Märta's primary care at 1, Linnea's at 2 and Märta's child health at 3, shown.
TEST_P(MultiCloseAnswerTest, TheAnswerDecidesWhichOfThePatientsCasebooksClose)
{
    const AnswerCase& answer = GetParam();
    ShowAndLogIn(QStringLiteral("anna"));
    for (Casebook casebook : {MaertaPrimaryCare, LinneaPrimaryCare, MaertaChildHealth})
        Window().ExecuteCommand(OpenCommand(Key(casebook).second, Key(casebook).first));
    OnNextModal<TfrmVerifyMultiClose>([&answer](TfrmVerifyMultiClose& dialog) {
        QListWidget& items = CaseBooks(dialog);
        for (int row = 0; row < answer.checks.size(); ++row)
            items.item(row)->setCheckState(answer.checks[row] ? Qt::Checked : Qt::Unchecked);
        Press(dialog, answer.button);
    });

    CloseJournal();

    ASSERT_EQ(Window().ContainerCount(), answer.open.size() + 1);
    for (int index = 0; index < answer.open.size(); ++index)
        EXPECT_EQ(IndexOf(answer.open[index]), index + 1) << index;
    EXPECT_EQ(Window().ActiveIndex(), IndexOf(answer.shown));
    EXPECT_TRUE(Window().ActiveContainer()->isVisible());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MultiCloseAnswerTest,
    ::testing::Values(
        AnswerCase{"CloseAll", {}, "btnYes", {LinneaPrimaryCare}, LinneaPrimaryCare},
        AnswerCase{"CloseSelectedClosesTheActiveOne", {}, "btnNo", {MaertaPrimaryCare, LinneaPrimaryCare}, LinneaPrimaryCare},
        AnswerCase{
            "CloseSelectedClosesTheOtherOne", {true, false}, "btnNo", {LinneaPrimaryCare, MaertaChildHealth}, MaertaChildHealth},
        AnswerCase{"CancelClosesNothing",
                   {true, true},
                   "btnCancel",
                   {MaertaPrimaryCare, LinneaPrimaryCare, MaertaChildHealth},
                   MaertaChildHealth},
        AnswerCase{"CloseSelectedWithNothingCheckedClosesNothing",
                   {false, false},
                   "btnNo",
                   {MaertaPrimaryCare, LinneaPrimaryCare, MaertaChildHealth},
                   MaertaChildHealth}),
    test::ParamName{});

// Märta's casebooks at 1 to 3, the one at 2 with unsaved changes the user keeps.
TEST_F(CasebookCloseTest, CloseAllStopsAtTheFirstCasebookThatRefuses)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    OpenModifiedFrame(m_childHealth, m_maerta);
    Window().ExecuteCommand(OpenCommand(m_schoolHealth, m_maerta));
    OnNextModal<TfrmVerifyMultiClose>([](TfrmVerifyMultiClose& dialog) { Press(dialog, "btnYes"); });
    m_dialogs.AnswerMessage(mrNo);

    CloseJournal();

    EXPECT_EQ(Messages(), QList<QString>{kUnsavedQuestion});
    ASSERT_EQ(Window().ContainerCount(), 3);
    EXPECT_EQ(Window().FindContainer(m_maerta, m_schoolHealth), -1);
    EXPECT_EQ(Window().FindContainer(m_maerta, m_primaryCare), 1) << "after the refusal";
    EXPECT_EQ(Window().ActiveIndex(), Window().FindContainer(m_maerta, m_childHealth));
    EXPECT_TRUE(Window().ActiveContainer()->isVisible());
    EXPECT_TRUE(Window().ActiveContainer()->HasModifiedFrames());
}

} // namespace
} // namespace qor::test
