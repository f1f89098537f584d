/*
 * Runs the measurement templates of a casebook type through the admin tree, the edit dialog and
 * the stored rows behind them. The fixture owns a server world and scripted dialogs; a test opens
 * the node under a casebook type, triggers an action or a result row, and compares the rows shown
 * with the terms read back through the facade. Dialog answers and modal handlers have to be
 * registered before the call that opens the dialog, because that call returns only once the dialog
 * is closed. Two further suites build the dialog without a server, for its list handling and for a
 * screenshot.
 */
#include "AdminFacades.h"
#include "AdminMeasurementTemplateFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditMeasurementTemplate.h"
#include "Error.h"
#include "ListWidgetCaptions.h"
#include "MeasurementTemplateNodes.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace measurementtemplates = AdminMeasurementTemplateFacade;

using test::ListCaptions;
using test::ResultRowTexts;
using test::RowCaptions;

void SelectOnly(QListWidget& list, const QStringList& names)
{
    // The selection left by an earlier step is dropped first, so ButtonAdd or ButtonDelete acts on
    // the named lines and no others.
    list.clearSelection();
    for (const QString& name : names) {
        const QList<QListWidgetItem*> lines = list.findItems(name, Qt::MatchExactly);
        // An ASSERT in a helper leaves only the helper. A name that is missing or listed twice is
        // recorded as a failure, but the calling test goes on with the lines selected so far.
        ASSERT_EQ(lines.size(), 1) << name.toStdString();
        lines.first()->setSelected(true);
    }
}

// The demo's two templates, "Blood pressure" (Blood pressure, Pulse, Body position) and "Weight
// and height", are offered by every casebook type.
class MeasurementTemplatesTest : public ::testing::Test {
protected:
    // Walks from the server to the type and on to its template node. The two upper levels are
    // opened once per test, while the template node is read again on each call, so calling this
    // again for a type gives its current rows. A caption that is not found ends in an Exception,
    // since a reference cannot stand for "no node".
    TMesasurementTemplateRootItem& Templates(const QString& journalType)
    {
        auto& types = static_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Casebook types"));
        // Expand() refreshes a node that is open already; the check keeps a second call from
        // reading this level again.
        if (!types.Expanded())
            Expand(types);
        auto* type = dynamic_cast<TZVScopeItem*>(types.FindChild(journalType));
        if (!type)
            throw Exception(QStringLiteral("no casebook type %1").arg(journalType));
        if (!type->Expanded())
            Expand(*type);
        // The cast gives null both for a missing child and for a child of another class, so one
        // check covers the two.
        auto* node = dynamic_cast<TMesasurementTemplateRootItem*>(type->FindChild("Measurement templates"));
        if (!node)
            throw Exception(QStringLiteral("no measurement templates below %1").arg(journalType));
        Expand(*node);
        return *node;
    }

    // SetExpanded(true) makes the second call on the same node take the Refresh() branch, so
    // Populate() runs once for a node opened here.
    static void Expand(TZVScopeItem& node)
    {
        if (node.Expanded())
            return node.Refresh();
        node.Populate();
        node.SetExpanded(true);
    }

    // "name:sortorder" of the template's stored terms.
    QStringList StoredTerms(int templateId)
    {
        // Asks the facade in a call of its own instead of looking at the node or the dialog, so
        // the result is what was stored. The rows keep the order of the facade's answer, and the
        // tests compare that order too.
        const FacadeDataSet terms = CoAdminMeasurementTemplate::CreateRemote("embedded")
                                        .Call(m_world.LoggedInServer().GetSessionTicket(), measurementtemplates::GetTemplateTerms,
                                              templateId);
        QStringList rows;
        for (terms->First(); !terms->Eof(); terms->Next())
            rows << terms->FieldByName("TermName").AsString() + QLatin1Char(':') + terms->FieldByName("Sortorder").AsString();
        return rows;
    }

    // The first row with the caption wins, and 0 means there is none. Tests that rename a template
    // take its ID beforehand, since the caption no longer finds it afterwards.
    static int IdOf(const TScopeItem& node, const QString& caption)
    {
        for (int row = 0; row < node.ResultItems().Count(); ++row)
            if (node.ResultItems().At(row).Text() == caption)
                return dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(row)).ID();
        return 0;
    }

    // Declared before the dialogs, so it is built first and destroyed last. gtest makes a new
    // fixture object for each test, so each one starts with a server world of its own.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(MeasurementTemplatesTest, TheNodeListsTheTemplatesWithTheirDescriptionOnOneLine)
{
    // Written past the dialog to get a CR LF pair into the column. It has to run before
    // Templates(), which reads the rows when it opens the node.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE measurement_templates SET description = :text WHERE name = :name"))
        .Bind(QStringLiteral("text"), QStringLiteral("Without shoes\r\nmorning"))
        .Bind(QStringLiteral("name"), QStringLiteral("Weight and height"))
        .Exec();
    TMesasurementTemplateRootItem& node = Templates("Primary care");
    // The pair of CR and LF counts as one break: "shoes\r\nmorning" is listed as "shoes morning"
    // with a single blank.
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"Blood pressure|Blood pressure and pulse after five minutes' rest",
                                                      "Weight and height|Without shoes morning"}));
    EXPECT_EQ(node.ResultItems().At(0).ImageIndex(), 12);
    ASSERT_EQ(node.Columns.size(), 2);
    EXPECT_EQ(node.Columns[1].Caption, "Description");
    EXPECT_EQ(node.ActionNew()->text(), "New measurement template");
    EXPECT_EQ(node.ActionImport()->text(), "Import");
}

TEST_F(MeasurementTemplatesTest, ADescriptionTypedOnTwoLinesIsListedWithOneBlankForTheBreak)
{
    TMesasurementTemplateRootItem& node = Templates("Primary care");
    // The handler runs inside OnResultProperties() below, while the dialog is open, and accept()
    // lets that call go on to save.
    test::OnNextModal<TZVEditMeasurementTemplate>([](TZVEditMeasurementTemplate& dialog) {
        dialog.MemoDescription->setPlainText("Without shoes\nin the morning");
        dialog.accept();
    });
    node.OnResultProperties(test::Row(node, "Weight and height"));
    // value(1) gives an empty string when there is no second row, so a lost row fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(ResultRowTexts(node, "|").value(1), "Weight and height|Without shoes in the morning");
    // The column is read directly, because the list has already replaced the line break and could
    // not show whether it was stored.
    const QVariant stored = SqlQuery(m_world.Db(),
                                     QStringLiteral("SELECT description FROM measurement_templates WHERE name = :name"))
                                .Bind(QStringLiteral("name"), QStringLiteral("Weight and height"))
                                .ExecScalar();
    EXPECT_EQ(stored.toString(), "Without shoes\nin the morning") << "only the list shows it on one line";
}

TEST_F(MeasurementTemplatesTest, ARowsExportWritesThatTemplate)
{
    TMesasurementTemplateRootItem& node = Templates("Primary care");
    QTemporaryDir folder;
    const QString file = folder.filePath("template.xml");
    // The answer for the file dialog must be waiting before trigger(), which asks for the file
    // name on its way.
    m_dialogs.AnswerFiles({file});
    QAction* exportRow = node.ResultItemsContextMenu->findChild<QAction*>(QStringLiteral("miExport"));
    ASSERT_NE(exportRow, nullptr);
    // No right-click opens the menu here, so the test itself puts the node and the clicked row
    // into the menu's tag. The action has to find them there when it is triggered.
    SetMenuTag(*node.ResultItemsContextMenu, {&node, {&test::Row(node, "Blood pressure")}});
    exportRow->trigger();
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegMeasurementTemplate().Count(), 1);
    TXMLRegMeasurementTemplate exported = document.Data().RegMeasurementTemplate().Items(0);
    EXPECT_EQ(exported.TemplateName(), "Blood pressure");
    // Compared with the stored terms rather than a fixed number, so the check holds when the demo
    // template gains or loses a term.
    EXPECT_EQ(exported.MeasurementTemplateTerm().Count(), StoredTerms(IdOf(node, "Blood pressure")).size());
}

TEST_F(MeasurementTemplatesTest, ANewTemplateKeepsTheChosenOrderAndBelongsToTheType)
{
    TMesasurementTemplateRootItem& node = Templates("School health");
    test::OnNextModal<TZVEditMeasurementTemplate>([](TZVEditMeasurementTemplate& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Measurement template");
        EXPECT_EQ(ListCaptions(*dialog.lbAll).size(), 8);
        EXPECT_TRUE(ListCaptions(*dialog.lbSelected).isEmpty());
        dialog.EditName->setText("Fever");
        // Temperature is named first on purpose: the terms arrive in the order of lbAll, so Pulse
        // comes before Temperature whatever the order of selecting.
        SelectOnly(*dialog.lbAll, {"Temperature", "Pulse"});
        dialog.ButtonAdd->click();
        EXPECT_EQ(ListCaptions(*dialog.lbSelected), (QStringList{"Pulse", "Temperature"})) << "in the order of every term";
        // Row 1 is Temperature. Ctrl+Up swaps it with Pulse in row 0, and the current row follows
        // it there.
        dialog.lbSelected->setCurrentRow(1);
        QTest::keyClick(dialog.lbSelected, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(ListCaptions(*dialog.lbSelected), (QStringList{"Temperature", "Pulse"}));
        EXPECT_EQ(dialog.lbSelected->currentRow(), 0) << "the moved term stays current";
        dialog.accept();
    });
    node.ActionNew()->trigger();
    // The node lists by name, so Fever lands between the two demo templates and not at the end.
    EXPECT_EQ(RowCaptions(node), (QStringList{"Blood pressure", "Fever", "Weight and height"}));
    const int fever = IdOf(node, "Fever");
    // The order set with Ctrl+Up is what gets saved, numbered from 0.
    EXPECT_EQ(StoredTerms(fever), (QStringList{"Temperature:0", "Pulse:1"}));
    // The owner is looked up in the tables, independent of the node that made the template.
    const QVariant owner = SqlQuery(m_world.Db(),
                                    QStringLiteral("SELECT t.name FROM measurement_templates m JOIN journal_types t "
                                                   "ON t.journal_type_id = m.journal_type_id WHERE m.template_id = :id"))
                               .Bind(QStringLiteral("id"), fever)
                               .ExecScalar();
    EXPECT_EQ(owner.toString(), "School health");
    EXPECT_EQ(RowCaptions(Templates("Primary care")), (QStringList{"Blood pressure", "Weight and height"}));

    // The same action once more, now cancelled: the node still has its three rows.
    test::OnNextModal<TZVEditMeasurementTemplate>([](TZVEditMeasurementTemplate& dialog) { dialog.reject(); });
    node.ActionNew()->trigger();
    EXPECT_EQ(RowCaptions(node).size(), 3) << "Cancel writes nothing";
}

TEST_F(MeasurementTemplatesTest, EditingDropsTermsThatBecameInactiveAndRenumbersTheRest)
{
    // The term is switched off before the node and its dialog read anything. The template still
    // refers to it, which is the state the test needs.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE terms SET active = :active WHERE term_name = :name"))
        .Bind(QStringLiteral("active"), false)
        .Bind(QStringLiteral("name"), QStringLiteral("Pulse"))
        .Exec();
    TMesasurementTemplateRootItem& node = Templates("Primary care");
    // Taken now, because the template is renamed further down and IdOf() looks up by caption.
    const int pressure = IdOf(node, "Blood pressure");
    test::OnNextModal<TZVEditMeasurementTemplate>([](TZVEditMeasurementTemplate& dialog) {
        EXPECT_EQ(dialog.EditName->text(), "Blood pressure");
        EXPECT_EQ(ListCaptions(*dialog.lbSelected), (QStringList{"Blood pressure", "Body position"}));
        dialog.reject();
    });
    node.OnResultProperties(node.ResultItems().At(0));
    // The dialog hid Pulse, yet cancelling leaves all three rows with the numbers 1 to 3 they had
    // before.
    EXPECT_EQ(StoredTerms(pressure), (QStringList{"Blood pressure:1", "Pulse:2", "Body position:3"})) << "Cancel";

    // The term list is not touched here. Accepting is enough to drop Pulse and to number the two
    // that remain 0 and 1.
    test::OnNextModal<TZVEditMeasurementTemplate>([](TZVEditMeasurementTemplate& dialog) {
        dialog.EditName->setText("Blood pressure at rest");
        dialog.MemoDescription->clear();
        dialog.accept();
    });
    // Row 0 is still the same template, as "Blood pressure at rest" also sorts before "Weight and
    // height".
    node.OnResultProperties(node.ResultItems().At(0));
    EXPECT_EQ(StoredTerms(pressure), (QStringList{"Blood pressure:0", "Body position:1"}));
    EXPECT_EQ(ResultRowTexts(node, "|").first(), "Blood pressure at rest|");

    test::OnNextModal<TZVEditMeasurementTemplate>([](TZVEditMeasurementTemplate& dialog) {
        dialog.lbSelected->selectAll();
        QTest::keyClick(dialog.lbSelected, Qt::Key_Delete);
        EXPECT_TRUE(ListCaptions(*dialog.lbSelected).isEmpty());
        dialog.accept();
    });
    node.OnResultProperties(node.ResultItems().At(0));
    EXPECT_TRUE(StoredTerms(pressure).isEmpty()) << "a template without terms";
}

TEST_F(MeasurementTemplatesTest, ATemplateIsDeletedOnlyAfterYes)
{
    TMesasurementTemplateRootItem& node = Templates("Primary care");
    // One answer for each delete below, used in this order: the first question gets No, the second
    // Yes.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    node.OnResultDelete(node.ResultItems().At(1));
    EXPECT_EQ(RowCaptions(node).size(), 2) << "answered No";
    node.OnResultDelete(node.ResultItems().At(1));
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete template Weight and height ?",
                                              "Do you want to delete template Weight and height ?"}));
    EXPECT_EQ(RowCaptions(node), QStringList{"Blood pressure"});
}

TEST(MeasurementTemplateDialogTest, ChosenTermsAreListedOnceAndMoveOnlyWithinTheList)
{
    TZVEditMeasurementTemplate dialog;
    // The dialog takes its terms as name and id pairs, so its lists work here without a server.
    dialog.SetAllTerms({{"Pulse", 1}, {"Temperature", 2}, {"Weight", 3}});
    SelectOnly(*dialog.lbAll, {"Pulse", "Weight"});
    dialog.ButtonAdd->click();
    SelectOnly(*dialog.lbAll, {"Pulse", "Temperature"});
    dialog.ButtonAdd->click();
    // Pulse was chosen in both rounds but is kept once. The second round appends only Temperature,
    // so the order is that of adding and not that of lbAll.
    EXPECT_EQ(dialog.SelectedTerms(), (TNamedIds{{"Pulse", 1}, {"Weight", 3}, {"Temperature", 2}}));

    // Each move starts from the order the one before it left. Up on the first row and Down on the
    // last change nothing, Ctrl+Down on row 0 swaps Pulse and Weight, and with Shift held as well
    // the key moves nothing.
    const struct {
        int current;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList order;
    } moves[] = {
        {0, Qt::Key_Up, Qt::ControlModifier, {"Pulse", "Weight", "Temperature"}},
        {2, Qt::Key_Down, Qt::ControlModifier, {"Pulse", "Weight", "Temperature"}},
        {0, Qt::Key_Down, Qt::ControlModifier, {"Weight", "Pulse", "Temperature"}},
        {1, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, {"Weight", "Pulse", "Temperature"}},
    };
    for (const auto& move : moves) {
        dialog.lbSelected->setCurrentRow(move.current);
        QTest::keyClick(dialog.lbSelected, move.key, move.modifiers);
        EXPECT_EQ(ListCaptions(*dialog.lbSelected), move.order) << move.current;
    }
    // Rows 0 and 2 are selected, with Pulse between them, so removing several lines that are not
    // adjacent is covered.
    SelectOnly(*dialog.lbSelected, {"Weight", "Temperature"});
    dialog.ButtonDelete->click();
    EXPECT_EQ(ListCaptions(*dialog.lbSelected), QStringList{"Pulse"});
}

// The dialog on the demo's "Blood pressure", saved as measurement-template.png.
TEST(MeasurementTemplateScreenshotTest, TheDialogShowsEveryTermBesideTheChosenOnes)
{
    TZVEditMeasurementTemplate dialog;
    dialog.EditName->setText("Blood pressure");
    dialog.MemoDescription->setPlainText("Blood pressure and pulse after five minutes' rest");
    dialog.SetAllTerms({{"Blood pressure", 1},
                        {"Body height", 2},
                        {"Body position", 3},
                        {"Body weight", 4},
                        {"Creatinine", 5},
                        {"Pulse", 6},
                        {"Smoking", 7},
                        {"Temperature", 8}});
    // Body position comes last here although it stands before Pulse among all terms, so the
    // picture shows that the chosen list has an order of its own.
    dialog.SetSelectedTerms({{"Blood pressure", 1}, {"Pulse", 6}, {"Body position", 3}});
    dialog.show();
    const QImage picture = dialog.grab().toImage();
    // The picture goes into the current directory of the test run and replaces one of the same
    // name.
    EXPECT_TRUE(picture.save(QDir::current().filePath("measurement-template.png"), "PNG"));
    // The picture covers the whole dialog, so the list's corner is mapped into the dialog's
    // coordinates.
    const QRect chosenArea(dialog.lbSelected->mapTo(&dialog, QPoint(0, 0)), dialog.lbSelected->size());
    // An empty list would show little but its base colour; more than 100 other pixels mean that
    // the terms were painted.
    EXPECT_GT(test::InkPixels(picture, chosenArea, dialog.lbSelected->palette().color(QPalette::Base)), 100);
}

} // namespace
} // namespace qor
