/*
 * Covers status check templates from their tree nodes down to the database: listing, ordering,
 * editing, adding and removing items, assigning templates to casebook types, and the XML export
 * and import. The fixture's helpers open the path to a node and bring it up to date, so changes
 * made directly in the database or through a facade are visible after the next lookup. Menu
 * actions learn their target from the tag set with SetMenuTag(), which therefore has to match the
 * node or row meant. Dialog closures, file names and message answers are queued before the action
 * that asks for them.
 */
#include "AddItemsPicks.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "AdminStatusCheckFacade.h"
#include "AdminTermFacade.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditStatusCheckItem.h"
#include "Error.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "RegExport.h"
#include "RegImport.h"
#include "RegisterImport.h"
#include "RegisterNodes.h"
#include "ScriptedDialogs.h"
#include "SnapinItems.h"
#include "SqlQuery.h"
#include "StatusCheckNodes.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace statuschecks = AdminStatusCheckFacade;

using test::ChildTexts;
using test::Offered;
using test::ResultRowTexts;
using test::RowCaptions;

// The demo's primary care offers the templates "Lung status" (Breath sounds with default
// "Normal" and remark "Absent", Wheezing, Respiratory rate, Auscultation note), "Heart status" and
// "Diabetic foot status".
class StatusCheckNodesTest : public ::testing::Test {
protected:
    // Brings a node up to date whether or not it has been opened. The expanded flag is set after
    // populating, so a later call takes the refresh branch and does not populate a second time.
    static void Expand(TZVScopeItem& node)
    {
        if (node.Expanded())
            return node.Refresh();
        node.Populate();
        node.SetExpanded(true);
    }

    // Finds a child by caption and opens it if needed. A child that is already open is returned as
    // it stands, without a refresh. A missing caption throws with both names in the text, so a
    // failure shows where the path broke.
    TZVScopeItem& Child(TZVScopeItem& parent, const QString& caption)
    {
        auto* node = dynamic_cast<TZVScopeItem*>(parent.FindChild(caption));
        if (!node)
            throw Exception(QStringLiteral("no %1 below %2").arg(caption, parent.Text()));
        if (!node->Expanded())
            Expand(*node);
        return *node;
    }

    // The cast is to a reference, so a node of another type throws std::bad_cast instead of giving
    // a null pointer.
    TZVStatusCheckRootItem& Root()
    {
        TZVScopeItem& registers = Child(m_world.LoggedInServer(), "Registers");
        return dynamic_cast<TZVStatusCheckRootItem&>(Child(registers, "Status check templates"));
    }

    // Child() alone would return an already open node with its old rows. The extra Expand()
    // refreshes it, so each call gives the rows the server has at that moment.
    TZVStatusCheckTemplteItem& Template(const QString& name)
    {
        auto& node = dynamic_cast<TZVStatusCheckTemplteItem&>(Child(Root(), name));
        Expand(node);
        return node;
    }

    // Same approach for the templates of one casebook type: open the path, then refresh the last
    // node so its rows are current.
    TZVJournalStatusCheckRootItem& JournalTemplates(const QString& journalType)
    {
        TZVScopeItem& types = Child(m_world.LoggedInServer(), "Casebook types");
        auto& node = dynamic_cast<TZVJournalStatusCheckRootItem&>(Child(Child(types, journalType), "Status check templates"));
        Expand(node);
        return node;
    }

    // Reads the item's default and remark value from the server. The row is a position in the
    // node's current list and is translated to an item id here, so the same number can mean
    // another item after a move or a removal.
    FacadeDataSet Setting(const TZVStatusCheckTemplteItem& node, int row)
    {
        return CoAdminStatusCheck::CreateRemote("embedded")
            .Call(m_world.LoggedInServer().GetSessionTicket(), statuschecks::GetTemplateItemSetting, node.TemplateID(),
                  dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(row)).ID());
    }

    // Writes to the database behind the nodes' backs, so call it before the node is looked up or
    // refreshed. It goes by name and changes each term that bears it.
    void SetActive(const QString& term, bool active)
    {
        SqlQuery(m_world.Db(), QStringLiteral("UPDATE terms SET active = :active WHERE term_name = :name"))
            .Bind(QStringLiteral("active"), active)
            .Bind(QStringLiteral("name"), term)
            .Exec();
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(StatusCheckNodesTest, TemplatesAreListedByNameWithTheirItemsInOrder)
{
    // An inactive item keeps its place in the template and is marked with brackets.
    SetActive("Wheezing", false);
    EXPECT_EQ(ChildTexts(Root()), (QStringList{"Diabetic foot status", "Heart status", "Lung status"}));
    TZVStatusCheckTemplteItem& lung = Template("Lung status");
    // The first column is the position, counted from zero and padded to three digits, so four
    // items run from 000 to 003.
    EXPECT_EQ(ResultRowTexts(lung, "|"),
              (QStringList{"000|Breath sounds|", "001|[Wheezing]|", "002|Respiratory rate|", "003|Auscultation note|"}));
    ASSERT_EQ(lung.Columns.size(), 3);
    EXPECT_EQ(lung.Columns[0].Caption, "Sort order");
    EXPECT_EQ(lung.Columns[0].Width, 100);
}

TEST_F(StatusCheckNodesTest, TheRowMenuMovesAnItemSoonerOrLaterButNotBeyondTheEnds)
{
    TZVStatusCheckTemplteItem& lung = Template("Lung status");
    // The action works on the row named in the menu's tag, so the tag is set anew before each
    // trigger. The row is looked up at that moment because earlier moves change which item stands
    // where.
    const auto move = [&lung](QAction* action, int row) {
        SetMenuTag(*lung.ResultItemsContextMenu, {&lung, {&lung.ResultItems().At(row)}});
        action->trigger();
    };
    EXPECT_EQ(lung.ActionMoveUp()->text(), "Sort order - Sooner");
    // Respiratory rate goes from position 2 to 1 and pushes Wheezing to 2. The captions still run
    // from 000 to 003, because the numbers belong to the positions and not to the items.
    move(lung.ActionMoveUp(), 2);
    QStringList names;
    for (int row = 0; row < lung.ResultItems().Count(); ++row)
        names << lung.ResultItems().At(row).SubItems().value(0);
    EXPECT_EQ(names, (QStringList{"Breath sounds", "Respiratory rate", "Wheezing", "Auscultation note"}));
    EXPECT_EQ(RowCaptions(lung), (QStringList{"000", "001", "002", "003"}));
    // The first item cannot go sooner nor the last one later; both calls must leave the order
    // alone.
    move(lung.ActionMoveUp(), 0);
    move(lung.ActionMoveDown(), 3);
    EXPECT_EQ(lung.ResultItems().At(0).SubItems().value(0), "Breath sounds");
    EXPECT_EQ(lung.ResultItems().At(3).SubItems().value(0), "Auscultation note");
}

TEST_F(StatusCheckNodesTest, TheItemDialogShowsTheStoredValuesAndWritesNoneForTheBlankEntry)
{
    TZVStatusCheckTemplteItem& lung = Template("Lung status");
    test::OnNextModal<TZVEditStatusCheckItem>([](TZVEditStatusCheckItem& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Statuscheck item");
        EXPECT_EQ(dialog.LabelItemName->text(), "Breath sounds");
        // Four entries are the blank one at index 0 followed by the item's three values.
        ASSERT_EQ(dialog.cmbDefaultValue->count(), 4);
        EXPECT_EQ(dialog.cmbDefaultValue->itemText(0), "");
        EXPECT_EQ(dialog.cmbDefaultValue->currentText(), "Normal");
        EXPECT_EQ(dialog.cmbRemarkValue->currentText(), "Absent");
        // Choosing the blank entry writes null for the default value, while the remark value that
        // was not touched must stay set.
        dialog.cmbDefaultValue->setCurrentIndex(0);
        dialog.Confirm();
    });
    lung.OnResultProperties(lung.ResultItems().At(0));
    FacadeDataSet setting = Setting(lung, 0);
    EXPECT_TRUE(setting->FieldByName("DefaultValue").IsNull());
    EXPECT_FALSE(setting->FieldByName("RemarkValue").IsNull());

    // A stored value that is no value of the item is shown as no choice and written as none.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE status_template_items SET remark_value_id = "
                                          "(SELECT MIN(term_id) FROM terms WHERE term_name = :name)"))
        .Bind(QStringLiteral("name"), QStringLiteral("Irregular"))
        .Exec();
    test::OnNextModal<TZVEditStatusCheckItem>([](TZVEditStatusCheckItem& dialog) {
        // Index -1 means that nothing is chosen, unlike the blank entry at index 0, yet confirming
        // writes null in both cases.
        EXPECT_EQ(dialog.cmbRemarkValue->currentIndex(), -1);
        dialog.Confirm();
    });
    lung.OnResultProperties(lung.ResultItems().At(0));
    EXPECT_TRUE(Setting(lung, 0)->FieldByName("RemarkValue").IsNull());
}

TEST_F(StatusCheckNodesTest, NewItemOffersActiveItemsTheTemplateLacksAndRemovedItemsStayItems)
{
    // Switched off before the dialog opens, to show that an inactive item is left out of the offer
    // even though the template does not contain it.
    SetActive("Murmur", false);
    TZVStatusCheckTemplteItem& lung = Template("Lung status");
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add status check item");
        const QStringList offered = Offered(dialog);
        EXPECT_FALSE(offered.contains("Wheezing")) << "in the template";
        EXPECT_FALSE(offered.contains("Murmur")) << "inactive";
        // Checked first because the selection below calls first() on the search result, which
        // needs at least one match.
        ASSERT_TRUE(offered.contains("Heart rate"));
        dialog.SrcList().findItems("Heart rate", Qt::MatchExactly).first()->setSelected(true);
        dialog.accept();
    });
    lung.ActionNewItem()->trigger();
    // A new item goes to the end: the template had positions 000 to 003, so it gets 004.
    EXPECT_EQ(ResultRowTexts(lung, "|").last(), "004|Heart rate|");

    // The answers are used in the order queued, No for the first deletion and Yes for the second.
    // Row 1 is Wheezing both times because the declined deletion changes nothing.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    lung.OnResultDelete(lung.ResultItems().At(1));
    EXPECT_EQ(lung.ResultItems().Count(), 5) << "answered No";
    lung.OnResultDelete(lung.ResultItems().At(1));
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to remove item Wheezing ?", "Do you want to remove item Wheezing ?"}));
    EXPECT_EQ(lung.ResultItems().Count(), 4);
    // Removal takes the item out of this template but does not delete the item itself, so it is
    // offered again.
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_TRUE(Offered(dialog).contains("Wheezing")) << "still an item";
        dialog.reject();
    });
    lung.ActionNewItem()->trigger();
}

TEST_F(StatusCheckNodesTest, ACasebookTypeIsGivenActiveTemplatesAndLosesThemOnYes)
{
    // Being inactive has two effects below: the template is not offered for a new assignment, but
    // where it is already assigned it stays listed, in brackets.
    SetActive("Heart status", false);
    TZVJournalStatusCheckRootItem& school = JournalTemplates("School health");
    EXPECT_TRUE(RowCaptions(school).isEmpty());
    EXPECT_EQ(school.ActionNew()->text(), "Add");
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add Staus check template");
        EXPECT_EQ(Offered(dialog), (QStringList{"Diabetic foot status", "Lung status"}));
        dialog.SrcList().findItems("Lung status", Qt::MatchExactly).first()->setSelected(true);
        dialog.accept();
    });
    school.ActionNew()->trigger();
    EXPECT_EQ(RowCaptions(school), QStringList{"Lung status"});

    // Existing assignments keep their own order, which is not the alphabetical one used below the
    // template root.
    EXPECT_EQ(RowCaptions(JournalTemplates("Primary care")),
              (QStringList{"Lung status", "[Heart status]", "Diabetic foot status"}));
    m_dialogs.AnswerMessage(mrYes);
    school.OnResultDelete(school.ResultItems().At(0));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove template Lung status ?"});
    EXPECT_TRUE(RowCaptions(school).isEmpty());
}

// A template goes out with its section, each item's keyword with its input definition and
// values, and the item's default and remark value; an inactive value term leaves its place empty.
TEST_F(StatusCheckNodesTest, ATemplateIsExportedWithItsItemsKeywordsAndValues)
{
    // Reduced is the middle value of Breath sounds. Switching it off must leave an empty name
    // between the other two, seen below as "Normal,,Absent", so that the later value keeps its
    // position.
    SetActive("Reduced", false);
    TZVStatusCheckTemplteItem& lung = Template("Lung status");
    QTemporaryDir folder;
    const QString file = folder.filePath("lung.xml");
    m_dialogs.AnswerFiles({file});
    // No rows in the tag: the export concerns the template node itself.
    SetMenuTag(*lung.ContextMenu, {&lung, {}});
    lung.ActionExport()->trigger();
    TZVRegisterImport().Load(file); // valid against the schema
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegStatusCheckTemplate().Count(), 1);
    TXMLStatusSection section = document.Data().RegStatusCheckTemplate().Items(0).StatusSection();
    EXPECT_EQ(section.Term().TermName(), "Lung status");
    QStringList items;
    for (int i = 0; i < section.StatusItem().Count(); ++i) {
        TXMLStatusItem item = section.StatusItem().Items(i);
        QStringList values;
        for (int v = 0; v < item.Keyword().KeywordValue().Count(); ++v)
            values << item.Keyword().KeywordValue().Items(v).TermName();
        // Each item is flattened to term, input type, unit, values, default and remark, joined by
        // bars. "Respiratory rate|N|/min|||" is thus an item with a unit but without values,
        // default or remark.
        items << QStringList{item.Keyword().Term().TermName(),
                             item.Keyword().InputType(),
                             item.Keyword().Unit(),
                             values.join(','),
                             item.DefaultValue().Term().TermName(),
                             item.RemarkValue().Term().TermName()}
                     .join('|');
    }
    EXPECT_EQ(items, (QStringList{"Breath sounds|S||Normal,,Absent|Normal|Absent", "Wheezing|S||No,Yes|No|Yes",
                                  "Respiratory rate|N|/min|||", "Auscultation note|T||||"}));
}

// An import gives the template exactly the file's items in file order with their values, however
// the template was changed meanwhile; a second import adds no term.
TEST_F(StatusCheckNodesTest, AnImportedTemplateGetsExactlyTheFilesItemsAndValues)
{
    const QString ticket = m_world.LoggedInServer().GetSessionTicket();
    // Null and zero both count as no value and give an empty name. Other ids are resolved to the
    // term's name, so the snapshots compare what a value is called and not which id it has.
    const auto nameOf = [&](const Field& value) {
        if (value.IsNull() || value.AsInteger() == 0)
            return QString();
        const FacadeDataSet term =
            CoAdminTerm::CreateRemote("embedded").Call(ticket, AdminTermFacade::GetTerm, value.AsInteger());
        return term->FieldByName("TermName").AsString();
    };
    // Takes a snapshot of the template as one line of text. Going through Template() refreshes the
    // node first, so the text reflects the server after changes made around the node.
    const auto dump = [&] {
        TZVStatusCheckTemplteItem& lung = Template("Lung status");
        QStringList rows;
        for (int row = 0; row < lung.ResultItems().Count(); ++row) {
            const FacadeDataSet setting = Setting(lung, row);
            rows << lung.ResultItems().At(row).SubItems().value(0) + "|" + nameOf(setting->FieldByName("DefaultValue")) + "|" +
                        nameOf(setting->FieldByName("RemarkValue"));
        }
        return rows.join(" ; ").toStdString();
    };
    const std::string exported = dump();
    EXPECT_EQ(exported, "Breath sounds|Normal|Absent ; Wheezing|No|Yes ; Respiratory rate|| ; Auscultation note||");
    TZVStatusCheckTemplteItem& lung = Template("Lung status");
    QTemporaryDir folder;
    const QString file = folder.filePath("lung.xml");
    m_dialogs.AnswerFiles({file});
    SetMenuTag(*lung.ContextMenu, {&lung, {}});
    lung.ActionExport()->trigger();

    const TRemoteFacade remote = CoAdminStatusCheck::CreateRemote("embedded");
    // The id is fetched while Wheezing is still in row 1, since positions shift once items are
    // removed or moved.
    const int wheezing = dynamic_cast<const TZVCatalogueItem&>(lung.ResultItems().At(1)).ID();
    // These changes go through the facade and leave the node's rows behind until the next dump()
    // refreshes them.
    remote.Call(ticket, statuschecks::RemoveTemplateItem, lung.TemplateID(), wheezing);
    remote.Call(ticket, statuschecks::MoveTemplateItem, lung.TemplateID(),
                dynamic_cast<const TZVCatalogueItem&>(lung.ResultItems().At(0)).ID(), 1);
    // Makes sure the template really differs from the file, as otherwise the import would have
    // nothing to restore.
    ASSERT_NE(dump(), exported);
    const auto termCount = [this] {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM terms")).ExecScalar().toInt();
    };
    int terms = 0;
    // The first round has to undo the changes above, and the second imports the same file over an
    // already matching template. The term count is noted at the end of a round and compared in the
    // second, so terms added by the first import are allowed and further ones are not.
    for (int round = 0; round < 2; ++round) {
        // Each round uses up one file name and one message answer, so both are queued again.
        m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
        test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
            // The entry is marked as an overwrite because a template of that name already exists
            // on the server.
            EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"))->item(0)->text(),
                      "Status-check Template: Lung status (Overwrite)");
            dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
        });
        // The import starts from the root of the templates, not from the template itself, so the
        // tag must name the root node.
        SetMenuTag(*Root().ContextMenu, {&Root(), {}});
        Root().ActionImport()->trigger();
        EXPECT_EQ(dump(), exported) << "round " << round;
        if (round == 1) {
            EXPECT_EQ(termCount(), terms) << "the terms of the first import are matched";
        }
        terms = termCount();
    }
}

} // namespace
} // namespace qor
