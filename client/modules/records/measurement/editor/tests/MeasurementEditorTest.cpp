/*
 * Drives the measurement editor frame on every test backend: a test opens the frame for a new or a
 * stored measurement, works its grid, catalogue and tool buttons, and then checks the widgets, the
 * rows read back through the facade or the messages posted. The templates and item terms are
 * stored before a frame is opened, and the expected counts, orders and names rest on them. Tests
 * that depend on a setting write it before opening the frame. New measurements are found again by
 * the highest row id, edited ones by the id they were stored with.
 */
#include "AddInfoItems.h"
#include "ChildControls.h"
#include "PostedMessages.h"
#include "DataSetField.h"
#include "EditLinks.h"
#include "FacadeProxy.h"
#include "MeasurementCasebookTest.h"
#include "MeasurementCatalog.h"
#include "MeasurementFacade.h"
#include "MeasurementItemGrid.h"
#include "ImageModules.h"
#include "MeasurementSettings.h"
#include "Measurement_NewEdit.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "ZVMaskEdit.h"

#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;
using test::ColumnTexts;
using test::TestItem;

// Adds two templates, three item terms and a fixed working date to the casebook, so that each test
// starts from the same catalogue.
class MeasurementEditorTest : public test::MeasurementCasebookTest {
protected:
    void SetUp() override
    {
        // The base goes first: the terms whose ids are used below and the database they are stored
        // in come from it.
        MeasurementCasebookTest::SetUp();
        // A skip in the base's SetUp only returns from that function, so without this check the
        // lines below would still run on a backend that is not there.
        if (IsSkipped())
            return;
        // The order of the ids is the order in which the template fills the grid: Pulse, then Body
        // position.
        test::AddTestTemplate(Db(), QStringLiteral("Vital"), {m_pulse.id, m_position.id});
        test::AddTestTemplate(Db(), QStringLiteral("Allergies"), {m_allergy.id});
        // These three make up the catalogue's item list, which shows them in its own order:
        // Allergy is its first entry although Pulse is passed first.
        test::AddTestItemTerms(Db(), {m_pulse.id, m_allergy.id, m_position.id});
        // A fixed date lets the tests name the date that a new item row gets.
        m_party.SetDataDate(QDateTime(QDate(2024, 4, 2), QTime(8, 0)));
    }

    TZVMeasurementSettings Settings() { return TZVMeasurementSettings(MeasurementSettingsRoot(*m_session.Settings())); }

    // The default of -1 stands for no stored row and goes with vsNew; vsEdit needs the id of a
    // stored measurement.
    std::unique_ptr<TfrmMeasurementNewEdit> Open(TViewState viewState, int dataRowId = -1)
    {
        return OpenFrame<TfrmMeasurementNewEdit>(viewState, dataRowId);
    }

    // Reads as Anna and gives three data sets, which the tests unpack in this order: measurement,
    // items, choice values.
    MeasurementSet Stored(int dataRowId) { return FacadeProxy::Call(Anna(), GetMeasurement, dataRowId); }
    int NewestId()
    {
        // MAX over an empty table is null, which toInt turns into 0, so 0 means that nothing has
        // been stored.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM measurement_rows")).ExecScalar().toInt();
    }

    // Gives the item at the position its value as the links would.
    static void SetValue(TfrmMeasurementNewEdit& frame, int position, const QString& text)
    {
        // The position counts from 0, whereas AddItemRow answers row numbers from 1.
        frame.Grid()->ItemAt(position)->value.SetFirstValue(text);
    }

    test::PostedMessages m_messages;
};

// Three rows are added and the middle one gets no value, so the stored numbers show whether a
// dropped row closes the gap.
TEST_P(MeasurementEditorTest, ANewMeasurementWithoutEmptyItemsKeepsTheGridsRowNumbers)
{
    Settings().SetRemoveEmpty(true);
    auto frame = Open(TViewState::vsNew);
    EXPECT_TRUE(frame->IsCatalogOpen());
    EXPECT_TRUE(frame->Grid()->IsInitial());
    EXPECT_EQ(frame->AddItemRow(m_pulse.id), 1) << "the initial row is filled";
    EXPECT_EQ(frame->Grid()->rowCount(), 1);
    frame->AddItemRow(m_allergy.id);
    frame->AddItemRow(m_position.id);
    SetValue(*frame, 0, QStringLiteral("72"));
    // A choice needs the id of the term's value beside its text. Allergy, at position 1, is left
    // without a value on purpose.
    frame->Grid()->ItemAt(2)->value.values = {{QStringLiteral("Lying"), m_position.values["Lying"]}};
    EXPECT_EQ(frame->Grid()->ItemAt(0)->date, QDate(2024, 4, 2)) << "the working date";
    EXPECT_EQ(frame->Grid()->ItemAt(0)->unit, QStringLiteral("/min")) << "the term's unit";
    test::Control<QLineEdit>(*frame, "EditHeader")->setText(QStringLiteral("Check"));

    ASSERT_TRUE(frame->Save());
    // The frame is not asked for the new id; the highest id in the table is the row just saved.
    auto [measurement, items, values] = Stored(NewestId());
    EXPECT_EQ(measurement->FieldByName(kName).AsString(), QStringLiteral("Check"));
    EXPECT_TRUE(measurement->FieldByName(kComment).IsNull()) << "an empty comment is null";
    EXPECT_EQ(measurement->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_TRUE(measurement->FieldByName(QStringLiteral("SignedBy")).IsNull());
    // Row 2 is left out as empty, and the others keep 1 and 3 instead of being renumbered to 1 and
    // 2.
    EXPECT_EQ(ColumnTexts(*items, kItemID), QStringList({"1", "3"}));
    // The number is stored with the item itself, while the item with a choice has an empty
    // TermValue and keeps its text in the values set.
    EXPECT_EQ(ColumnTexts(*items, kTermValue), QStringList({"72", ""}));
    EXPECT_EQ(ColumnTexts(*values, kTermName), QStringList({"Lying"}));
    // The part after the colon is 0 for a new measurement; an edited one is posted with its row
    // id.
    EXPECT_TRUE(m_messages.Drain().contains(QStringLiteral("1042:0")));
    EXPECT_FALSE(frame->IsModified());
}

TEST_P(MeasurementEditorTest, WithoutANameNothingIsSavedAndDeletingTheLastItemLeavesTheEmptyRow)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddItemRow(m_pulse.id);
    test::ScriptedDialogs dialogs;
    // The answer is queued before Save, because the message comes up inside that call.
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(frame->Save());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Measurement name missing."));
    // The table is still empty, so the refused save wrote no row at all.
    EXPECT_EQ(NewestId(), 0);

    // Deleting works on the row of the current cell, so one has to be set before the button can be
    // enabled.
    frame->Grid()->setCurrentCell(0, kColName);
    auto* remove = test::Control<QToolButton>(*frame, "tbDelete");
    EXPECT_TRUE(remove->isEnabled());
    remove->click();
    // The grid never runs out of rows: the empty one comes back, and there is nothing in it to
    // delete.
    EXPECT_TRUE(frame->Grid()->IsInitial());
    EXPECT_FALSE(remove->isEnabled());
}

TEST_P(MeasurementEditorTest, AnEditedMeasurementIsSavedInTheGridsNewOrderWithTheTermsCurrentNames)
{
    // The stored name differs from the term's on purpose: the frame must show the name as stored,
    // and a save must replace it with the term's current one. One item has midnight as its time,
    // the other 18:30, to tell a missing time from a real one.
    const int id = AddMeasurement(
        QStringLiteral("Evening"),
        {{m_pulse.id, QStringLiteral("Pulse (old name)"), QStringLiteral("70"), {}, QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
         {m_position.id,
          QStringLiteral("Body position"),
          {},
          {m_position.Choice("Sitting")},
          QDateTime(QDate(2024, 3, 1), QTime(18, 30))}});
    auto frame = Open(TViewState::vsEdit, id);
    EXPECT_FALSE(frame->IsCatalogOpen());
    ASSERT_EQ(frame->Grid()->Items().size(), 2);
    EXPECT_EQ(frame->Grid()->CellText(0, kColName), QStringLiteral("Pulse (old name)"));
    EXPECT_EQ(frame->Grid()->CellText(0, kColValue), QStringLiteral("70"));
    EXPECT_TRUE(frame->Grid()->CellText(0, kColTime).isEmpty()) << "00:00 is no time";
    EXPECT_EQ(frame->Grid()->CellText(1, kColValue), QStringLiteral("Sitting"));
    EXPECT_FALSE(frame->IsModified());

    // Moves the second row to the top. Only the header's visual order changes, and that alone has
    // to count as a modification and decide the order saved.
    frame->Grid()->verticalHeader()->moveSection(1, 0);
    EXPECT_TRUE(frame->IsModified());
    ASSERT_TRUE(frame->Save());
    auto [measurement, items, values] = Stored(id);
    EXPECT_EQ(measurement->FieldByName(kVersion).AsInteger(), 2);
    // The moved row comes first, and the old pulse name has given way to the term's own.
    EXPECT_EQ(ColumnTexts(*items, kTermName), QStringList({"Body position", "Pulse"}));
    EXPECT_EQ(ColumnTexts(*items, kSortOrder), QStringList({"1", "2"}));
    // Only Body position has a choice value, and it now refers to item 1, the item's new number,
    // not the 2 it was stored with.
    EXPECT_EQ(ColumnTexts(*values, kItemID), QStringList({"1"}));
    // Pulse is now the last item; its midnight timestamp must come through the save unchanged
    // although the grid shows it as an empty time.
    items->Last();
    EXPECT_EQ(items->FieldByName(kItemDate).AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(m_messages.Drain().contains(QStringLiteral("1038:%1").arg(id)));
}

TEST_P(MeasurementEditorTest, SigningSignsTheLoadedVersionOrSavesWithTheSigner)
{
    const int unchanged = AddMeasurement(QStringLiteral("Unchanged"),
                                         {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("70")}});
    // Nothing is changed in this frame, so signing must not create a version: the number stays 1
    // and that version gets the signed date.
    auto frame = Open(TViewState::vsEdit, unchanged);
    test::Control<QToolButton>(*frame, "btnSign")->click();
    EXPECT_EQ(std::get<0>(Stored(unchanged))->FieldByName(kVersion).AsInteger(), 1);
    EXPECT_FALSE(std::get<0>(Stored(unchanged))->FieldByName(QStringLiteral("SignedDate")).IsNull());
    EXPECT_TRUE(m_messages.Drain().contains(QStringLiteral("1041:%1").arg(unchanged)));

    const int changed = AddMeasurement(QStringLiteral("Changed"), {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("70")}});
    auto second = Open(TViewState::vsEdit, changed);
    // The changed comment makes the measurement modified, so the same button now takes the other
    // path: it saves version 2 and signs it in one step.
    test::Control<QPlainTextEdit>(*second, "BlobEditHeader")->setPlainText(QStringLiteral("after coffee"));
    test::Control<QToolButton>(*second, "btnSign")->click();
    const auto [measurement, items, values] = Stored(changed);
    EXPECT_EQ(measurement->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(measurement->FieldByName(kComment).AsString(), QStringLiteral("after coffee"));
    EXPECT_EQ(measurement->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_FALSE(measurement->FieldByName(QStringLiteral("SignedDate")).IsNull());
}

// The request to sign must end with the attempt it belongs to; if it stayed set, the later plain
// save would sign the measurement without being asked.
TEST_P(MeasurementEditorTest, ASigningWhoseSaveFailedLeavesTheNextSaveUnsigned)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddItemRow(m_pulse.id);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // The missing name stops the save after signing has been requested.
    test::Control<QToolButton>(*frame, "btnSign")->click();
    EXPECT_EQ(NewestId(), 0) << "no name, no save";
    test::Control<QLineEdit>(*frame, "EditHeader")->setText(QStringLiteral("Later"));
    // The name is there now, so this save goes through, and it must carry no signer.
    test::Control<QToolButton>(*frame, "btnSave")->click();
    const auto [measurement, items, values] = Stored(NewestId());
    EXPECT_EQ(measurement->FieldByName(kName).AsString(), QStringLiteral("Later"));
    EXPECT_TRUE(measurement->FieldByName(QStringLiteral("SignedBy")).IsNull());
}

TEST_P(MeasurementEditorTest, TheCatalogueAddsTemplatesWithTheirTermsAndNamesAnUnnamedMeasurement)
{
    auto frame = Open(TViewState::vsNew);
    TMeasurementCatalog& catalog = *frame->Catalog();
    QTreeWidget& templates = *catalog.Templates();
    // The templates were stored as Vital, Allergies but are listed by name, so index 0 is
    // Allergies and index 1 is Vital from here on.
    ASSERT_EQ(templates.topLevelItemCount(), 2);
    EXPECT_EQ(templates.topLevelItem(0)->text(0), QStringLiteral("Allergies")) << "by name";
    EXPECT_EQ(templates.topLevelItem(1)->childCount(), 0) << "terms wait for the first expansion";
    EXPECT_EQ(catalog.Pages()->currentIndex(), TMeasurementCatalog::TemplatesPage);

    templates.setCurrentItem(templates.topLevelItem(1));
    // The template has never been expanded, so adding it also has to fetch its terms. They go into
    // the grid in the template's order, and the empty name field takes the template's name.
    catalog.AddSelection();
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "EditHeader")->text(), QStringLiteral("Vital"));
    ASSERT_EQ(frame->Grid()->Items().size(), 2);
    EXPECT_EQ(frame->Grid()->CellText(0, kColName), QStringLiteral("Pulse"));
    EXPECT_EQ(frame->Grid()->CellText(1, kColName), QStringLiteral("Body position"));

    // The child exists only because adding the template fetched its terms; before that the entry
    // had none.
    templates.setCurrentItem(templates.topLevelItem(1)->child(0));
    catalog.AddSelection();
    EXPECT_EQ(frame->Grid()->Items().size(), 3) << "a term in the grid already is added again";

    // An empty name field is what lets the next addition name the measurement again, this time
    // after a single term.
    test::Control<QLineEdit>(*frame, "EditHeader")->clear();
    catalog.Pages()->setCurrentIndex(TMeasurementCatalog::ItemListPage);
    QTreeWidget& list = *catalog.ItemList();
    ASSERT_EQ(list.topLevelItemCount(), 3);
    list.setCurrentItem(list.topLevelItem(0));
    catalog.ShowDescription();
    EXPECT_EQ(catalog.Description()->text(), QStringLiteral("Allergy description"));
    catalog.AddSelection();
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "EditHeader")->text(), QStringLiteral("Allergy"));
    // Position 3 is the fourth row: two from the template, one added again, then this one.
    EXPECT_EQ(frame->Grid()->CellText(3, kColName), QStringLiteral("Allergy"));
}

TEST_P(MeasurementEditorTest, TheSettingsChooseTheFirstPageAndWhetherTemplatesOpenExpanded)
{
    // The third case is a number that belongs to neither page and must fall back to the templates
    // page.
    const struct {
        int catalogStarts;
        bool expanded;
        int page;
    } cases[] = {{0, false, TMeasurementCatalog::TemplatesPage},
                 {1, true, TMeasurementCatalog::ItemListPage},
                 {7, false, TMeasurementCatalog::TemplatesPage}};
    for (const auto& c : cases) {
        Settings().SetCatalogStarts(c.catalogStarts);
        Settings().SetTemplatesExp(c.expanded);
        auto frame = Open(TViewState::vsNew);
        TMeasurementCatalog& catalog = *frame->Catalog();
        EXPECT_EQ(catalog.Pages()->currentIndex(), c.page) << c.catalogStarts;
        EXPECT_EQ(catalog.AllExpanded(), c.expanded);
        // Index 1 is Vital with its two terms; without the setting they are not fetched at
        // opening, so the count is 0.
        EXPECT_EQ(catalog.Templates()->topLevelItem(1)->childCount(), c.expanded ? 2 : 0)
            << "expanding fetches every template's terms";
    }
}

TEST_P(MeasurementEditorTest, ATemplateAndItsOwnTermsAreNeverSelectedTogether)
{
    auto frame = Open(TViewState::vsNew);
    QTreeWidget& templates = *frame->Catalog()->Templates();
    QTreeWidgetItem* vital = templates.topLevelItem(1);
    // Expanding fetches the terms; without it child(0) below would be null.
    vital->setExpanded(true);
    // The Select flag adds to the selection without clearing it, so an entry that loses its
    // selection here lost it through the catalogue's own rule and not through Qt's usual
    // replacement.
    templates.setCurrentItem(vital, 0, QItemSelectionModel::Select);
    templates.setCurrentItem(vital->child(0), 0, QItemSelectionModel::Select);
    EXPECT_FALSE(vital->isSelected());
    EXPECT_TRUE(vital->child(0)->isSelected());
    // The rule holds in the other direction too: selecting the template drops its selected term.
    templates.setCurrentItem(vital, 0, QItemSelectionModel::Select);
    EXPECT_TRUE(vital->isSelected());
    EXPECT_FALSE(vital->child(0)->isSelected());
}

TEST_P(MeasurementEditorTest, ThePaperKeepsItsMinimumSizeInASmallFrame)
{
    auto frame = Open(TViewState::vsNew);
    // Smaller than the paper's 700 by 400 in both directions, so a paper that merely followed the
    // frame would fail both checks.
    frame->resize(500, 300);
    frame->show();
    // Layouts are applied when events are handled, so the sizes are read only after this.
    QCoreApplication::processEvents();
    const auto* paper = frame->findChild<QWidget*>(QStringLiteral("pnlBack"));
    ASSERT_NE(paper, nullptr);
    EXPECT_GE(paper->width(), 700);
    EXPECT_GE(paper->height(), 400);
}

TEST_P(MeasurementEditorTest, ExpandAllShowsWhatItDoesNextAndAnswersItsAccelerator)
{
    // QIcon has no comparison by content, so the icons are compared as rendered images of one
    // size.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage expand = picture(ImageModule2().Common_Images16().GetIcon(65));
    const QImage collapse = picture(ImageModule2().Common_Images16().GetIcon(64));
    // If both pictures were equal, for instance both empty, the comparisons below would prove
    // nothing.
    ASSERT_NE(expand, collapse);
    auto frame = Open(TViewState::vsNew);
    TMeasurementCatalog& catalog = *frame->Catalog();
    EXPECT_EQ(picture(catalog.ExpandButton()->icon()), expand);
    catalog.ExpandButton()->click();
    EXPECT_TRUE(catalog.AllExpanded());
    EXPECT_EQ(picture(catalog.ExpandButton()->icon()), collapse);
    auto* accelerator = catalog.findChild<QPushButton*>(QStringLiteral("btnExpSC"));
    ASSERT_NE(accelerator, nullptr);
    EXPECT_EQ(accelerator->text(), QStringLiteral("&e"));
    // The accelerator button toggles the same state as the visible one: everything was expanded,
    // so it collapses.
    accelerator->click();
    EXPECT_FALSE(catalog.AllExpanded());
    EXPECT_EQ(picture(catalog.ExpandButton()->icon()), expand);
    catalog.Pages()->setCurrentIndex(TMeasurementCatalog::ItemListPage);
    // isHidden tells whether the button itself was hidden; isVisible would also be false under a
    // parent that is not shown.
    EXPECT_TRUE(accelerator->isHidden()) << "templates page only";
}

TEST_P(MeasurementEditorTest, WhileSeveralEntriesAreSelectedAClickInvertsAnEntrysSelection)
{
    auto frame = Open(TViewState::vsNew);
    for (QTreeWidget* tree : {frame->Catalog()->Templates(), frame->Catalog()->ItemList()}) {
        SCOPED_TRACE(tree->objectName().toStdString());
        ASSERT_GE(tree->topLevelItemCount(), 2);
        // The selection mode follows the number of selected entries: one keeps ExtendedSelection,
        // a second switches to MultiSelection, and clearing switches back.
        tree->topLevelItem(0)->setSelected(true);
        EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
        tree->topLevelItem(1)->setSelected(true);
        EXPECT_EQ(tree->selectionMode(), QAbstractItemView::MultiSelection);
        tree->clearSelection();
        EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
}

// The lab order editor has edit links of the same names; linked into one program with them, the
// Value cell still opens the measurement's own editor, and the lab order's links stay its own.
TEST_P(MeasurementEditorTest, AClickInTheValueCellOpensTheMeasurementsOwnEditorBesideTheLabOrdersLinks)
{
    auto frame = Open(TViewState::vsNew);
    frame->resize(900, 600);
    // The clicks below need a frame that is shown and laid out, and the edit can be visible only
    // inside one.
    frame->show();
    QTreeWidget& templates = *frame->Catalog()->Templates();
    templates.setCurrentItem(templates.topLevelItem(1));
    test::Control<QPushButton>(*frame, "btnAddItem")->click();
    TMeasurementItemGrid& grid = *frame->Grid();
    ASSERT_EQ(grid.CellText(0, kColName), QStringLiteral("Pulse"));

    // The header translates the top row on screen into the model's row, which differs once rows
    // have been moved.
    const QModelIndex value = grid.model()->index(grid.verticalHeader()->logicalIndex(0), kColValue);
    // The viewport receives a table's mouse events, and visualRect is given in its coordinates.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(value).center());
    TZVMaskEdit* edit = grid.Links().mask.Edit();
    ASSERT_NE(edit, nullptr) << "the number's masked edit";
    EXPECT_EQ(grid.indexWidget(value), edit) << "the cell's open editor";
    EXPECT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("72"));
    // Closing the editor brings the typed text into the row object, which is read next.
    grid.CloseEditor();
    EXPECT_EQ(grid.ItemAt(0)->value.FirstValue(), QStringLiteral("72"));

    TZVAddInfoType number;
    number.infoType = QStringLiteral("V");
    const laborders::TZVAddInfoEditLink* labLink = laborders::EditLinkFor(number);
    ASSERT_NE(labLink, nullptr);
    // The editor is created without a parent, so the pointer has to own it.
    const std::unique_ptr<QWidget> labEditor(labLink->CreateEditor(nullptr, number));
    const auto* labEdit = qobject_cast<QLineEdit*>(labEditor.get());
    ASSERT_NE(labEdit, nullptr);
    // A failed cast to the mask edit shows that the lab order's link made its own kind of editor.
    EXPECT_EQ(qobject_cast<const TZVMaskEdit*>(labEdit), nullptr) << "the lab order's plain edit";
    EXPECT_NE(labEdit->validator(), nullptr) << "numbers only";
}

// Each test above runs once for every backend in the list, with the backend's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, MeasurementEditorTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
