/*
 * Tests shared dialogs on their own, without the nodes that normally open them. The code system
 * pickers are fed small lists built by Terms(), the address list is loaded from the embedded
 * server, and the register dialog edits a data set row made in the test. No modal loop runs: the
 * tests set widgets, call btnOKClick() where there is an OK step, and read result() or the getters
 * afterwards.
 */
#include "AdminServerWorld.h"
#include "CodeSystemPickers.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "RegisterDialogs.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Terms (TermID, TermName) in the order given.
std::unique_ptr<DataSet> Terms(const QList<std::pair<int, QString>>& terms)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("TermID"), FieldType::Integer});
    rows->AddFieldDef({QStringLiteral("TermName"), FieldType::String, 200});
    for (const auto& [id, name] : terms) {
        rows->Append();
        rows->FieldByName("TermID").SetAsInteger(id);
        rows->FieldByName("TermName").SetAsString(name);
        rows->Post();
    }
    return rows;
}

TEST(CodeSystemPickersTest, TheCurrentIdChoosesItsKindTheUnitKindWhenBothListsHoldIt)
{
    // Each case gives the id to select and the state expected after it. Id 2 stands in both lists,
    // and id 9 in neither.
    const struct {
        int current;
        bool user;
        bool unit;
        int id;
        const char* name;
    } cases[] = {
        {9, false, false, -1, ""}, // in neither list
        {1, true, false, 1, "Local users"},
        {2, false, true, 2, "Shared units"}, // in both lists
        {3, false, true, 3, "County units"},
    };
    // A new dialog for each case keeps a selection from leaking into the next one, and the trace
    // names the id when a check fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        TFormEditCodeSys dialog;
        // The data set is a temporary that is gone at the end of the statement, so nothing the
        // dialog shows later may depend on it.
        dialog.SetUserCodeSystems(*Terms({{1, "Local users"}, {2, "Shared users"}}));
        dialog.SetUnitCodeSystems(*Terms({{2, "Shared units"}, {3, "County units"}}));
        dialog.SelectCodeSystem(c.current);
        EXPECT_EQ(dialog.rbUser->isChecked(), c.user);
        EXPECT_EQ(dialog.rbUnit->isChecked(), c.unit);
        // The box follows its radio button: the kind not chosen is disabled, and for id 9 both
        // are.
        EXPECT_EQ(dialog.cbUser->isEnabled(), c.user);
        EXPECT_EQ(dialog.cbUnit->isEnabled(), c.unit);
        EXPECT_EQ(dialog.GetCodeSystemID(), c.id);
        EXPECT_EQ(dialog.GetCodeSystemName(), c.name);
        // The unit kind wins for id 2, giving "Shared units", yet the user box has moved to the
        // matching entry as well.
        if (c.current == 2) {
            EXPECT_EQ(dialog.cbUser->currentText(), "Shared users") << "selected in both lists";
        }
    }
}

TEST(CodeSystemPickersTest, TheOneListGivesMinusOneWithoutASelectionAndTheFirstOfTwoEqualIds)
{
    TfrmCodeSystem dialog;
    // Two rows share id 5 and the row with id 7 has no name. Selecting 5 must stop at the first
    // match, and 7 must be selectable although its text is empty.
    dialog.SetCodeSystems(*Terms({{5, "First"}, {5, "Second"}, {7, ""}}));
    EXPECT_EQ(dialog.GetCodeSystemID(), -1);
    EXPECT_EQ(dialog.GetCodeSystemName(), "");
    dialog.SelectCodeSystem(5);
    EXPECT_EQ(dialog.GetCodeSystemName(), "First");
    dialog.SelectCodeSystem(8);
    EXPECT_EQ(dialog.GetCodeSystemID(), 5) << "an unknown id leaves the selection";
    dialog.SelectCodeSystem(7);
    EXPECT_EQ(dialog.GetCodeSystemID(), 7);
}

TEST(RegisterDialogsTest, TheAddressListFiltersByAnyPartOfTheNameAndNeedsAFocusedAddress)
{
    test::TAdminServerWorld world;
    // A doubled quote inside an SQL literal stands for one quote, so the stored name is O'Brien
    // Xyzclinic. The rows must exist before Load() reads the list.
    SqlQuery(world.Db(), "INSERT INTO addresses (name, address1, address2) VALUES "
                         "('O''Brien Xyzclinic', 'Main street 1', ''), ('Northbrook xyzlab', 'Lab road', 'Box 4')")
        .Exec();
    TZVAddAddress dialog;
    dialog.Load("embedded", world.LoggedInServer().GetSessionTicket());
    const int all = dialog.cxTreeAddress->topLevelItemCount();
    EXPECT_GT(all, 2);
    const auto shown = [&] {
        QStringList names;
        for (int i = 0; i < dialog.cxTreeAddress->topLevelItemCount(); ++i)
            names << dialog.cxTreeAddress->topLevelItem(i)->text(0);
        return names;
    };
    // Upper-case input finds "Xyzclinic" and "xyzlab" alike, in the middle of the name. The result
    // is sorted by name, since O'Brien was inserted first but comes second.
    dialog.EditFilter->setText("XYZ");
    EXPECT_EQ(shown(), (QStringList{"Northbrook xyzlab", "O'Brien Xyzclinic"}));
    // A quote is ordinary text to the filter and must match the one name that contains it.
    dialog.EditFilter->setText("'");
    EXPECT_EQ(shown(), QStringList{"O'Brien Xyzclinic"});
    dialog.EditFilter->clear();
    EXPECT_EQ(dialog.cxTreeAddress->topLevelItemCount(), all);

    // Shown before measuring, so the column has its laid-out width. The check leaves 8 pixels for
    // padding: a name 100 pixels wide needs a column of more than 108.
    dialog.show();
    const QFontMetrics metrics(dialog.cxTreeAddress->font());
    for (int i = 0; i < all; ++i) {
        const QString name = dialog.cxTreeAddress->topLevelItem(i)->text(0);
        EXPECT_LT(metrics.horizontalAdvance(name), dialog.cxTreeAddress->columnWidth(0) - 8) << name.toStdString() << " is cut";
    }
    // Without a current item OK must do nothing. A QDialog's result is Rejected until it is
    // accepted, so this value shows that accept was not reached.
    dialog.cxTreeAddress->setCurrentItem(nullptr);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.EditFilter->setText("Northbrook");
    dialog.cxTreeAddress->setCurrentItem(dialog.cxTreeAddress->topLevelItem(0));
    EXPECT_EQ(dialog.cxTreeAddress->topLevelItem(0)->text(2), "Box 4");
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.AddressID(),
              SqlQuery(world.Db(), "SELECT address_id FROM addresses WHERE name = 'Northbrook xyzlab'").ExecScalar().toInt());
}

TEST(RegisterDialogsTest, RegisterPropertiesNeedANameAndWriteTheRow)
{
    auto row = std::make_unique<DataSet>();
    row->AddFieldDef({QStringLiteral("Name"), FieldType::String, 50});
    row->AddFieldDef({QStringLiteral("Description"), FieldType::Memo});
    row->AddFieldDef({QStringLiteral("Active"), FieldType::Boolean});
    // The appended row stays open for editing while the dialog is used; Post() completes it after
    // StoreRow() has written the new values.
    row->Append();
    row->FieldByName("Active").SetAsBoolean(true);
    TZVEditRegName dialog;
    dialog.LoadRow(*row);
    EXPECT_TRUE(dialog.DBCheckBoxActive->isChecked());
    dialog.show();
    dialog.btnOKClick();
    EXPECT_TRUE(dialog.isVisible()) << "no name";
    dialog.DBEditName->setText("Chemistry");
    dialog.DBMemoDesc->setPlainText("Blood and urine");
    dialog.DBCheckBoxActive->setChecked(false);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Accepting the dialog and writing the row are separate steps, so the caller has to store
    // after OK.
    dialog.StoreRow(*row);
    row->Post();
    EXPECT_EQ(row->FieldByName("Name").AsString(), "Chemistry");
    EXPECT_EQ(row->FieldByName("Description").AsString(), "Blood and urine");
    EXPECT_FALSE(row->FieldByName("Active").AsBoolean());
}

} // namespace
} // namespace qor
