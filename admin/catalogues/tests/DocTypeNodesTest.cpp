/*
 * Drives the document template dialog on its own and through its catalogue node. The dialog tests
 * start from a filled-in form, change a control or the size, and look at the widgets and at what
 * Values() returns, so they need no server. The node tests walk the console tree to the document
 * templates, script the modal dialog that the next action opens, run that action, and then check
 * the rows, the stored record or the written file. The script has to be in place before the
 * action, since the modal dialog runs inside it.
 */
#include "AdminDocTypeFacade.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DocTypeNodes.h"
#include "EditDocType.h"
#include "Error.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace doctypes = AdminDocTypeFacade;

using test::RowCaptions;

// The dialog with every follow-up and direction box checked, a due time, a headline and a form.
struct FilledDialog {
    TfrmDocType dialog;
    // The form and heading lists are filled before SetValues, so that form 5 and heading 7 are
    // already on offer when the values name them. The dialog is then shown, because its rules run
    // on show.
    FilledDialog()
    {
        dialog.SetForms({{"Referral form", 5}});
        dialog.SetHeadings({{"Referral", 7}});
        TDocTypeValues values;
        values.name = "Referral";
        values.direction = "I";
        values.tbValidated = values.tbConfirmed = values.signWanted = values.showAddressDlg = true;
        values.doneBefore = 10;
        values.headingId = 7;
        values.docFormId = 5;
        values.inputType = 1;
        dialog.SetValues(values);
        dialog.show();
    }
};

TEST(DocTypeDialogTest, AnAnswerKindClearsAndLocksTheFollowUpButNotTheAddressDialog)
{
    FilledDialog filled;
    TfrmDocType& dialog = filled.dialog;
    dialog.cmbTypes->setCurrentIndex(dialog.cmbTypes->findData("C"));
    const TDocTypeValues values = dialog.Values();
    EXPECT_EQ(values.type, "C");
    EXPECT_EQ(values.direction, "N");
    EXPECT_FALSE(values.tbValidated || values.tbConfirmed || values.signWanted);
    EXPECT_EQ(values.doneBefore, 0);
    EXPECT_EQ(values.headingId, 0);
    EXPECT_TRUE(values.showAddressDlg);
    for (QWidget* locked : std::initializer_list<QWidget*>{dialog.cbIn, dialog.cbOut, dialog.cbTBValidated, dialog.cbSignWanted,
                                                           dialog.cxSpinEditDoneBefore, dialog.cmbHeading})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(dialog.cbShowAddrDlg->isEnabled());

    // Back at the entry without an answer kind the locks must come off again, so they follow the
    // current choice and not an earlier one.
    dialog.cmbTypes->setCurrentIndex(0);
    EXPECT_TRUE(dialog.cbIn->isEnabled() && dialog.cmbHeading->isEnabled());
    EXPECT_EQ(dialog.Values().type, " ") << "no answer kind is one space";
}

TEST(DocTypeDialogTest, OnlyAFormAttachmentKeepsAFormAndOutgoingIsNeverEvaluated)
{
    FilledDialog filled;
    TfrmDocType& dialog = filled.dialog;
    EXPECT_TRUE(dialog.cmbForm->isEnabled());
    EXPECT_EQ(dialog.Values().docFormId, 5);
    // The form set at the start goes with attachment kind 1. With kind 3 the field is locked and
    // Values() reports form 0 instead of 5, so a form id left over from the earlier kind is not
    // handed on.
    dialog.cmbAttachmentType->setCurrentIndex(dialog.cmbAttachmentType->findData(3));
    EXPECT_FALSE(dialog.cmbForm->isEnabled());
    EXPECT_EQ(dialog.Values().docFormId, 0);
    EXPECT_EQ(dialog.Values().inputType, 3);
    EXPECT_EQ(dialog.cmbAttachmentType->findData(9), -1) << "kind 9 is not offered";

    // click() acts as a user would, so the click handling runs as well as the change of state. The
    // two directions exclude each other: checking one unchecks the other, and the evaluation box
    // is locked for outgoing and released for incoming.
    dialog.cbOut->click();
    EXPECT_FALSE(dialog.cbIn->isChecked());
    EXPECT_FALSE(dialog.cbTBValidated->isChecked());
    EXPECT_FALSE(dialog.cbTBValidated->isEnabled());
    EXPECT_EQ(dialog.Values().direction, "O");
    dialog.cbIn->click();
    EXPECT_FALSE(dialog.cbOut->isChecked());
    EXPECT_TRUE(dialog.cbTBValidated->isEnabled());
    EXPECT_FALSE(dialog.cbTBValidated->isChecked()) << "enabled again, still unchecked";
}

// Each caption stands level with its field, whatever room the dialog has to spare.
TEST(DocTypeDialogTest, EveryCaptionStandsBesideItsField)
{
    FilledDialog filled;
    TfrmDocType& dialog = filled.dialog;
    // The 150 pixels beyond the size hint give the layout spare height to hand out, which is when
    // captions and fields could drift apart. Pending events are processed before the geometry is
    // read, so that it belongs to the new size.
    dialog.resize(dialog.width(), dialog.sizeHint().height() + 150);
    QApplication::processEvents();
    const auto* form = dialog.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    for (int row = 0; row < form->rowCount(); ++row) {
        QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
        if (!label || !label->widget() || !field)
            continue;
        // A row of several controls is led by its first one.
        const QRect shown = field->layout() ? field->layout()->itemAt(0)->geometry() : field->geometry();
        const QString caption = static_cast<QLabel*>(label->widget())->text();
        // The top edges are compared with 8 pixels of play: tops at 100 and 108 pass, 100 and 109
        // fail.
        EXPECT_LE(std::abs(label->geometry().top() - shown.top()), 8) << caption.toStdString();
    }
}

// Each test gets its own fixture object, so world and scripted dialogs start afresh. m_world is
// declared first and is therefore destroyed last, after the scripted dialogs.
class DocTypeNodesTest : public ::testing::Test {
protected:
    // Returns the node with current rows. The registers level is populated once, while the
    // template node is populated on the first call and refreshed on later ones, so calling this
    // again shows the server's present state. A missing node is reported by throwing, because
    // gtest's ASSERT macros work only in functions that return void.
    TZVDocTypeRootItem& Node()
    {
        auto& registers = static_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Registers"));
        if (!registers.Expanded()) {
            registers.Populate();
            registers.SetExpanded(true);
        }
        auto* node = dynamic_cast<TZVDocTypeRootItem*>(registers.FindChild("Document templates"));
        if (!node)
            throw Exception(QStringLiteral("no document templates"));
        if (node->Expanded())
            node->Refresh();
        else {
            node->Populate();
            node->SetExpanded(true);
        }
        return *node;
    }

    // Fetches the record behind a result row from the server by its ID, so the checks see what was
    // saved and not what the node displays. The reference cast throws std::bad_cast if the row is
    // not a catalogue item.
    FacadeDataSet Stored(const TZVDocTypeRootItem& node, int row)
    {
        return CoAdminDocType::CreateRemote("embedded")
            .Call(m_world.LoggedInServer().GetSessionTicket(), doctypes::GetDocType,
                  dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(row)).ID());
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

// "Export" offers every template and writes the chosen ones; nothing chosen opens no export.
TEST_F(DocTypeNodesTest, TheChosenTemplatesAreExported)
{
    TZVDocTypeRootItem& node = Node();
    ASSERT_GE(node.ResultItems().Count(), 2);
    const QString first = node.ResultItems().At(0).Text();
    QAction* exportChosen = node.ContextMenu->findChild<QAction*>(QStringLiteral("Export1"));
    ASSERT_NE(exportChosen, nullptr);
    test::OnNextModal<TZVAddItemList>([&node](TZVAddItemList& picker) {
        EXPECT_EQ(picker.windowTitle(), "Select document templates");
        EXPECT_EQ(picker.SrcList().count(), node.ResultItems().Count()) << "every template is offered";
        picker.accept();
    });
    test::Trigger(node, exportChosen);
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no export dialog asked for a file";

    QTemporaryDir folder;
    const QString file = folder.filePath("templates.xml");
    m_dialogs.AnswerFiles({file});
    // The caption is matched exactly, so a template whose name merely contains this one stays
    // unselected and the file ends up with a single entry.
    test::OnNextModal<TZVAddItemList>([first](TZVAddItemList& picker) {
        for (QListWidgetItem* line : picker.SrcList().findItems(first, Qt::MatchExactly))
            line->setSelected(true);
        picker.accept();
    });
    test::Trigger(node, exportChosen);
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegDocType().Count(), 1);
    EXPECT_EQ(document.Data().RegDocType().Items(0).Name(), first);
}

TEST_F(DocTypeNodesTest, EditingAnAnswerTemplateWritesNoDirectionNoFollowUpAndNulls)
{
    TZVDocTypeRootItem& node = Node();
    const int confirmation = int(RowCaptions(node).indexOf("Confirmation"));
    ASSERT_GE(confirmation, 0);
    test::OnNextModal<TfrmDocType>([](TfrmDocType& dialog) {
        EXPECT_EQ(dialog.Values().type, "C");
        EXPECT_FALSE(dialog.cbOut->isEnabled()) << "the rules ran on show";
        dialog.EditName->setText("Confirmation of referral");
        dialog.EditDocName->clear();
        dialog.accept();
    });
    node.OnResultProperties(node.ResultItems().At(confirmation));
    const int renamed = int(RowCaptions(node).indexOf("Confirmation of referral"));
    ASSERT_GE(renamed, 0);
    FacadeDataSet row = Stored(node, renamed);
    EXPECT_EQ(row->FieldByName("Direction").AsString(), "N");
    EXPECT_FALSE(row->FieldByName("TBValidated").AsBoolean());
    // The dialog reports 0 for a cleared due time and heading; in the record they are null, not 0.
    EXPECT_TRUE(row->FieldByName("DoneBefore").IsNull());
    EXPECT_TRUE(row->FieldByName("HeadingID").IsNull());

    m_dialogs.AnswerMessage(mrNo);
    node.OnResultDelete(node.ResultItems().At(renamed));
    // The whole list is compared, so this also shows that the edit before it raised no message.
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to delete document template: Confirmation of referral ?"});
    EXPECT_TRUE(RowCaptions(node).contains("Confirmation of referral"));
}

TEST_F(DocTypeNodesTest, ATemplateThatCannotBeReadForEditingIsShownAndTheRowsStay)
{
    TZVDocTypeRootItem& node = Node();
    const QStringList before = RowCaptions(node);
    ASSERT_FALSE(before.isEmpty());
    // With the forms table renamed away, the read behind the properties dialog fails, so a message
    // answer is scripted here and no dialog handler.
    SqlQuery(m_world.Db(), QStringLiteral("ALTER TABLE doc_forms RENAME TO doc_forms_away")).Exec();
    m_dialogs.AnswerMessage(mrOk);
    node.OnResultProperties(node.ResultItems().At(0));
    const QStringList failures = test::ShownFailures(m_dialogs);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_FALSE(failures[0].isEmpty());
    EXPECT_EQ(RowCaptions(node), before);
}

// A template made on the node belongs to no casebook type; its empty optional fields are left
// out and no answer kind is one space.
TEST_F(DocTypeNodesTest, ANewTemplateIsOfNoCasebookTypeAndLeavesItsEmptyFieldsOut)
{
    TZVDocTypeRootItem& node = Node();
    QStringList items;
    for (const QAction* action : node.ContextMenu->actions())
        items << action->objectName() + QLatin1Char(':') + action->text();
    // Object name and caption are joined so that one comparison fixes the entries, their names and
    // their order.
    EXPECT_EQ(items, (QStringList{"miNewDocType:New document template", "Export1:Export", "Import1:Import"}));
    const qsizetype before = RowCaptions(node).size();

    test::OnNextModal<TfrmDocType>([](TfrmDocType& dialog) { dialog.reject(); });
    node.ActionNew()->trigger();
    EXPECT_EQ(RowCaptions(node).size(), before) << "Cancel makes nothing";

    test::OnNextModal<TfrmDocType>([](TfrmDocType& dialog) {
        EXPECT_EQ(dialog.EditName->text(), QString());
        EXPECT_EQ(dialog.cmbTypes->currentIndex(), 0);
        dialog.EditName->setText("Lab answer");
        dialog.cbOut->click();
        dialog.accept();
    });
    node.ActionNew()->trigger();
    const int made = int(RowCaptions(node).indexOf("Lab answer"));
    ASSERT_GE(made, 0);
    FacadeDataSet row = Stored(node, made);
    EXPECT_TRUE(row->FieldByName("JournalTypeID").IsNull());
    EXPECT_EQ(row->FieldByName("Type").AsString(), " ");
    EXPECT_EQ(row->FieldByName("Direction").AsString(), "O");
    for (const char* field : {"DoneBefore", "HeadingID", "DocFormID"})
        EXPECT_TRUE(row->FieldByName(QLatin1String(field)).IsNull()) << field;
    EXPECT_EQ(row->FieldByName("InputType").AsInteger(), 0) << "the server keeps no attachment kind as 0";
    EXPECT_TRUE(row->FieldByName("DocName").AsString().isEmpty());
}

} // namespace
} // namespace qor
