/*
 * Opens TfrmLabView on rows saved through the lab facade and checks what the user would meet: the
 * tree, the work area, the strip, the buttons, the commands sent and the report printed. A test
 * saves its orders and results first, because opening the view builds the tree from what is
 * stored. It then moves the focus in the tree or calls an action, and reads the outcome from the
 * view, from the command texts in m_executed or from the facade again. The tests of the command
 * text need no view and no stored row.
 */
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "FrameViewLabResult.h"
#include "LabCasebookTest.h"
#include "Lab_Data.h"
#include "Lab_View.h"
#include "LincOrderFrame.h"
#include "ModalDialogs.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "frmNotatInfo.h"
#include "ZVSlidePanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace LabFacade::Fields;

TEST(TimeSerieFromLabCommandTest, EachAnalysisOnceSortedAndEscaped)
{
    // Five inputs leave three names: " P-Glukos " trims to the same text as the third entry, and
    // the blank last one trims to nothing.
    const QString text = TimeSerieFromLabCommand({QStringLiteral(" P-Glukos "), QStringLiteral("B-Hb"),
                                                  QStringLiteral("P-Glukos"), QStringLiteral("S-Na&K"), QStringLiteral(" ")});
    TZVOpenModuleCommand command;
    command.Parse(text);
    EXPECT_EQ(command.GetModuleID(), 120);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
    // Sorting puts B-Hb before P-Glukos although it was given later. The ampersand is still
    // "&amp;" after the parse, so the receiver of FromLab gets each name as escaped text inside
    // its tag.
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("FromLab")),
              QStringLiteral("<a>B-Hb</a>\n<a>P-Glukos</a>\n<a>S-Na&amp;K</a>\n"));
    // A list of blanks only gives no command at all, not a command with an empty FromLab.
    EXPECT_TRUE(TimeSerieFromLabCommand({QStringLiteral("  ")}).isEmpty());
}

class LabViewTest : public LabCasebookTest {
protected:
    // Party, module, module id and parameters are all in place before InitializeFrame, which
    // builds the tree from them. The view is not shown here, so tests ask isVisibleTo(view): in
    // Qt, isVisible() stays false for every child until the window itself is shown.
    std::unique_ptr<TfrmLabView> Open(int dataRowId)
    {
        auto view = std::make_unique<TfrmLabView>();
        view->SetParty(&m_party);
        view->SetDataModule(m_module.get());
        view->SetModuleId(TModuleID::miLab);
        // The row to open travels as parameter text, so the view has to parse it back before it
        // can find the family.
        TZVModuleParamCommand params;
        params.SetViewState(TViewState::vsView);
        params.SetDataRowID(dataRowId);
        view->SetParams(params.ToString());
        view->InitializeFrame();
        return view;
    }

    // Parses the newest command as a macro command, which carries the Close flag next to the
    // module command. At least one command must have been sent, because last() may not be called
    // on an empty list.
    std::unique_ptr<TZVMacroCommand> LastCommand() const
    {
        auto command = std::make_unique<TZVMacroCommand>();
        command->Parse(m_executed.last());
        return command;
    }
};

TEST_P(LabViewTest, AResultOfAnOrderShowsTheWholeFamilyFocusedOnIt)
{
    const int order = SaveOrder({});
    const int first = SaveResult(order, {QStringLiteral("P-Glukos=7.9")});
    // Both results hold the same analysis, so only the value 6.1 shows below that the second one
    // is in the work area.
    const int second = SaveResult(order, {QStringLiteral("P-Glukos=6.1")});
    auto view = Open(second);
    ASSERT_EQ(view->Tree().topLevelItemCount(), 1);
    const QTreeWidgetItem* root = view->Tree().topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Order"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_TRUE(root->child(0)->text(0).startsWith(QStringLiteral("Result - ")));
    // Column 2 of a node holds its data row id as text.
    EXPECT_EQ(root->child(0)->text(2), QString::number(first));
    EXPECT_EQ(view->FocusedDataRowId(), second);
    EXPECT_FALSE(view->FocusedIsOrder());
    ASSERT_NE(view->FocusedResultView(), nullptr);
    EXPECT_TRUE(view->FocusedResultView()->Preview().RichView()->toPlainText().contains(QStringLiteral("6.1")));
    EXPECT_TRUE(view->Button(QStringLiteral("btnEditSimple")).isVisibleTo(view.get()));
    EXPECT_FALSE(view->Button(QStringLiteral("btnNewResult")).isVisibleTo(view.get()));
    EXPECT_FALSE(view->Button(QStringLiteral("btnTimeSerie")).isVisibleTo(view.get()));

    // Moving the current item is the only step taken: the view has to follow the tree's own signal
    // to swap the work area and the buttons.
    view->Tree().setCurrentItem(view->Tree().topLevelItem(0));
    EXPECT_TRUE(view->FocusedIsOrder());
    EXPECT_EQ(view->FocusedResultView(), nullptr);
    const QString orderText = view->OrderPreview().RichView()->toPlainText();
    // Checks headings and values in the plain text, so a change of layout or style does not break
    // the test.
    for (const char* part : {"Order Id:", "Priority:", "Routine", "Analysis:", "P-Glukos", "Referred by:", "Reply to:"})
        EXPECT_TRUE(orderText.contains(QString::fromLatin1(part))) << part;
    EXPECT_TRUE(view->Button(QStringLiteral("btnNewResult")).isVisibleTo(view.get()));
}

// The tool bar lays its buttons out by its own entries once the frame shows.
TEST_P(LabViewTest, TheShownToolBarOffersTheButtonsOfTheFocusedNode)
{
    const int order = SaveOrder({});
    const int result = SaveResult(order, {QStringLiteral("P-Glukos=7.9")});
    // This test needs a real, exposed window because it reads isVisible(), which also depends on
    // the tool bar and the parents being shown.
    auto view = Open(result);
    view->resize(900, 600);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // Collects the visible names in the order of this list, so one comparison proves both which
    // buttons are there and which are not.
    const auto shown = [&view] {
        QStringList names;
        for (const char* name : {"btnEdit", "btnEditSimple", "btnNewResult", "btnLink", "btnRemTrack"})
            if (view->Button(QString::fromLatin1(name)).isVisible())
                names << QString::fromLatin1(name);
        return names;
    };
    // Lets pending events run before the buttons are read, both here and after the focus moves.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QStringList({"btnEditSimple", "btnLink"})) << "a result node";
    view->Tree().setCurrentItem(view->Tree().topLevelItem(0));
    QCoreApplication::processEvents();
    // An order saved with the default options is not tracked, so btnRemTrack is missing; the
    // tracking test below saves its order with sign set.
    EXPECT_EQ(shown(), QStringList({"btnEdit", "btnNewResult"})) << "the order, not tracked";
}

TEST_P(LabViewTest, ALoneResultIsTheOnlyNode)
{
    // The null QVariant in place of an order id saves a result that belongs to no order.
    const int result = SaveResult(QVariant(), {QStringLiteral("B-Hb=138")});
    auto view = Open(result);
    ASSERT_EQ(view->Tree().topLevelItemCount(), 1);
    EXPECT_EQ(view->Tree().topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(view->FocusedIsOrder());
    EXPECT_FALSE(view->Button(QStringLiteral("btnEdit")).isVisibleTo(view.get()));
    EXPECT_FALSE(view->Button(QStringLiteral("btnNewResult")).isVisibleTo(view.get()));
    auto* panel = view->findChild<TZVSlidePanel*>(QStringLiteral("ZVSlidePanel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isAncestorOf(&view->Tree())) << "the tree is in the slide panel";
    EXPECT_EQ(panel->PanelState(), TPanelState::spFixed);
    // Gathers the texts of all labels in the panel, so the heading is found wherever it sits and a
    // failure prints what was there instead.
    QStringList labels;
    for (const QLabel* label : panel->Client()->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Order and results"))) << labels.join(u'|').toStdString();
}

TEST_P(LabViewTest, EditAndNewResultOpenTheEditorsThroughTheLabModule)
{
    const int order = SaveOrder({});
    const int result = SaveResult(order, {QStringLiteral("P-Glukos=7.9")});
    auto view = Open(result);
    // The result has the focus, so its own id goes into the command and "Results" tells the module
    // that the row is a result.
    view->Edit(true);
    auto edit = LastCommand();
    // Editing asks for this view to be closed, while adding a result further down leaves it open.
    EXPECT_TRUE(edit->Close());
    EXPECT_EQ(edit->Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(edit->Module().ParamCommand().DataRowID(), result);
    EXPECT_EQ(edit->Module().ParamCommand().ParamList().GetParam(QStringLiteral("Results")), QStringLiteral("True"));
    EXPECT_EQ(edit->Module().ParamCommand().ParamList().GetParam(QStringLiteral("Simple")), QStringLiteral("True"));

    view->NewResult(false);
    auto added = LastCommand();
    EXPECT_FALSE(added->Close());
    EXPECT_EQ(added->Module().GetCommand(), TModuleCommand::mcNew);
    // The focus is still on the result, yet the new result gets the id of the family's order, in
    // the named parameter "DataRowId". The edit command above carries its row in DataRowID()
    // instead.
    EXPECT_EQ(added->Module().ParamCommand().ParamList().GetParam(QStringLiteral("DataRowId")), QString::number(order));
    // With simple false the parameter reads back as empty text, not as "False".
    EXPECT_TRUE(added->Module().ParamCommand().ParamList().GetParam(QStringLiteral("Simple")).isEmpty());
}

TEST_P(LabViewTest, SigningSignsTheShownVersionOfTheFocusedResult)
{
    const int result = SaveResult(QVariant(), {QStringLiteral("B-Hb=138")});
    auto view = Open(result);
    view->Sign();
    // Reads the row again from the facade, so the signature is proved to be stored and not just
    // shown. The returned set is kept in a variable because row refers to a data set inside it.
    auto set = FacadeProxy::Call(Anna(), LabFacade::GetResult, result);
    DataSet& row = *std::get<0>(set);
    row.First();
    EXPECT_FALSE(row.FieldByName(QStringLiteral("SignedBy")).IsNull());
}

TEST_P(LabViewTest, TheTimeSerieOfAResultNamesItsAnalyses)
{
    // The analyses are saved in the opposite order to the one expected, which shows that the
    // command sorts them.
    const int result = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9"), QStringLiteral("B-Hb=138")});
    auto view = Open(result);
    view->ShowTimeSerie();
    // The text is parsed directly as an open-module command, without the macro command that
    // LastCommand uses.
    TZVOpenModuleCommand command;
    command.Parse(m_executed.last());
    EXPECT_EQ(command.GetModuleID(), 120);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("FromLab")),
              QStringLiteral("<a>B-Hb</a>\n<a>P-Glukos</a>\n"));
}

TEST_P(LabViewTest, LinkingALinkedResultAsksFirstAndNoLinksNothing)
{
    const int order = SaveOrder({});
    const int result = SaveResult(order, {QStringLiteral("P-Glukos=7.9")});
    auto view = Open(result);
    // The answer has to be queued before LinkToOrder, since the question is asked and answered
    // inside that call.
    m_dialogs.AnswerMessage(mrNo);
    view->LinkToOrder();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().caption, QStringLiteral("Link to order"));
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("The result is already linked.\nDo You wish to continue?"));
    // After No the result still hangs under its first order.
    EXPECT_EQ(view->Tree().topLevelItem(0)->text(2), QString::number(order));
}

TEST_P(LabViewTest, ALoneResultIsLinkedToThePickedOrder)
{
    const int order = SaveOrder({});
    const int result = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    auto view = Open(result);
    // The handler is registered first because LinkToOrder does not return while the dialog is
    // open. It picks nothing and just presses OK, so the order the dialog offers by itself is
    // taken.
    OnNextModal<TZVOrderLinc>([](TZVOrderLinc& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    view->LinkToOrder();
    // A result without an order is linked without the question.
    EXPECT_TRUE(m_dialogs.Calls().empty());
    ASSERT_EQ(view->Tree().topLevelItemCount(), 1);
    // The tree has been built again: the order is now the top node, and the focus is still on the
    // result beneath it.
    EXPECT_EQ(view->Tree().topLevelItem(0)->text(2), QString::number(order));
    EXPECT_EQ(view->FocusedDataRowId(), result);
}

TEST_P(LabViewTest, AnOlderVersionPickedInTheStripIsShownInTheNode)
{
    const int order = SaveOrder({});
    const int result = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    // Saving the result made version 1; linking it stores version 2, which is the one the view
    // opens with.
    FacadeProxy::Call(Anna(), LabFacade::LinkResultToOrder, order, result);
    auto view = Open(result);
    EXPECT_EQ(view->FocusedVersion(), 2);
    EXPECT_EQ(view->Strip().GetVersion(), 2);
    view->ShowVersion(1);
    EXPECT_EQ(view->FocusedVersion(), 1);
    ASSERT_NE(view->FocusedResultView(), nullptr);
    EXPECT_EQ(view->FocusedResultView()->ShownVersion(), 1);
    // Version 1 is from before the link, so its order id reads 0 although the result is linked by
    // now.
    EXPECT_EQ(view->FocusedResultView()->OrderDataRowId(), 0);
    EXPECT_EQ(view->Strip().GetVersion(), 1);
}

TEST_P(LabViewTest, TheButtonsFollowTheNoteRuleForTheVersionShown)
{
    const int order = SaveOrder({});
    const int result = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    FacadeProxy::Call(Anna(), LabFacade::LinkResultToOrder, order, result);
    auto view = Open(result);
    const QStringList buttons = {QStringLiteral("btnSign"), QStringLiteral("btnEditSimple"), QStringLiteral("btnLink")};
    for (const QString& name : buttons)
        EXPECT_TRUE(view->Button(name).isEnabled()) << name.toStdString();
    EXPECT_TRUE(view->CanCopyLink());

    // Version 2 is the newest, so on version 1 signing, editing, linking and copying a link are
    // all turned off.
    view->ShowVersion(1);
    for (const QString& name : buttons)
        EXPECT_FALSE(view->Button(name).isEnabled()) << name.toStdString() << " on an older version";
    EXPECT_FALSE(view->CanCopyLink());

    // The right is withdrawn while the view is open. Going back to version 2 updates the buttons
    // and rules out the older version as the cause: only the missing right disables btnEditSimple,
    // and signing does not depend on it.
    m_party.SetAllowEdit(false);
    view->ShowVersion(2);
    EXPECT_TRUE(view->Button(QStringLiteral("btnSign")).isEnabled());
    EXPECT_FALSE(view->Button(QStringLiteral("btnEditSimple")).isEnabled()) << "without the right to edit";
}

TEST_P(LabViewTest, TheDataRowLinkIsTheRowInTheStrip)
{
    const int order = SaveOrder({});
    const int result = SaveResult(order, {QStringLiteral("P-Glukos=7.9")});
    auto view = Open(result);
    // The result comes first because it has the focus after opening; for the second pass the order
    // node is selected, and the link has to change with it.
    for (const int shown : {result, order}) {
        if (shown == order)
            view->Tree().setCurrentItem(view->Tree().topLevelItem(0));
        TZVDataRowLinkList links;
        view->GetDataRowLinks(links, 0);
        ASSERT_EQ(links.Count(), 1);
        EXPECT_EQ(links.GetLink(0).DataRowID, shown);
        EXPECT_EQ(links.GetLink(0).JournalTypeID, m_party.JournalTypeID());
    }
}

TEST_P(LabViewTest, TheOrderNodePrintsTheShownVersionsOrderCard)
{
    // Recording starts before Print, so the report ends up in m_printed, where its name and rows
    // can be checked.
    RecordReports();
    const int order = SaveOrder({});
    auto view = Open(order);
    ASSERT_TRUE(view->FocusedIsOrder());
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kLabOrderCardReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Lab_order"));
    EXPECT_EQ(m_printed[0].mainRows.value(0).value(QStringLiteral("OrderId")), QString::number(order));
    // The order's analyses go along as an extra data set next to the main "Lab_order" rows.
    EXPECT_EQ(m_printed[0].extraRows.value(QStringLiteral("Lab_item")).value(0).value(kAnalysis), QStringLiteral("P-Glukos"));
}

TEST_P(LabViewTest, AStyleChangeLaysTheOrderOutAgain)
{
    const int order = SaveOrder({});
    auto view = Open(order);
    const QString shown = view->OrderPreview().RichView()->toPlainText();
    ASSERT_TRUE(shown.contains(QStringLiteral("P-Glukos")));
    // Emptying the preview first gives the check its force: the text can only come back if the
    // order is rendered again.
    view->OrderPreview().RichView()->clear();
    // DoStyleChanged is protected in TfrmLabView, so it is called through the base class; being
    // virtual, it still runs the view's override.
    static_cast<TZVBusClient&>(*view).DoStyleChanged(TModuleID::miLab);
    EXPECT_EQ(view->OrderPreview().RichView()->toPlainText(), shown);
}

TEST_P(LabViewTest, ATrackedOrderInItsCurrentVersionIsRemovedFromTheTracking)
{
    const int order = SaveOrder({.sign = true});
    auto view = Open(order);
    ASSERT_TRUE(view->FocusedIsOrder());
    EXPECT_TRUE(view->OrderTracked());
    EXPECT_TRUE(view->Button(QStringLiteral("btnRemTrack")).isVisibleTo(view.get()));
    // Picking a version by number does not make it an older one: with a single version, 1 is also
    // the newest, and the order stays tracked.
    view->ShowVersion(1);
    EXPECT_TRUE(view->OrderTracked()) << "version 1 is the current one";
    view->RemoveFromTracking();
    EXPECT_FALSE(view->OrderTracked());
    EXPECT_FALSE(view->Button(QStringLiteral("btnRemTrack")).isVisibleTo(view.get()));
    // Asks the facade for the list of tracked orders, so the removal is proved in the stored data
    // and not only in the view's flag.
    const FacadeDataSet tracked = FacadeProxy::Call(Anna(), LabFacade::GetOrdersToTrack, m_norrby, QStringLiteral(","));
    EXPECT_FALSE(tracked->Locate(QStringLiteral("DataRowID"), order));
}

// Runs each TEST_P above once for every backend; the plain TEST of the command text runs once.
INSTANTIATE_TEST_SUITE_P(Backends, LabViewTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
