/*
 * Tests the vaccine register's nodes in the console: editing, adding, deleting, exporting and
 * importing. Active vaccines are listed in "Vaccines" and the others in its child "Inactive",
 * which is a node of the same class. Each test queues its dialog handlers, message answers and
 * file names before it triggers the action that uses them. Results are read from the node's rows,
 * from the exported file or straight from the vaccine table.
 */
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "AdminVaccineFacade.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditPresc.h"
#include "EditVaccine.h"
#include "ModalDialogs.h"
#include "MessageDialogs.h"
#include "RegImport.h"
#include "SqlQuery.h"
#include "QorData.h"
#include "ScriptedDialogs.h"
#include "VaccineNodes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

using test::Child;
using test::ResultRowTexts;
using test::Row;
using test::Trigger;

// Reads the rows the node holds at the moment of the call and does not refresh it, so a test has
// to refresh a node that was changed from elsewhere.
QStringList Captions(const TScopeItem& node)
{
    QStringList captions;
    for (int i = 0; i < node.ResultItems().Count(); ++i)
        captions << node.ResultItems().At(i).Text();
    return captions;
}

// The console on the embedded demo server with its vaccine register, all active.
class VaccineNodesTest : public ::testing::Test {
protected:
    TVaccineRootItem& Vaccines()
    {
        return Child<TVaccineRootItem>(Child<TZVScopeItem>(m_world->LoggedInServer(), "Registers"), "Vaccines");
    }
    TVaccineRootItem& Inactive() { return Child<TVaccineRootItem>(Vaccines(), "Inactive"); }

    // std::in_place builds the world inside the optional together with the fixture, without
    // copying or moving one. The world is destroyed after the dialogs, as it is declared first.
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(VaccineNodesTest, ClearingActiveMovesAVaccineToInactiveWhichHasNoChildOfItsOwn)
{
    TVaccineRootItem& vaccines = Vaccines();
    EXPECT_EQ(Captions(vaccines).mid(0, 3), (QStringList{"Influenza", "DTP-IPV", "MMR"})) << "the register's order";
    EXPECT_TRUE(Captions(Inactive()).isEmpty());
    test::OnNextModal<TfrmVaccine>([](TfrmVaccine& dialog) {
        EXPECT_EQ(dialog.DBLookupAdministration->currentText(), "Subcutaneous");
        EXPECT_TRUE(dialog.DBCheckActive->isChecked());
        dialog.DBCheckActive->setChecked(false);
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    vaccines.OnResultProperties(Row(vaccines, "MMR"));
    // The node on which the dialog was opened shows the change without a refresh by the test.
    EXPECT_FALSE(Captions(vaccines).contains("MMR"));
    TVaccineRootItem& inactive = Inactive();
    // This node's rows were read as empty above, and the edit ran on its parent, so it is
    // refreshed before it is read again.
    inactive.Refresh();
    EXPECT_EQ(Captions(inactive), QStringList{"MMR"});
    // The node has the same class as its parent, so this checks that the "Inactive" child is not
    // nested without end.
    EXPECT_EQ(inactive.ScopeItems().Count(), 0);
    vaccines.Refresh();
    // Refreshing repeatedly must not add a second "Inactive" child.
    vaccines.Refresh();
    EXPECT_EQ(Vaccines().ScopeItems().Count(), 1);
}

TEST_F(VaccineNodesTest, ANewVaccineNeedsANameAndAValidInfoUrlAndIsActive)
{
    // The vaccine is added from the "Inactive" node on purpose: it must still start as active and
    // turn up in the parent node.
    TVaccineRootItem& inactive = Inactive();
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    test::OnNextModal<TfrmVaccine>([](TfrmVaccine& dialog) {
        EXPECT_TRUE(dialog.DBCheckActive->isChecked());
        // The name is still empty at this point, so the first click meets both errors. Two
        // messages are expected, the name first, and the dialog stays open for the corrections.
        dialog.DBMemoInfoURL->setPlainText("<a href=broken");
        dialog.findChild<QPushButton*>("btnOK")->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.DBEditName->setText("Yellow fever");
        dialog.DBMemoInfoURL->clear();
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    Trigger(inactive, inactive.ActionNewVaccine());
    ASSERT_GE(m_dialogs.Texts().size(), 2);
    EXPECT_EQ(m_dialogs.Texts().first(), "Name is required");
    EXPECT_EQ(m_dialogs.Texts().at(1), "Info Url syntax not valid.");
    EXPECT_TRUE(Captions(inactive).isEmpty());
    // The action ran on the child node, so the parent is refreshed before its rows are read.
    Vaccines().Refresh();
    EXPECT_EQ(Captions(Vaccines()).last(), "Yellow fever");

    m_dialogs.AnswerMessage(mrYes);
    Vaccines().OnResultDelete(Row(Vaccines(), "Yellow fever"));
    // The two messages of the dialog are still in the list, so the question is taken from its end.
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete vaccine: Yellow fever ?");
    EXPECT_FALSE(Captions(Vaccines()).contains("Yellow fever"));
}

TEST_F(VaccineNodesTest, TheExportHoldsTheActiveVaccinesWithTheirTerms)
{
    TVaccineRootItem& vaccines = Vaccines();
    // One vaccine is made inactive before the export, since the register starts with none and the
    // last check would otherwise prove nothing.
    test::OnNextModal<TfrmVaccine>([](TfrmVaccine& dialog) {
        dialog.DBCheckActive->setChecked(false);
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    vaccines.OnResultProperties(Row(vaccines, "Rotavirus"));
    QTemporaryDir folder;
    const QString file = folder.filePath("vaccines.xml");
    m_dialogs.AnswerFiles({file});
    Trigger(vaccines, vaccines.ActionExport());
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegVaccine().Count(), 1);
    TXMLRegVaccine exported = document.Data().RegVaccine().Items(0);
    // The node has dropped "Rotavirus" by now, so its row count is the number of vaccines the file
    // should hold.
    ASSERT_EQ(exported.Count(), vaccines.ResultItems().Count());
    // Index 2 is "MMR" because the file keeps the order of the list, where it comes third.
    TXMLVaccine mmr = exported.Items(2);
    EXPECT_EQ(mmr.Name(), "MMR");
    EXPECT_EQ(mmr.Administration().Term().TermName(), "Subcutaneous");
    EXPECT_EQ(mmr.Location().Term().TermName(), "Left upper arm");
    EXPECT_EQ(mmr.ATC(), "J07BD52");
    for (int i = 0; i < exported.Count(); ++i)
        EXPECT_NE(exported.Items(i).Name(), "Rotavirus") << "inactive ones stay out";
}

// The export, imported back after a change: vaccines are matched by name, restored and made
// active; a name the file gives twice adds one vaccine.
TEST_F(VaccineNodesTest, AnImportUpdatesVaccinesOfTheFilesNamesAndAddsTheOthers)
{
    TVaccineRootItem& vaccines = Vaccines();
    QTemporaryDir folder;
    const QString file = folder.filePath("vaccines.xml");
    m_dialogs.AnswerFiles({file});
    Trigger(vaccines, vaccines.ActionExport());
    TXMLQorData document = LoadQorData(file);
    TXMLRegVaccine exported = document.Data().RegVaccine().Items(0);
    // Both copies have the same name but different diseases, which shows later which of them was
    // kept. The line breaks test how the import stores a text of several lines.
    for (int copy = 0; copy < 2; ++copy) {
        TXMLVaccine added = exported.Add();
        added.SetName(QStringLiteral("Tick-borne encephalitis"));
        added.SetDisease(copy == 0 ? QStringLiteral("TBE\nfirst") : QStringLiteral("TBE\nsecond\n"));
        added.Administration().Term().SetTermName(QStringLiteral("Intramuscular"));
    }
    WriteQorDataToFile(document, file);
    const auto count = [this] {
        return SqlQuery(m_world->Db(), QStringLiteral("SELECT COUNT(*) FROM vaccine_register")).ExecScalar().toInt();
    };
    const int before = count();
    // The row is spoiled after the export, so the three values checked below can only come back
    // through the import.
    SqlQuery(m_world->Db(), QStringLiteral("UPDATE vaccine_register SET atc = 'X', active = FALSE, location_id = NULL "
                                           "WHERE name = 'MMR'"))
        .Exec();

    // The import needs a file name and, for its message, an OK. Both are queued before the action,
    // as is the handler that clicks the import button.
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>(
        [](TFormRegImport& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click(); });
    Trigger(vaccines, vaccines.ActionImport());

    // The file gives the new name twice, but only one row is added.
    EXPECT_EQ(count(), before + 1);
    const auto value = [this](const char* column, const char* name) {
        // A column name cannot be a bound parameter, so it is put into the text, while the
        // vaccine's name is bound.
        return SqlQuery(m_world->Db(),
                        QStringLiteral("SELECT %1 FROM vaccine_register WHERE name = :name").arg(QLatin1String(column)))
            .Bind(QStringLiteral("name"), QLatin1String(name))
            .ExecScalar();
    };
    EXPECT_EQ(value("atc", "MMR").toString(), "J07BD52");
    EXPECT_TRUE(value("active", "MMR").toBool());
    EXPECT_FALSE(value("location_id", "MMR").isNull());
    // The second copy's "TBE\nsecond\n" is what remains: its inner line break is stored as a
    // carriage return and line feed, and the one at its end is dropped.
    EXPECT_EQ(value("disease", "Tick-borne encephalitis").toString(), "TBE\r\nsecond");
    EXPECT_EQ(value("manufacturer", "Tick-borne encephalitis").toString(), "");
    // The file holds only the term's name. The import must have turned it into a term id, which is
    // resolved back to the name here.
    const QVariant administration = value("administration_id", "Tick-borne encephalitis");
    EXPECT_EQ(SqlQuery(m_world->Db(), QStringLiteral("SELECT term_name FROM terms WHERE term_id = :id"))
                  .Bind(QStringLiteral("id"), administration)
                  .ExecScalar()
                  .toString(),
              "Intramuscular");
}

} // namespace
} // namespace qor
