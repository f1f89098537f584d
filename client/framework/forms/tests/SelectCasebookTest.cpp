/*
 * Runs the casebook picker modally against a test server and checks which type it preselects, when
 * OK is enabled and what it hands back. Each test passes a callback that acts on the dialog while
 * it is shown and closes it. What the callback sees is captured by reference and checked after the
 * modal run has returned. A second fixture takes away access to the types to cover the empty list.
 */
#include "Database.h"
#include "FrameDataServerFixture.h"
#include "ModalDialogs.h"
#include "RecordedHelp.h"
#include "SqlQuery.h"
#include "ufrmSelectCasebook.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

QListWidget& CasebookList(TfrmSelectCasebook& dialog)
{
    // Relies on the object name the dialog's constructor gives its list; findChild answers null
    // for a name it does not find.
    return *dialog.findChild<QListWidget*>(QStringLiteral("lstCaseBook"));
}

QPushButton& Button(TfrmSelectCasebook& dialog, const char* name)
{
    return *dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

QString SelectedText(QListWidget& list)
{
    // An item can be current without being selected, for example after clearSelection, so both are
    // asked, as the dialog does for its OK button.
    return list.currentItem() && list.currentItem()->isSelected() ? list.currentItem()->text() : QString();
}

// The picker of anna at Norrby, which offers the demo casebook types.
class SelectCasebookTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
    }

    // Shows the dialog preset to presetId, runs act on it while shown, and answers its result.
    int Run(int presetId, const std::function<void(TfrmSelectCasebook&)>& act) { return Run(m_dialog, presetId, act); }
    static int Run(TfrmSelectCasebook& dialog, int presetId, const std::function<void(TfrmSelectCasebook&)>& act)
    {
        dialog.SetCasebookID(presetId);
        // Registered before exec, because exec returns only when the dialog has closed; act
        // therefore has to end the dialog itself.
        test::OnNextModal<TfrmSelectCasebook>(act);
        return dialog.exec();
    }

    TfrmSelectCasebook m_dialog{m_frameData};
};

TEST_F(SelectCasebookTest, ThePresetTypeIsSelectedAndAnUnknownOneSelectsTheFirst)
{
    struct Case {
        const char* name;
        int preset;
        // True where no item carries the preset id, so the dialog falls back to row 0.
        bool firstRow;
    };
    for (const Case c :
         {Case{"school health", Ids().schoolHealthJournalTypeId, false}, Case{"unknown", 987654, true}, Case{"none", -1, true}}) {
        SCOPED_TRACE(c.name);
        QString selected;
        // The starting values are ones the checks refuse, so a callback that did not run fails the
        // test.
        int row = -1;
        bool okEnabled = false;
        Run(c.preset, [&](TfrmSelectCasebook& dialog) {
            row = CasebookList(dialog).currentRow();
            selected = SelectedText(CasebookList(dialog));
            okEnabled = Button(dialog, "btnOK").isEnabled();
            dialog.reject();
        });
        // For school health the row must not be 0, which keeps a real match apart from the
        // fallback.
        EXPECT_EQ(row == 0, c.firstRow);
        if (!c.firstRow) {
            EXPECT_EQ(selected, QStringLiteral("School health"));
        }
        EXPECT_FALSE(selected.isEmpty());
        EXPECT_TRUE(okEnabled);
    }
}

TEST_F(SelectCasebookTest, OkDoubleClickAndEnterTakeTheSelectedTypeAndCancelKeepsThePreset)
{
    const auto choosePrimaryCare = [](TfrmSelectCasebook& dialog) {
        QListWidget& list = CasebookList(dialog);
        // Moves the selection off the preset, so that an accepted result differs from a cancelled
        // one. The demo types must include this name, since front needs a match.
        list.setCurrentItem(list.findItems(QStringLiteral("Primary care"), Qt::MatchExactly).front());
    };
    struct Case {
        const char* name;
        std::function<void(TfrmSelectCasebook&)> take;
        int result;
    };
    const std::vector<Case> cases{
        {"OK", [](TfrmSelectCasebook& dialog) { Button(dialog, "btnOK").click(); }, QDialog::Accepted},
        {"Enter", [](TfrmSelectCasebook& dialog) { QTest::keyClick(&CasebookList(dialog), Qt::Key_Return); }, QDialog::Accepted},
        {"double-click",
         [](TfrmSelectCasebook& dialog) {
             QListWidget& list = CasebookList(dialog);
             // Emits the signal itself instead of simulating the mouse, so the case tests the
             // connection and does not depend on item positions.
             emit list.itemDoubleClicked(list.currentItem());
         },
         QDialog::Accepted},
        {"Cancel", [](TfrmSelectCasebook& dialog) { Button(dialog, "btnCancel").click(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new picker for each case keeps an earlier accepted name from reaching the Cancel case,
        // which expects an empty one.
        TfrmSelectCasebook picker(m_frameData);
        const int result = Run(picker, Ids().schoolHealthJournalTypeId, [&](TfrmSelectCasebook& dialog) {
            choosePrimaryCare(dialog);
            c.take(dialog);
            // When the action failed to close the dialog, this ends exec, and the test fails on
            // the result instead of hanging.
            if (dialog.isVisible())
                dialog.reject();
        });
        EXPECT_EQ(result, c.result);
        if (c.result == QDialog::Accepted) {
            EXPECT_EQ(picker.CasebookID(), Ids().primaryCareJournalTypeId);
            EXPECT_EQ(picker.CasebookName(), QStringLiteral("Primary care"));
        } else {
            // Changing the list selection alone does not write the id, so the preset is still
            // there after Cancel.
            EXPECT_EQ(picker.CasebookID(), Ids().schoolHealthJournalTypeId);
            EXPECT_EQ(picker.CasebookName(), QString());
        }
    }
}

TEST_F(SelectCasebookTest, OkFollowsTheSelectionOnClicksAndKeyReleases)
{
    bool afterClearing = true;
    bool afterKey = false;
    Run(-1, [&](TfrmSelectCasebook& dialog) {
        QListWidget& list = CasebookList(dialog);
        list.clearSelection();
        // clearSelection does not update OK by itself; the mouse release on the viewport does,
        // through the dialog's event filter.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(-5, -5));
        afterClearing = Button(dialog, "btnOK").isEnabled();
        // The press selects a row and the release that follows makes the dialog look at the
        // selection again.
        QTest::keyClick(&list, Qt::Key_Down);
        afterKey = Button(dialog, "btnOK").isEnabled();
        dialog.reject();
    });
    EXPECT_FALSE(afterClearing);
    EXPECT_TRUE(afterKey);
}

TEST_F(SelectCasebookTest, HelpOpensItsContextAndTheLoadEndsTheWait)
{
    test::RecordedHelp help;
    Run(-1, [&](TfrmSelectCasebook& dialog) {
        Button(dialog, "btnHelp").click();
        dialog.reject();
    });
    EXPECT_EQ(help.contexts, QList<int>({TfrmSelectCasebook::kHelpContext}));
    // Zero shows that the wait begun for the load was ended, and the single call below that one
    // show loads the types once.
    EXPECT_EQ(m_frameData.BusyCount(), 0);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetJournalTypes")), 1);
}

// Norrby with every casebook type taken away.
class SelectCasebookWithoutTypesTest : public SelectCasebookTest {
protected:
    static void SetUpTestSuite()
    {
        FrameDataServerTest::SetUpTestSuite();
        // Takes everything after the first colon of the server name as the database path; later
        // colons stay, so "a:b:c" gives "b:c".
        Database database(QStringLiteral("sqlite:") + ServerName().section(QLatin1Char(':'), 1));
        SqlQuery(database, QStringLiteral("UPDATE journal_type_access SET access_level = 0")).Exec();
    }
};

TEST_F(SelectCasebookWithoutTypesTest, TheListIsEmptyAndNeitherOkNorEnterCloses)
{
    int rows = -1;
    bool okEnabled = true;
    bool openAfterEnter = false;
    const int result = Run(Ids().primaryCareJournalTypeId, [&](TfrmSelectCasebook& dialog) {
        rows = CasebookList(dialog).count();
        okEnabled = Button(dialog, "btnOK").isEnabled();
        // With no current item Enter sets the id to -1 and does not accept, which is why the
        // preset is gone at the end.
        QTest::keyClick(&CasebookList(dialog), Qt::Key_Return);
        openAfterEnter = dialog.isVisible();
        dialog.reject();
    });
    EXPECT_EQ(rows, 0);
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(m_dialog.CasebookID(), -1);
}

} // namespace
} // namespace qor
