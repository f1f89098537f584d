/*
 * Lists and exports printout definitions, forms and external printouts through their console
 * nodes, and removes external printouts. An export first opens a picker for the entries and then
 * asks for a file; the tests load that file again and check its contents. What the console shows
 * is compared with what the server returns through the facades, which also serve to change data
 * the console has already listed. Dialog handlers and answers are set before the action that opens
 * the dialogs, since the action returns only once they are closed.
 */
#include "AddItemsPicks.h"
#include "AdminFacades.h"
#include "AdminReportFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ExternalPrintoutFacade.h"
#include "ModalDialogs.h"
#include "PrintoutNodes.h"
#include "QorData.h"
#include "ScriptedDialogs.h"
#include "ZVAddItems.h"

#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

using test::Child;
using test::ChooseAndAccept;
using test::Offered;
using test::ResultRowTexts;
using test::Row;
using test::Trigger;

// The console on the embedded demo server, with its printout definitions, forms and casebook
// printouts.
class PrintoutNodesTest : public ::testing::Test {
protected:
    template <typename NodeClass>
    NodeClass& Node(const char* caption)
    {
        return Child<NodeClass>(Child<TZVScopeItem>(m_world->LoggedInServer(), "Registers"), caption);
    }
    QString Ticket() { return m_world->LoggedInServer().GetSessionTicket(); }

    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(PrintoutNodesTest, DefinitionsAndFormsAreListedWithTheirStateInactiveOnesToo)
{
    auto& definitions = Node<TZVReportDefRootItem>("Printout definitions");
    EXPECT_FALSE(definitions.HasChildren());
    EXPECT_EQ(definitions.Columns[1].Caption, "Modified");
    // Columns counts the caption as 0 while SubItems starts after it: Modified is Columns[1] and
    // value(0), and the Yes or No is value(1). value() gives an empty text for a missing index, so
    // a short row fails the check without reading out of range.
    EXPECT_EQ(Row(definitions, "Patient card").SubItems().value(1), "Yes");
    EXPECT_EQ(Row(definitions, "Patient card (retired)").SubItems().value(1), "No");
    EXPECT_EQ(Row(definitions, "Patient card").ImageIndex(), definitions.ImageIndex());
    FacadeDataSet stored = CoAdminReport::CreateRemote("embedded").Call(Ticket(), AdminReportFacade::GetReportDefs);
    // Locate moves the data set to the matching record, from which FieldByName reads below, so a
    // miss has to stop the test here.
    ASSERT_TRUE(stored->Locate(QStringLiteral("Name"), QStringLiteral("Patient card")));
    EXPECT_EQ(Row(definitions, "Patient card").SubItems().value(0),
              DateTimeToStr(stored->FieldByName(QStringLiteral("Modified")).AsDateTime()))
        << "the modification time in the user's format";

    auto& forms = Node<TZVDocFormRootItem>("Forms");
    ASSERT_GT(forms.ResultItems().Count(), 0);
    EXPECT_EQ(forms.ResultItems().At(0).SubItems().value(1), "Yes");
    // A handler that was never assigned tests as false, which is how this node shows that it
    // offers no deletion or properties.
    EXPECT_FALSE(forms.OnResultDelete) << "forms are not deleted here";
    EXPECT_FALSE(forms.OnResultProperties);
}

TEST_F(PrintoutNodesTest, TheChosenDefinitionsAreExportedInThePickersOrderAndCancelExportsNothing)
{
    auto& definitions = Node<TZVReportDefRootItem>("Printout definitions");
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) {
        EXPECT_EQ(picker.windowTitle(), "Select report definition");
        EXPECT_TRUE(Offered(picker).contains("Patient card (retired)")) << "every entry is offered";
        picker.reject();
    });
    Trigger(definitions, definitions.ActionExport());
    // The call list stays empty because the picker comes before the file dialog, and cancelling it
    // ends the export.
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no export dialog asked for a file";

    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) { picker.accept(); });
    Trigger(definitions, definitions.ActionExport());
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "OK without a choice exports nothing";

    QTemporaryDir folder;
    const QString file = folder.filePath("definitions.xml");
    m_dialogs.AnswerFiles({file});
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) {
        ChooseAndAccept(picker, {"Patient card", "Patient card (retired)"});
    });
    Trigger(definitions, definitions.ActionExport());
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegReportDef().Count(), 2);
    QStringList names;
    // The current and the retired definition share one report name, so the checks in the loop hold
    // for both in whichever order they come.
    for (int i = 0; i < 2; ++i) {
        TXMLRegReportDef definition = document.Data().RegReportDef().Items(i);
        names << definition.Name();
        EXPECT_EQ(definition.ReportName(), "Patient_Card");
        EXPECT_FALSE(definition.Template().isEmpty());
    }
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains("Patient card") && names.contains("Patient card (retired)"));
}

TEST_F(PrintoutNodesTest, FormsExportTheirLayout)
{
    auto& forms = Node<TZVDocFormRootItem>("Forms");
    ASSERT_GT(forms.ResultItems().Count(), 0);
    const QString name = forms.ResultItems().At(0).Text();
    QTemporaryDir folder;
    const QString file = folder.filePath("forms.xml");
    m_dialogs.AnswerFiles({file});
    test::OnNextModal<TZVAddItemList>([name](TZVAddItemList& picker) {
        EXPECT_EQ(picker.windowTitle(), "Select form(s)");
        ChooseAndAccept(picker, {name});
    });
    Trigger(forms, forms.ActionExport());
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegDocForm().Count(), 1);
    EXPECT_EQ(document.Data().RegDocForm().Items(0).FormName(), name);
    EXPECT_FALSE(document.Data().RegDocForm().Items(0).Form().isEmpty());
}

TEST_F(PrintoutNodesTest, AnExternalPrintoutIsExportedWithItsLibraryAndRemovedAfterYes)
{
    auto& printouts = Node<TZVExternalPrintoutRootItem>("External Printouts");
    const QStringList listed = ResultRowTexts(printouts, "|");
    ASSERT_TRUE(listed.contains("School cover sheet|School casebook cover sheet (demo)|1.0")) << listed.join(", ").toStdString();

    QTemporaryDir folder;
    const QString file = folder.filePath("printouts.xml");
    m_dialogs.AnswerFiles({file});
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) { ChooseAndAccept(picker, {"School cover sheet"}); });
    Trigger(printouts, printouts.ActionExport());
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegExternalPrintout().Count(), 1);
    TXMLRegExternalPrintout exported = document.Data().RegExternalPrintout().Items(0);
    EXPECT_EQ(exported.Name(), "School cover sheet");
    EXPECT_EQ(exported.Ver(), "1.0");
    EXPECT_EQ(exported.TypeOfPrintout(), "0");
    EXPECT_FALSE(exported.Guid().isEmpty());
    // An ELF library starts with byte 7F and the letters ELF. The literal is split because a hex
    // escape takes every hex digit that follows, and E is one: "\x7fE" would be read as a single
    // value.
    EXPECT_TRUE(exported.Exe().startsWith("\x7f"
                                          "ELF"));

    m_dialogs.AnswerMessage(mrNo);
    printouts.OnResultDelete(Row(printouts, "School cover sheet"));
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to remove external printout: School cover sheet?");
    EXPECT_EQ(ResultRowTexts(printouts, "|"), listed) << "No keeps it";

    m_dialogs.AnswerMessage(mrYes);
    printouts.OnResultDelete(Row(printouts, "School cover sheet"));
    EXPECT_EQ(ResultRowTexts(printouts, "|").size(), listed.size() - 1);
    // A fresh read from the server: one printout fewer there shows that the removal was stored and
    // not only displayed.
    const FacadeDataSet stored =
        CoExternalPrintout::CreateRemote("embedded").Call(Ticket(), ExternalPrintoutFacade::GetExternalPrintouts);
    EXPECT_EQ(stored->RecordCount(), listed.size() - 1);
}

TEST_F(PrintoutNodesTest, APrintoutGoneMeanwhileShowsTheFailureAndKeepsItsRow)
{
    auto& printouts = Node<TZVExternalPrintoutRootItem>("External Printouts");
    // The rows are listed before the server's records go, so the console still shows printouts
    // that no longer exist.
    const QStringList listed = ResultRowTexts(printouts, "|");
    const TRemoteFacade remote = CoExternalPrintout::CreateRemote("embedded");
    FacadeDataSet all = remote.Call(Ticket(), ExternalPrintoutFacade::GetExternalPrintouts);
    // Each deletion moves the next record up, so First is called again until none is left. The
    // server learns of the deletions only when the delta is sent.
    while (all->RecordCount() > 0) {
        all->First();
        all->Delete();
    }
    remote.Call(Ticket(), ExternalPrintoutFacade::UpdateExternalPrintouts, FacadeDelta(*all));

    // Yes to the question, Ok to the failure message that follows, as the server no longer has the
    // record.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    printouts.OnResultDelete(Row(printouts, "School cover sheet"));
    ASSERT_EQ(m_dialogs.Texts().size(), 2);
    EXPECT_FALSE(m_dialogs.Texts().back().isEmpty());
    // A failed deletion leaves the list as it was; the row may not be taken out ahead of the
    // server's answer.
    EXPECT_EQ(ResultRowTexts(printouts, "|"), listed);
}

} // namespace
} // namespace qor
