/*
 * Drives the status check editor through its real controls and compares the result with what the
 * server has stored. A test opens the frame in vsNew or vsEdit, changes cells or clicks buttons,
 * then reads the check back through the facade and looks at the messages posted to other frames.
 * The lung template serves most cases, because its two items differ: "Breath sounds" is a single
 * choice with a remark value and a default, while "Respiratory rate" has neither.
 */
#include "ChildControls.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "PostedMessages.h"
#include "QtPrinters.h"
#include "SqlQuery.h"
#include "StatusCasebookTest.h"
#include "StatusCheckFacade.h"
#include "Status_Edit2.h"
#include "ZVCheckComboBox.h"
#include "ZVGridEditLink.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace StatusCheckFacade;
using Column = TfrmStatusEdit1::Column;

// Cells are changed through their items, which raises the same itemChanged signal as an edit by
// the user, so the remark rule and the modified state take part.
class StatusEditTest : public test::StatusCasebookTest {
protected:
    std::unique_ptr<TfrmStatusEdit1> Open(TViewState viewState, int dataRowId = -1,
                                          const QList<std::pair<QString, QString>>& params = {})
    {
        return OpenFrame<TfrmStatusEdit1>(viewState, dataRowId, params);
    }

    // Returns the column's texts from top to bottom, so one comparison checks row count, order and
    // content. It shares its name with the alias for the enum; Column::colValue still finds the
    // enum, because lookup of a name before :: ignores functions.
    static QStringList Column(TfrmStatusEdit1& frame, int column)
    {
        QStringList texts;
        for (int row = 0; row < frame.Grid()->rowCount(); ++row)
            texts << frame.Grid()->item(row, column)->text();
        return texts;
    }
    static bool Remark(TfrmStatusEdit1& frame, int row)
    {
        return frame.Grid()->item(row, Column::colRemark)->checkState() == Qt::Checked;
    }
    static void SetValue(TfrmStatusEdit1& frame, int row, const QString& value)
    {
        frame.Grid()->item(row, Column::colValue)->setText(value);
    }

    // Reads through the facade instead of the frame's data sets, so a value that never reached the
    // server shows up as a difference.
    StatusCheckRecord Stored(int dataRowId) { return FacadeProxy::Call(Anna(), GetStatusCheck, dataRowId); }
    // Takes the last record of the patient's list as the newest check. The -1 for an empty list
    // lets a test prove that nothing was stored.
    int NewestCheck()
    {
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetPatientStatusChecks, kPatient, m_primary);
        rows->Last();
        return rows->IsEmpty() ? -1 : rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    }

    test::PostedMessages m_posted;
};

// An empty "chosen" stands for the outcome without a template: the list is open, while the comment
// field and the default button stay disabled. The two unknown parameters must end like the case
// without any.
TEST_P(StatusEditTest, ACommandsTemplateIsChosenOrTheListDropsDown)
{
    const struct {
        const char* what;
        QList<std::pair<QString, QString>> params;
        QString chosen;
    } cases[] = {
        {"by name", {{kStatusTermNameParam, "Heart status"}}, "Heart status"},
        {"by id", {{kStatusTemplateParam, QString::number(m_lung)}}, "Lung status"},
        {"a name the casebook does not offer", {{kStatusTermNameParam, "Eye status"}}, ""},
        {"an id the casebook does not offer", {{kStatusTemplateParam, "9999"}}, ""},
        {"no parameter", {}, ""},
    };
    for (const auto& [what, params, chosen] : cases) {
        auto edit = Open(TViewState::vsNew, -1, params);
        // The list is opened by a queued call, so the event loop has to run before its visibility
        // can be checked.
        QCoreApplication::processEvents();
        auto* list = test::Control<QComboBox>(*edit, "cmbTemplateList");
        EXPECT_EQ(list->currentText(), chosen) << what;
        EXPECT_EQ(list->view()->isVisible(), chosen.isEmpty()) << what;
        EXPECT_EQ(test::Control<QPlainTextEdit>(*edit, "memComment")->isEnabled(), !chosen.isEmpty()) << what;
        EXPECT_EQ(test::Control<QToolButton>(*edit, "btnDefault")->isEnabled(), !chosen.isEmpty()) << what;
        list->hidePopup();
    }
}

TEST_P(StatusEditTest, ANewCheckIsSavedWithTheTemplatesItemsAndPostsItsArrival)
{
    auto edit = Open(TViewState::vsNew, -1, {{kStatusTemplateParam, QString::number(m_lung)}});
    EXPECT_EQ(Column(*edit, Column::colName), (QStringList{"Breath sounds", "Respiratory rate"}));
    // Loading the template has put in rows, yet the frame must still count as unmodified.
    EXPECT_FALSE(test::Control<QToolButton>(*edit, "btnSave")->isEnabled());
    SetValue(*edit, 0, QStringLiteral("Absent"));
    EXPECT_TRUE(Remark(*edit, 0)) << "the remark value checks the remark";
    SetValue(*edit, 1, QStringLiteral("16"));
    // Set directly on the item, this bypasses the comment editor and would not mark the frame
    // modified; the values entered above have done so already.
    edit->Grid()->item(1, Column::colComment)->setText(QStringLiteral("at rest"));
    test::Control<QPlainTextEdit>(*edit, "memComment")->setPlainText(QStringLiteral("cough"));
    EXPECT_TRUE(test::Control<QToolButton>(*edit, "btnSave")->isEnabled());

    test::Control<QToolButton>(*edit, "btnSave")->click();

    // The message for a new check carries 0 where those for edited and signed checks carry the row
    // ID.
    EXPECT_EQ(m_posted.Drain(), QStringList{QStringLiteral("1042:0")});
    const int check = NewestCheck();
    auto [row, items] = Stored(check);
    EXPECT_EQ(row->FieldByName(Fields::kSectionID).AsInteger(), m_lung);
    EXPECT_EQ(row->FieldByName(Fields::kSectionName).AsString(), QStringLiteral("Lung status"));
    EXPECT_EQ(row->FieldByName(Fields::kComment).AsString(), QStringLiteral("cough"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_TRUE(row->FieldByName(QStringLiteral("SignedBy")).IsNull());
    QStringList stored;
    // Folds an item into one line. The leading 1 says that the stored item ID equals the term ID
    // looked up by name, and a trailing star stands for the remark, so a marked item without a
    // comment reads "1 Breath sounds=Absent () *".
    for (items->First(); !items->Eof(); items->Next())
        stored << QStringLiteral("%1 %2=%3 (%4)%5")
                      .arg(items->FieldByName(ItemFields::kItemID).AsInteger() ==
                           test::StatusTermId(Db(), items->FieldByName(ItemFields::kItemName).AsString()))
                      .arg(items->FieldByName(ItemFields::kItemName).AsString(),
                           items->FieldByName(ItemFields::kItemValue).AsString(),
                           items->FieldByName(ItemFields::kComment).AsString(),
                           items->FieldByName(ItemFields::kRemark).AsBoolean() ? QStringLiteral(" *") : QString());
    EXPECT_EQ(stored, (QStringList{"1 Breath sounds=Absent () *", "1 Respiratory rate=16 (at rest)"}));
}

// Sets the two ways of filling a value side by side: an entered value sets or clears the mark,
// while a default value can set it but does not clear it.
TEST_P(StatusEditTest, TheRemarkFollowsTheValueAndDefaultValuesFillSingleChoiceItems)
{
    auto edit = Open(TViewState::vsNew, -1, {{kStatusTemplateParam, QString::number(m_lung)}});
    SetValue(*edit, 0, QStringLiteral("Absent"));
    ASSERT_TRUE(Remark(*edit, 0));
    SetValue(*edit, 0, QStringLiteral("Normal"));
    EXPECT_FALSE(Remark(*edit, 0)) << "another value clears it";
    // The mark is set before the value, so the value change has a chance to clear it. It must not,
    // as the rule returns early for an item without a remark value.
    edit->Grid()->item(1, Column::colRemark)->setCheckState(Qt::Checked);
    SetValue(*edit, 1, QStringLiteral("30"));
    EXPECT_TRUE(Remark(*edit, 1)) << "an item without a remark value keeps the user's mark";

    // Emptying the value clears the mark by the rule, so the mark is set again afterwards.
    // ClearModified then makes sure that the final check sees the effect of the button alone.
    SetValue(*edit, 0, QString());
    edit->Grid()->item(0, Column::colRemark)->setCheckState(Qt::Checked);
    edit->ClearModified();
    test::Control<QToolButton>(*edit, "btnDefault")->click();
    EXPECT_EQ(Column(*edit, Column::colValue), (QStringList{"Normal", "30"})) << "only the single-choice item has one";
    EXPECT_TRUE(Remark(*edit, 0)) << "a default that is no remark value leaves the user's mark";
    EXPECT_TRUE(edit->IsModified());
}

// The single value cell is still empty after the click, so the modified state comes from the
// button's handler and not from a changed cell.
TEST_P(StatusEditTest, DefaultValuesOfATemplateWithoutAnyStillMarkTheFrameModified)
{
    auto edit = Open(TViewState::vsNew, -1, {{kStatusTermNameParam, "Heart status"}});
    ASSERT_FALSE(edit->IsModified());
    test::Control<QToolButton>(*edit, "btnDefault")->click();
    EXPECT_EQ(Column(*edit, Column::colValue), QStringList{QString()});
    EXPECT_TRUE(edit->IsModified());
}

// Opens the editor the way the grid does and finds out its type by a cast, which gives null for
// any other kind of editor.
TEST_P(StatusEditTest, TheValueCellIsEditedByTheLinkOfItsTermsInputKind)
{
    auto edit = Open(TViewState::vsNew, -1, {{kStatusTemplateParam, QString::number(m_lung)}});
    edit->show();
    edit->Grid()->setFocus();
    edit->Grid()->edit(edit->Grid()->model()->index(0, Column::colValue));
    auto* list = qobject_cast<TZVComboBox*>(static_cast<TZVEditLinkDelegate*>(edit->Grid()->itemDelegate())->OpenEditor());
    ASSERT_NE(list, nullptr) << "a single-choice term";
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), QStringLiteral("Absent"));
    list->setCurrentIndex(1);
    // Closing the editor carries the choice into the cell. The change then runs through
    // itemChanged, hence the remark and the modified state below.
    static_cast<TZVEditLinkDelegate*>(edit->Grid()->itemDelegate())->CloseOpenEditor();
    EXPECT_EQ(edit->Grid()->item(0, Column::colValue)->text(), QStringLiteral("Absent"));
    EXPECT_TRUE(Remark(*edit, 0));
    EXPECT_TRUE(edit->IsModified());
}

// The row ID stays the same over an edit while the version goes from 1 to 2, so the check can be
// read back under the ID it was opened with.
TEST_P(StatusEditTest, AnEditKeepsTheTemplateAndStoresANewUnsignedVersion)
{
    const int check = AddLungCheck({{"Breath sounds", "Absent", "", true}, {"Respiratory rate", "18"}}, QStringLiteral("cough"),
                                   true);
    auto edit = Open(TViewState::vsEdit, check);
    auto* list = test::Control<QComboBox>(*edit, "cmbTemplateList");
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->currentText(), QStringLiteral("Lung status"));
    EXPECT_EQ(Column(*edit, Column::colValue), (QStringList{"Absent", "18"}));
    EXPECT_TRUE(Remark(*edit, 0));
    EXPECT_EQ(test::Control<QPlainTextEdit>(*edit, "memComment")->toPlainText(), QStringLiteral("cough"));
    // Filling the grid and the comment from the stored check must not look like a change by the
    // user.
    EXPECT_FALSE(edit->IsModified());

    SetValue(*edit, 1, QStringLiteral("20"));
    test::Control<QToolButton>(*edit, "btnSave")->click();

    EXPECT_EQ(m_posted.Drain(), QStringList{QStringLiteral("1038:%1").arg(check)});
    auto [row, items] = Stored(check);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_TRUE(row->FieldByName(QStringLiteral("SignedBy")).IsNull()) << "a saved edit is unsigned";
    // The changed value belongs to the second row, which is the last stored item.
    items->Last();
    EXPECT_EQ(items->FieldByName(ItemFields::kItemValue).AsString(), QStringLiteral("20"));
}

// Covers both routes of the sign button. Without changes the stored version stays 1 and gets the
// signature; after a change a version 2 is stored and signed in the same step.
TEST_P(StatusEditTest, SigningSignsTheLoadedVersionOrTheNewOneAsTheSessionsUser)
{
    // This check has one item although the template has two. Grid row 0 still meets the first
    // template item, so the remark rule works on it.
    const int unchanged = AddLungCheck({{"Breath sounds", "Normal"}});
    auto edit = Open(TViewState::vsEdit, unchanged);
    test::Control<QToolButton>(*edit, "btnSign")->click();
    EXPECT_EQ(m_posted.Drain(), QStringList{QStringLiteral("1041:%1").arg(unchanged)});
    auto [signedRow, signedItems] = Stored(unchanged);
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);

    const int changed = AddLungCheck({{"Breath sounds", "Normal"}});
    auto second = Open(TViewState::vsEdit, changed);
    SetValue(*second, 0, QStringLiteral("Absent"));
    test::Control<QToolButton>(*second, "btnSign")->click();
    auto [row, items] = Stored(changed);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    items->First();
    // The test does not set this mark itself: it follows from entering the remark value.
    EXPECT_TRUE(items->FieldByName(ItemFields::kRemark).AsBoolean());
}

// The template disappears between opening and saving, so the refusal comes from the server and not
// from a check in the frame.
TEST_P(StatusEditTest, ASaveTheServerRefusesIsReportedAndTheFrameKeepsItsValues)
{
    auto edit = Open(TViewState::vsNew, -1, {{kStatusTemplateParam, QString::number(m_lung)}});
    SetValue(*edit, 0, QStringLiteral("Absent"));
    SqlQuery(Db(), QStringLiteral("DELETE FROM status_templates WHERE template_term_id = :id"))
        .Bind(QStringLiteral("id"), m_lung)
        .Exec();
    // The answer has to be in place before the click, because the message comes up while the click
    // is being handled.
    m_dialogs.AnswerMessage(mrOk);

    test::Control<QToolButton>(*edit, "btnSave")->click();

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("The casebook type offers no such template"));
    // Nothing stored, nothing posted and a frame still modified together show that the exception
    // left Save before its last steps.
    EXPECT_EQ(NewestCheck(), -1);
    EXPECT_TRUE(m_posted.Drain().isEmpty());
    EXPECT_TRUE(edit->IsModified());
    EXPECT_EQ(Column(*edit, Column::colValue), (QStringList{"Absent", ""}));
}

// Runs the whole suite once for each database backend that AllBackends lists.
INSTANTIATE_TEST_SUITE_P(Backends, StatusEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
