/*
 * Drives the auto-correction page through its own buttons and cells and checks the outcome on the
 * server, in the exported file and in the session's auto-correction. The fixture starts a session,
 * replaces the user's stored corrections with two known rows and only then creates and activates
 * the page, so each test starts from the rows bt and mvh. Dialogs opened by a click are answered
 * from answers queued beforehand.
 */
#include "AutoCorrectionSettingsPage.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameDataServerFixture.h"
#include "FrameSetFacade.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "ZVAutoCorrection.h"
#include "ZVRegImport.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::OnNextModal;
using test::ScriptedDialogs;

// anna's session in the frame data, with her stored auto-corrections set anew for each test.
class AutoCorrectionSettingsPageTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the session, the stored rows and the page build on it.
        // The page reads its rows when it is activated, so rows stored after that would not show
        // in it.
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
        StoreOnly({{QStringLiteral("bt"), QStringLiteral("blodtryck")},
                   {QStringLiteral("mvh"), QStringLiteral("Med vänliga hälsningar")}});
        m_page = std::make_unique<TZVAutoCorrectionSettingsFrame>(Session(), m_frameData.LoginUser().ID());
        m_page->ActivatePage();
    }

    FacadeSession Session() const { return {m_frameData.ServerName(), m_frameData.Ticket()}; }

    // The stored corrections of the session's user, by key sequence.
    QList<TAutoCorrection> Stored() const
    {
        // Read anew from the server at each call, so a comparison sees what a save left there and
        // not what the page holds.
        const std::unique_ptr<DataSet> rows = FacadeProxy::Call(Session(), FrameSetFacade::GetAutoCorrections);
        QList<TAutoCorrection> stored;
        for (rows->First(); !rows->Eof(); rows->Next())
            stored.append({rows->FieldByName(QStringLiteral("KeySequence")).AsString(),
                           rows->FieldByName(QStringLiteral("Substitute")).AsString()});
        return stored;
    }

    // Replaces the user's rows through one data set: the deletes and the appended rows go to the
    // server together in the single save at the end.
    void StoreOnly(const QList<TAutoCorrection>& corrections) const
    {
        std::unique_ptr<DataSet> rows = FacadeProxy::Call(Session(), FrameSetFacade::GetAutoCorrections);
        // First before each Delete puts the cursor on a row that still exists; the loop ends when
        // the count reaches 0.
        while (rows->RecordCount() > 0) {
            rows->First();
            rows->Delete();
        }
        for (const TAutoCorrection& correction : corrections) {
            rows->Append();
            rows->FieldByName(QStringLiteral("UserID")).SetAsInteger(m_frameData.LoginUser().ID());
            rows->FieldByName(QStringLiteral("KeySequence")).SetAsString(correction.keySequence);
            rows->FieldByName(QStringLiteral("Substitute")).SetAsString(correction.substitute);
            rows->Post();
        }
        FacadeProxy::Call(Session(), FrameSetFacade::SaveAutoCorrections, *rows);
    }

    // The object names are the link to the page's controls. They must stay the same on both sides,
    // since a name that is not found gives a null pointer here.
    QTableWidget& List() { return *m_page->findChild<QTableWidget*>(QStringLiteral("grdAutoCorrections")); }
    QPushButton& Button(const char* name) { return *m_page->findChild<QPushButton*>(QLatin1String(name)); }
    // The cell must have an item already, from a stored row or from btnNew, because item gives
    // null for a cell without one.
    void SetCell(int row, int column, const QString& text) { List().item(row, column)->setText(text); }

    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<TZVAutoCorrectionSettingsFrame> m_page;
};

TEST_F(AutoCorrectionSettingsPageTest, ChangedAddedAndDeletedCorrectionsAreStoredAndUsedAtOnce)
{
    EXPECT_EQ(m_page->PageCaption(), "Auto corrections");
    EXPECT_EQ(m_page->Corrections(), (QList<TAutoCorrection>{{"bt", "blodtryck"}, {"mvh", "Med vänliga hälsningar"}}));
    QString substitute;
    // The session's auto-correction answers from the old rows here, so the new text found after
    // SavePage shows that it has read them again.
    ASSERT_TRUE(AutoCorrection().FindSubstitute(QStringLiteral("bt"), substitute));

    SetCell(0, 1, QStringLiteral("blodtryck\nvänster arm"));
    // Row 1 is mvh. Once it is deleted the next new row takes index 1, and the two after it take 2
    // and 3.
    List().setCurrentCell(1, 0);
    Button("btnDelete").click();
    Button("btnNew").click();
    SetCell(1, 0, QStringLiteral("ua"));
    SetCell(1, 1, QStringLiteral("utan anmärkning"));
    // Not stored: a repeated key sequence and a row without substitute.
    Button("btnNew").click();
    SetCell(2, 0, QStringLiteral("ua"));
    SetCell(2, 1, QStringLiteral("other"));
    Button("btnNew").click();
    SetCell(3, 0, QStringLiteral("tom"));
    ASSERT_TRUE(m_page->Modified());
    m_page->SavePage();

    // Of the four rows left in the list two are stored: the second ua loses to the first, and tom
    // has no substitute.
    EXPECT_EQ(Stored(), (QList<TAutoCorrection>{{"bt", "blodtryck\nvänster arm"}, {"ua", "utan anmärkning"}}));
    ASSERT_TRUE(AutoCorrection().FindSubstitute(QStringLiteral("bt"), substitute));
    EXPECT_EQ(substitute, "blodtryck\nvänster arm");
    EXPECT_FALSE(AutoCorrection().FindSubstitute(QStringLiteral("mvh"), substitute));
    EXPECT_FALSE(m_page->Modified());
}

TEST_F(AutoCorrectionSettingsPageTest, AnUnchangedPageStoresNothing)
{
    // SetUp itself called SaveAutoCorrections through StoreOnly, so the earlier calls are dropped
    // before counting.
    Calls().Forget();
    m_page->SavePage();
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("SaveAutoCorrections")), 0);
}

TEST_F(AutoCorrectionSettingsPageTest, ExportWritesOneNamedRegisterOfTheListedCorrections)
{
    const QString fileName = m_dir.filePath(QStringLiteral("ward.xml"));
    // The answers are queued in the order of the questions: the register's name, then the file.
    m_dialogs.AnswerText(QStringLiteral("Ward")).AnswerFiles({fileName});
    Button("btnExport").click();

    ASSERT_TRUE(m_dialogs.AllAnswersUsed());
    const test::DialogCall& question = m_dialogs.Calls().front();
    EXPECT_EQ(question.caption, "Export auto corrections");
    EXPECT_EQ(question.text, "Register name:");
    EXPECT_EQ(question.defaultValue, "Auto corrections");
    TXMLQorData document = LoadQorData(fileName);
    ASSERT_EQ(document.Data().RegAutoCorrection().Count(), 1);
    TXMLRegAutoCorrection exported = document.Data().RegAutoCorrection().Items(0);
    EXPECT_EQ(exported.Name(), "Ward");
    TXMLAutoCorrectionItemList items = exported.AutoCorrectionItem();
    ASSERT_EQ(items.Count(), 2);
    // The items keep the list's order, so index 1 is the second row, mvh.
    EXPECT_EQ(items.Items(1).KeySequence(), "mvh");
    EXPECT_EQ(items.Items(1).Substitute(), "Med vänliga hälsningar");
}

TEST_F(AutoCorrectionSettingsPageTest, CancellingTheRegisterNameExportsNothing)
{
    // An answer without text stands for Cancel; a single recorded call shows that the file was not
    // asked for.
    m_dialogs.AnswerText(std::nullopt);
    Button("btnExport").click();
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_F(AutoCorrectionSettingsPageTest, ImportAddsTheKeySequencesNotListedYet)
{
    const QString fileName = m_dir.filePath(QStringLiteral("import.xml"));
    // bt is listed already with another substitute and hr is new, so the import has one key
    // sequence to skip and one to add.
    WriteQorDataToFile(NewAutoCorrectionRegister(QStringLiteral("Ward"), {{"bt", "blood pressure"}, {"hr", "heart rate"}}),
                       fileName);
    QStringList lines;
    // The handler is set before btnImport is clicked, because the click does not return until the
    // modal dialog has closed.
    OnNextModal<TZVRegImport>([&](TZVRegImport& dialog) {
        m_dialogs.AnswerFiles({fileName}).AnswerMessage(mrOk);
        dialog.findChild<QPushButton*>(QStringLiteral("btnFile"))->click();
        const QListWidget& registers = *dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
        for (int row = 0; row < registers.count(); ++row)
            lines << registers.item(row)->text();
        registers.item(0)->setCheckState(Qt::Checked);
        dialog.findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
    });
    Button("btnImport").click();

    EXPECT_EQ(lines, QStringList{"Auto correction register: Ward"});
    // bt keeps blodtryck rather than taking blood pressure, and hr comes after the rows already
    // listed.
    EXPECT_EQ(m_page->Corrections(),
              (QList<TAutoCorrection>{{"bt", "blodtryck"}, {"mvh", "Med vänliga hälsningar"}, {"hr", "heart rate"}}));
    EXPECT_TRUE(m_page->Modified());
}

} // namespace
} // namespace qor
