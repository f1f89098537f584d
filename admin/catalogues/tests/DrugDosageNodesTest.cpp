/*
 * Runs the short dosage catalogue through its console node: listing, editing with the dialog's own
 * test of an expression, deleting, exporting and importing. SetUp replaces the server's
 * expressions with two known ones, so the tests can compare whole lists. A test scripts the next
 * dialog or message, starts an action on the node, and then looks at one or both of two sides: the
 * rows as the node shows them, and Stored() as the server holds them.
 */
#include "AdminDrugDosageFacade.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DrugDosageNodes.h"
#include "EditDosage.h"
#include "Error.h"
#include "ModalDialogs.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SnapinItems.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

namespace dosagelist = AdminDrugDosageFacade;

using test::Child;
using test::ResultRowTexts;
using test::Row;
using test::Trigger;

// The console on the embedded demo server; its expressions are replaced by "1x3" (over two lines)
// and "1+1+1" before each test.
class DrugDosageNodesTest : public ::testing::Test {
protected:
    // Empties the set row by row, appends the two expressions and sends deletes and inserts
    // together as one delta; until that last call the server's rows are untouched. Going to the
    // first row each time keeps the cursor on an existing record while the count shrinks.
    void SetUp() override
    {
        FacadeDataSet dosages = Remote().Call(Ticket(), dosagelist::GetDosages);
        while (dosages->RecordCount() > 0) {
            dosages->First();
            dosages->Delete();
        }
        for (const auto& [shortDosage, mask] :
             {std::pair{"1x3", "# <form>\r\n# times a day"}, std::pair{"1+1+1", "# morning, # noon, # evening"}}) {
            dosages->Append();
            dosages->FieldByName("ShortDosage").SetAsString(shortDosage);
            dosages->FieldByName("MaskText").SetAsString(mask);
            dosages->Post();
        }
        Remote().Call(Ticket(), dosagelist::UpdateDosages, FacadeDelta(*dosages));
    }

    TZVDrugDosageRootItem& Node()
    {
        return Child<TZVDrugDosageRootItem>(Child<TZVScopeItem>(m_world->LoggedInServer(), "Registers"),
                                            "Shortdosage expressions");
    }
    QString Ticket() { return m_world->LoggedInServer().GetSessionTicket(); }
    TRemoteFacade Remote() { return CoAdminDrugDosage::CreateRemote("embedded"); }
    // Reads straight from the server, past the node and the dialog. Each row becomes "short=mask"
    // with its line breaks left in, unlike the node's one-line display.
    QStringList Stored()
    {
        QStringList rows;
        const FacadeDataSet dosages = Remote().Call(Ticket(), dosagelist::GetDosages);
        for (dosages->First(); !dosages->Eof(); dosages->Next())
            rows << dosages->FieldByName("ShortDosage").AsString() + "=" + dosages->FieldByName("MaskText").AsString();
        return rows;
    }

    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(DrugDosageNodesTest, ExpressionsAreListedByShortDosageOnOneLine)
{
    TZVDrugDosageRootItem& node = Node();
    EXPECT_FALSE(node.HasChildren());
    // The stored line break of "1x3" is shown as one space: "# <form>\r\n# times a day" becomes "#
    // <form> # times a day".
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"1+1+1|# morning, # noon, # evening", "1x3|# <form> # times a day"}));
    EXPECT_EQ(Row(node, "1x3").ImageIndex(), -1);
    EXPECT_EQ(node.Columns[1].Width, 400);
}

TEST_F(DrugDosageNodesTest, ExpressionsAreListedWhateverTheCaseOfTheirLetters)
{
    FacadeDataSet dosages = Remote().Call(Ticket(), dosagelist::NewDosage);
    // By character code X (88) comes before x (120), which would list X2 first; with case ignored,
    // x1 comes before X2.
    for (const char* shortDosage : {"X2", "x1"}) {
        dosages->Append();
        dosages->FieldByName("ShortDosage").SetAsString(shortDosage);
        dosages->FieldByName("MaskText").SetAsString("#");
        dosages->Post();
    }
    Remote().Call(Ticket(), dosagelist::UpdateDosages, FacadeDelta(*dosages));
    EXPECT_EQ(test::RowCaptions(Node()), (QStringList{"1+1+1", "1x3", "x1", "X2"}));
}

TEST_F(DrugDosageNodesTest, TheTestWorksOnTheUnsavedExpressionAndCancelWritesNothing)
{
    TZVDrugDosageRootItem& node = Node();
    test::OnNextModal<TZVEditDosage>([](TZVEditDosage& dialog) {
        EXPECT_EQ(dialog.edtShortDosage->text(), "1x3");
        EXPECT_EQ(dialog.edtSingular->text(), "tablet");
        EXPECT_EQ(dialog.edtPlural->text(), "tablets");
        dialog.edtShortDosage->setText("#-#");
        dialog.memDosageText->setPlainText("# <form> [every # hours]");
        // The code is matched against "#-#". In 2-8 the 2 and the 8 fill the two # marks of the
        // text, and <form> becomes the plural. 1x8 lacks the dash and 12-8 has two digits before
        // it, and both give an empty text. Without a singular form the test reports that instead.
        const struct {
            const char* singular;
            const char* code;
            const char* expected;
        } cases[] = {
            {"tablet", "2-8", "2 tablets every 8 hours \n"},
            {"tablet", "1x8", "\n"},
            {"tablet", "12-8", "\n"},
            {"", "2-8", "Preparation form missing...\n"},
        };
        for (const auto& test : cases) {
            dialog.edtSingular->setText(test.singular);
            dialog.edtTestShortDosage->setText(test.code);
            dialog.btnTest->click();
            // A newline is added to the result before comparing, so an expected "\n" means that
            // the field is empty.
            EXPECT_EQ(dialog.memTestDosageText->toPlainText() + "\n", test.expected) << test.code;
        }
        // By now the expression and its text hold changed values, so a rejected dialog that still
        // saved would show up in Stored().
        dialog.reject();
    });
    node.OnResultProperties(Row(node, "1x3"));
    EXPECT_EQ(Stored(), (QStringList{"1+1+1=# morning, # noon, # evening", "1x3=# <form>\r\n# times a day"}));
}

TEST_F(DrugDosageNodesTest, ATakenShortDosageIsRefusedWithItsMessageAndAChangedOneIsSaved)
{
    TZVDrugDosageRootItem& node = Node();
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVEditDosage>([](TZVEditDosage& dialog) {
        EXPECT_TRUE(dialog.edtShortDosage->text().isEmpty());
        dialog.edtShortDosage->setText("1x3");
        dialog.memDosageText->setPlainText("again");
        dialog.accept();
    });
    Trigger(node, node.ActionNewDosage());
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Short dosage already exists"});

    test::OnNextModal<TZVEditDosage>([](TZVEditDosage& dialog) {
        dialog.edtShortDosage->setText("1x4");
        dialog.memDosageText->setPlainText("# <form> four times");
        dialog.accept();
    });
    // The existing row is changed: 1x4 takes the place of 1x3 and the list stays at two rows.
    node.OnResultProperties(Row(node, "1x3"));
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"1+1+1|# morning, # noon, # evening", "1x4|# <form> four times"}));

    // Another refusal keeps its own text.
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVEditDosage>([](TZVEditDosage& dialog) {
        // The short dosage is just a space, which is refused for another reason than a duplicate.
        // The check is that the message differs, not how it is worded.
        dialog.edtShortDosage->setText(" ");
        dialog.accept();
    });
    Trigger(node, node.ActionNewDosage());
    EXPECT_NE(m_dialogs.Texts().back(), "Short dosage already exists");
    EXPECT_EQ(Stored().size(), 2);
}

TEST_F(DrugDosageNodesTest, ADeleteAsksAndTheImportReplacesTheWholeCatalogue)
{
    TZVDrugDosageRootItem& node = Node();
    QTemporaryDir folder;
    const QString file = folder.filePath("dosages.xml");
    m_dialogs.AnswerFiles({file});
    // Exported while both expressions are present; the import at the end of the test reads this
    // same file.
    Trigger(node, node.ActionExport());
    ASSERT_TRUE(QFile::exists(file));

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    node.OnResultDelete(Row(node, "1x3"));
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete dosage: 1x3 ?");
    EXPECT_EQ(ResultRowTexts(node, "|").size(), 2) << "No keeps it";
    node.OnResultDelete(Row(node, "1x3"));
    EXPECT_EQ(ResultRowTexts(node, "|"), QStringList{"1+1+1|# morning, # noon, # evening"});

    test::OnNextModal<TZVEditDosage>([](TZVEditDosage& dialog) {
        dialog.edtShortDosage->setText("#vb");
        dialog.memDosageText->setPlainText("# when needed");
        dialog.accept();
    });
    Trigger(node, node.ActionNewDosage());
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "Shortdosage");
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
    });
    Trigger(node, node.ActionImport());
    // Before the import the server holds 1+1+1 and #vb. Afterwards 1x3 is back, #vb is gone, and
    // the line break in the mask has survived the way through the XML file.
    EXPECT_EQ(Stored(), (QStringList{"1+1+1=# morning, # noon, # evening", "1x3=# <form>\r\n# times a day"}));
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"1+1+1|# morning, # noon, # evening", "1x3|# <form> # times a day"}));
}

} // namespace
} // namespace qor
