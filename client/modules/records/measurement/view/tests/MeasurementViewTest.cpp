/*
 * Drives the measurement view and the item picker through their controls, once for each test
 * backend. The fixture registers the view, AddCheckUp and Rename create the rows and versions, and
 * View opens and initializes the frame. The results are then read from the preview text, the
 * button states, the facade, and the inherited records m_executed, m_printed and m_messages. Tests
 * that switch versions emit the menu's aboutToShow before they use its actions.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FormPickItem.h"
#include "MeasurementFacade.h"
#include "MeasurementFramesTest.h"
#include "SqlQuery.h"
#include "Measurement_View.h"
#include "frmNotatInfo.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;
using test::Control;

class MeasurementViewTest : public test::MeasurementFramesTest {
protected:
    void SetUp() override
    {
        MeasurementFramesTest::SetUp();
        RegisterMeasurementView();
    }

    // Pulse, a single choice and a multiple choice without a value.
    int AddCheckUp()
    {
        // The three items cover a typed value, a chosen value and no value at all. Their order
        // matters to the printing test, which expects "72", "Lying" and an empty text.
        return AddMeasurement(QStringLiteral("Check-up"),
                              {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("72")},
                               {m_position.id, QStringLiteral("Body position"), {}, {m_position.Choice("Lying")}},
                               {m_allergy.id, QStringLiteral("Allergy")}});
    }

    // A second version of the measurement with another name.
    void Rename(int dataRowId, const QString& name)
    {
        // Loads without naming a version and saves the whole set back, which leaves the row with
        // versions 1 and 2. First() makes the record current before Edit() changes it, and Post()
        // completes the change before the save.
        TMeasurementRows rows = m_module->LoadMeasurement(dataRowId);
        rows.measurement->First();
        rows.measurement->Edit();
        rows.measurement->FieldByName(kName).SetAsString(name);
        rows.measurement->Post();
        m_module->SaveMeasurement(rows);
    }

    TfrmMeasurementView* View(int dataRowId, TViewState viewState = TViewState::vsView)
    {
        // Open can give null, so callers assert on the result before using it. An exception from
        // InitializeFrame passes to the test, which is why the unknown-row test does not use this
        // helper.
        auto* view = Open<TfrmMeasurementView>(TModuleCommand::mcView, viewState, dataRowId);
        if (view)
            view->InitializeFrame();
        return view;
    }

    static QString Shown(const TfrmMeasurementView& view) { return view.Preview().RichView()->toPlainText(); }
    static bool Enabled(const TfrmMeasurementView& view, const char* button)
    {
        return Control<QToolButton>(view, button)->isEnabled();
    }
};

TEST_P(MeasurementViewTest, TheViewShowsTheNewestVersionAndSignsItAtTheServer)
{
    const int id = AddCheckUp();
    auto* view = View(id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("View measurement"));
    EXPECT_TRUE(Shown(*view).contains(QStringLiteral("Check-up")));
    EXPECT_TRUE(Shown(*view).contains(QStringLiteral("Lying")));
    // isHidden reads the widget's own flag, so the check does not depend on whether the owner
    // window is on screen.
    EXPECT_FALSE(Control<TfrmNotatInfo>(*view, "frmNotatInfo1")->isHidden());
    EXPECT_TRUE(view->CanCopyLink());
    ASSERT_TRUE(Enabled(*view, "btnSign"));

    Control<QToolButton>(*view, "btnSign")->click();
    // The view closes itself after signing, so the outcome is read from the server and the view
    // pointer is not touched again.
    const auto [measurement, items, values] = FacadeProxy::Call(Anna(), GetMeasurement, id);
    EXPECT_EQ(measurement->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(m_messages.Drain(), QStringList({QStringLiteral("%1:%2").arg(WM_DATAROW_SIGNED).arg(id)}));
}

TEST_P(MeasurementViewTest, EditReplacesTheViewByTheEditorOfTheRow)
{
    const int id = AddCheckUp();
    auto* view = View(id);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Enabled(*view, "btnEdit"));
    Control<QToolButton>(*view, "btnEdit")->click();
    // The command starts with the closing of the view and ends right after the colon, as the view
    // passes an empty last argument.
    EXPECT_EQ(m_executed, QStringList({QStringLiteral("Close#miMeasurement;mcEdit;vsEdit:%1:").arg(id)}));
}

TEST_P(MeasurementViewTest, AnOlderVersionIsShownWithoutSignEditOrLinkUntilTheNewestIsPickedAgain)
{
    const int id = AddCheckUp();
    Rename(id, QStringLiteral("Second check-up"));
    auto* view = View(id);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(*view).contains(QStringLiteral("Second check-up")));
    QMenu* versions = Control<QToolButton>(*view, "btnVersions")->menu();
    // The menu is not popped up here, so the signal is emitted by hand before the actions are
    // counted.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);

    // The newest version comes first in the menu: with two versions, last() is version 1 and
    // first() is version 2.
    versions->actions().last()->trigger();
    EXPECT_FALSE(Shown(*view).contains(QStringLiteral("Second check-up")));
    EXPECT_EQ(view->VersionShown(), 1);
    // The link follows the strip's IsLatestVersion, so picking version 1 has to switch it off.
    EXPECT_FALSE(view->CanCopyLink());
    EXPECT_FALSE(Enabled(*view, "btnSign"));
    EXPECT_FALSE(Enabled(*view, "btnEdit"));

    emit versions->aboutToShow();
    versions->actions().first()->trigger();
    EXPECT_TRUE(Shown(*view).contains(QStringLiteral("Second check-up")));
    EXPECT_EQ(view->VersionShown(), 2);
    EXPECT_TRUE(view->CanCopyLink());
    EXPECT_TRUE(Enabled(*view, "btnSign"));
}

TEST_P(MeasurementViewTest, AClickOnTheStripOrTheWorkSpaceFocusesTheView)
{
    const int id = AddCheckUp();
    auto* view = View(id);
    ASSERT_NE(view, nullptr);
    m_owner.resize(700, 500);
    m_owner.show();
    // Qt gives a widget the keyboard focus only in an active window, so the owner is shown and
    // activated before hasFocus is checked.
    QApplication::setActiveWindow(&m_owner);
    for (const char* area : {"frmNotatInfo1", "workspace"}) {
        // Moves the focus away in each round; otherwise the workspace round could pass on the
        // focus left by the strip round.
        Control<QToolButton>(*view, "btnSign")->setFocus();
        QWidget* target = QString::fromLatin1(area) == QStringLiteral("workspace")
                              ? view->findChild<QScrollArea*>()->viewport()
                              : static_cast<QWidget*>(Control<TfrmNotatInfo>(*view, area));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent runs the target's event filters, and that is how the view learns of the press.
        QCoreApplication::sendEvent(target, &press);
        EXPECT_TRUE(view->hasFocus()) << area;
    }
}

TEST_P(MeasurementViewTest, OnlyAViewCommandShowsItsRow)
{
    const int id = AddCheckUp();
    // The command is still mcView; the view state alone makes LoadFromParams return before
    // anything is rendered.
    auto* view = View(id, TViewState::vsEdit);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(*view).contains(QStringLiteral("Check-up")));
    EXPECT_TRUE(Control<TfrmNotatInfo>(*view, "frmNotatInfo1")->isHidden());
}

TEST_P(MeasurementViewTest, TheCardOfTheVersionShownPrintsChoiceValuesAndAnEmptyValueForNoChoice)
{
    const int id = AddCheckUp();
    Rename(id, QStringLiteral("Second check-up"));
    auto* view = View(id);
    ASSERT_NE(view, nullptr);
    QMenu* versions = Control<QToolButton>(*view, "btnVersions")->menu();
    emit versions->aboutToShow();
    // Version 1 is picked before printing, so the name "Check-up" below proves that Print follows
    // the strip and not the newest version.
    versions->actions().last()->trigger();

    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("Measurement_Card1"));
    EXPECT_FALSE(m_printed[0].directPrint);
    ASSERT_EQ(m_printed[0].mainRows.size(), 1);
    EXPECT_EQ(m_printed[0].mainRows[0].value(kName), QStringLiteral("Check-up"));
    QStringList printedValues;
    for (const auto& item : m_printed[0].extraRows.value(QStringLiteral("Items")))
        printedValues << item.value(kTermValue);
    // "72" is the typed pulse, "Lying" is filled in from the choice, and the allergy without a
    // choice stays empty.
    EXPECT_EQ(printedValues, QStringList({"72", "Lying", ""}));
}

TEST_P(MeasurementViewTest, TheTimeSeriesGetsEachItemTermOnceInTextOrder)
{
    const int id = AddMeasurement(QStringLiteral("Pulse twice"),
                                  {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("72")},
                                   {m_allergy.id, QStringLiteral("Allergy"), {}, {m_allergy.Choice("Nuts")}},
                                   {m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("80")}});
    QStringList terms = {QString::number(m_pulse.id), QString::number(m_allergy.id)};
    // The ids are sorted as text, as the command has them: "10" would come before "9". The pulse
    // was added twice but is expected once.
    terms.sort();
    QString expected = QStringLiteral("miTimeSerie;mcOverView;-1:FromMeas|");
    for (const QString& term : terms)
        expected += QStringLiteral("<i>%1</i>¤13¤10").arg(term);
    auto* view = View(id);
    ASSERT_NE(view, nullptr);
    Control<QToolButton>(*view, "btnTimeserie")->click();
    EXPECT_EQ(m_executed, QStringList({expected}));

    m_executed.clear();
    // Without items the command text is empty and the view executes nothing.
    auto* empty = View(AddMeasurement(QStringLiteral("No items"), {}));
    ASSERT_NE(empty, nullptr);
    Control<QToolButton>(*empty, "btnTimeserie")->click();
    EXPECT_TRUE(m_executed.isEmpty());
}

TEST_P(MeasurementViewTest, AnUnknownRowIsRefusedAndTheViewStaysEmpty)
{
    auto* view = Open<TfrmMeasurementView>(TModuleCommand::mcView, TViewState::vsView, 999999);
    ASSERT_NE(view, nullptr);
    // Opening alone does not load the row; the refusal comes from InitializeFrame, so that call is
    // what gets wrapped.
    EXPECT_ANY_THROW(view->InitializeFrame());
    EXPECT_TRUE(Control<TfrmNotatInfo>(*view, "frmNotatInfo1")->isHidden());
}

TEST_P(MeasurementViewTest, TheItemPickerGivesTheSelectedTermAndCancelsWithoutOne)
{
    // The picker needs more than one entry, because the test later selects the second one.
    for (const int term : {m_pulse.id, m_allergy.id, m_position.id})
        SqlQuery(Db(), QStringLiteral("INSERT INTO measurement_item_terms (term_id) VALUES (:term)"))
            .Bind(QStringLiteral("term"), term)
            .Exec();
    TZVFormPickItem picker;
    picker.SetSession(Anna());
    picker.LoadItems();
    const auto items = FacadeProxy::Call(Anna(), GetMeasurementItemList);
    ASSERT_GT(items->RecordCount(), 1);
    ASSERT_EQ(picker.Items().count(), items->RecordCount());
    items->First();
    // The expected texts come from the facade's own list, so the test does not assume that the
    // terms come in the order inserted.
    EXPECT_EQ(picker.Items().item(0)->text(), items->FieldByName(kTermName).AsString());
    EXPECT_EQ(picker.Items().currentRow(), 0);
    EXPECT_TRUE(Control<QListWidget>(picker, "clbItems")->isHidden());

    // Row 1 is chosen since row 0 is selected beforehand; a picker that ignored the user's
    // selection would fail here. Next() moves the expected list to the same entry.
    picker.Items().setCurrentRow(1);
    items->Next();
    Control<QPushButton>(picker, "btnOk")->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.SelectedTermIDs(), QList<int>({items->FieldByName(kTermID).AsInteger()}));

    // LoadItems is not called, so the list has no entry to select and OK ends as a rejection.
    TZVFormPickItem none;
    Control<QPushButton>(none, "btnOk")->click();
    EXPECT_EQ(none.result(), QDialog::Rejected);
    EXPECT_TRUE(none.SelectedTermIDs().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasurementViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
