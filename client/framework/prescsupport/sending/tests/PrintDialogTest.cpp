/*
 * Runs the real print dialog over in-memory rows, with a fixed printer list and a recording
 * callback in place of paper. The fixture owns the rows and the info record; a test fills the
 * rows, builds a dialog with Dialog(), calls Execute() and then compares the recorded forms with
 * the rows left over. Where the dialog is expected to appear, its handler must be registered
 * before Execute(), which does not return until the dialog closes.
 */
#include "FormPrescPrint.h"

#include "DataSet.h"
#include "FieldDefBuilders.h"
#include "ModalDialogs.h"
#include "PrinterCatalog.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace FieldDefBuilders;

// A printer catalog that depends on nothing installed on the machine. The default name is given
// separately, so a test can have printers without a default or make the default differ from the
// first in the list.
class FixedPrinters final : public PrinterCatalog {
public:
    explicit FixedPrinters(QStringList names, QString defaultName = {})
        : m_names(std::move(names)), m_default(std::move(defaultName))
    {
    }
    QList<PrinterInfo> Printers() const override
    {
        QList<PrinterInfo> printers;
        for (const QString& name : m_names)
            printers.append({name});
        return printers;
    }
    QString DefaultPrinterName() const override { return m_default; }
    bool EditProperties(const QString&, QWidget*) const override { return false; }

private:
    QStringList m_names;
    QString m_default;
};

// What one printed form held.
struct PrintedForm {
    QString reportItem;
    QString printer;
    QStringList drugs;
    QString comment;
};

// The datasets are members because the dialog is given their addresses; a dialog created inside a
// test is destroyed before the fixture, so the pointers stay valid for its whole life.
class PrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_items.AddFieldDef(Integer(QStringLiteral("PrescriptionType")));
        m_items.AddFieldDef(Text(QStringLiteral("PrintStatus"), 1));
        m_items.AddFieldDef(Text(QStringLiteral("Drug"), 50));
        m_info.AddFieldDef(Memo(QStringLiteral("PrescribersComment")));
        m_info.AddFieldDef(Text(QStringLiteral("LanguageOfLabel"), 50));
        // The info dataset needs one posted record, since the recording callback reads the comment
        // from the current record.
        m_info.Append();
        m_info.FieldByName(QStringLiteral("PrescribersComment")).SetValue(QStringLiteral("Take with water"));
        m_info.Post();
    }

    void AddRows(const QList<std::pair<int, QString>>& rows)
    {
        // PrintStatus is left unset, so rows differ only in their type and their drug.
        for (const auto& [type, drug] : rows) {
            m_items.Append();
            m_items.FieldByName(QStringLiteral("PrescriptionType")).SetValue(type);
            m_items.FieldByName(QStringLiteral("Drug")).SetValue(drug);
            m_items.Post();
        }
    }

    // A print dialog over the printers whose forms are recorded; the form numbered failAt fails.
    std::unique_ptr<TZVFormPrescPrint> Dialog(const PrinterCatalog& printers, TPrescPrinters saved, int failAt = -1)
    {
        auto dialog = std::make_unique<TZVFormPrescPrint>(
            nullptr, printers, saved, [this](const TPrescPrinters& chosen) { m_savedPrinters = chosen; },
            [this, failAt](const TPrescFormPrintJob& job) {
                PrintedForm form{
                    job.reportItem, job.printerName, {}, job.info.FieldByName(QStringLiteral("PrescribersComment")).AsString()};
                // Walks the rows handed over for this one form, so the list shows how the dialog
                // grouped them.
                for (job.items.First(); !job.items.Eof(); job.items.Next())
                    form.drugs << job.items.FieldByName(QStringLiteral("Drug")).AsString();
                m_printed << form;
                // The form is appended before the comparison, so failAt counts from 1: with failAt
                // 1 the first form is recorded and then reported as failed. The default -1 never
                // equals a size, so nothing fails.
                return m_printed.size() != failAt;
            });
        dialog->SetModuleID(1);
        dialog->SetItems(&m_items);
        dialog->SetPrintInfo(&m_info);
        return dialog;
    }

    // Lists what printing left in the shared dataset, in its order. It moves the dataset's cursor
    // to the end.
    QStringList Remaining()
    {
        QStringList drugs;
        for (m_items.First(); !m_items.Eof(); m_items.Next())
            drugs << m_items.FieldByName(QStringLiteral("Drug")).AsString();
        return drugs;
    }

    DataSet m_items;
    DataSet m_info;
    QList<PrintedForm> m_printed;
    // Stays empty until the dialog calls its save callback, which lets a test tell "nothing saved"
    // from "empty names saved".
    std::optional<TPrescPrinters> m_savedPrinters;
    // Only the second printer differs, so a form of type 1 that went to the wrong printer would
    // show up as "Reception".
    const TPrescPrinters m_allChosen{"Reception", "Safe", "Reception", "Reception"};
};

// Type 0 rows go two to a form, so five rows give 2 + 2 + 1.
TEST_F(PrintDialogTest, FiveOrdinaryRowsPrintAsThreeFormsWithoutADialogWhenEveryPrinterIsChosen)
{
    AddRows({{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}});
    FixedPrinters printers({"Reception", "Safe"}, "Reception");
    auto dialog = Dialog(printers, m_allChosen);
    EXPECT_TRUE(dialog->Execute());
    ASSERT_EQ(m_printed.size(), 3);
    EXPECT_EQ(m_printed[0].drugs, (QStringList{"a", "b"}));
    EXPECT_EQ(m_printed[1].drugs, (QStringList{"c", "d"}));
    EXPECT_EQ(m_printed[2].drugs, QStringList{"e"});
    EXPECT_EQ(m_printed[0].reportItem, QStringLiteral("Prescription_Drug"));
    EXPECT_EQ(m_printed[0].printer, QStringLiteral("Reception"));
    EXPECT_TRUE(Remaining().isEmpty()) << "printed rows are consumed";
    // With the printers already chosen no dialog appears, and the saved choice is not written
    // again.
    EXPECT_FALSE(m_savedPrinters);
}

// A form takes its kind from the first row left and collects later rows of that kind, two for type
// 0 and one for type 1. From x1, a, x2, b, c the first form takes x1; then a leads and picks up b
// past x2; then x2 leads, and c comes last.
TEST_F(PrintDialogTest, TheFirstRowsKindPrintsFirstAndTheOtherKindWaitsInItsOrder)
{
    AddRows({{1, "x1"}, {0, "a"}, {1, "x2"}, {0, "b"}, {0, "c"}});
    FixedPrinters printers({"Reception", "Safe"}, "Reception");
    auto dialog = Dialog(printers, m_allChosen);
    EXPECT_TRUE(dialog->Execute());
    ASSERT_EQ(m_printed.size(), 4);
    EXPECT_EQ(m_printed[0].reportItem, QStringLiteral("Prescription_DrugX"));
    EXPECT_EQ(m_printed[0].printer, QStringLiteral("Safe"));
    EXPECT_EQ(m_printed[0].drugs, QStringList{"x1"});
    EXPECT_EQ(m_printed[1].drugs, (QStringList{"a", "b"}));
    EXPECT_EQ(m_printed[2].drugs, QStringList{"x2"});
    EXPECT_EQ(m_printed[3].drugs, QStringList{"c"});
}

TEST_F(PrintDialogTest, AFailedFormStopsThePrintingAndLeavesTheLaterRows)
{
    AddRows({{0, "a"}, {0, "b"}, {0, "c"}, {1, "x"}});
    FixedPrinters printers({"Reception", "Safe"}, "Reception");
    // Form 1 holds a and b and fails. Both are already taken from the dataset, while c and x were
    // never reached.
    auto dialog = Dialog(printers, m_allChosen, 1);
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(m_printed.size(), 1);
    EXPECT_EQ(Remaining(), (QStringList{"c", "x"})) << "the attempted form's rows go, the others stay";
}

TEST_F(PrintDialogTest, TheFirstUseShowsTheDialogWithSaveSettingsCheckedAndSavesTheChoices)
{
    AddRows({{0, "a"}});
    FixedPrinters printers({"Reception", "Safe"}, "Safe");
    // Empty saved names are what makes Execute() show the dialog here, without SetShowSettings.
    auto dialog = Dialog(printers, {});
    test::OnNextModal<TZVFormPrescPrint>([](TZVFormPrescPrint& shown) {
        EXPECT_TRUE(shown.chkSaveSettings->isChecked());
        EXPECT_EQ(shown.cmbDrugPrinter->currentText(), QStringLiteral("Safe")) << "the default printer is proposed";
        EXPECT_FALSE(shown.pnlAidProv->isVisibleTo(&shown)) << "prescriptions print no aid forms";
        shown.cmbDrugPrinter->setCurrentIndex(0);
        // The field is emptied first so that the typed text replaces the comment from the info
        // record instead of joining it. Key clicks are used so that the change arrives as user
        // typing.
        shown.edtSpecialInformation->setText(QString());
        QTest::keyClicks(shown.edtSpecialInformation, QStringLiteral("Urgent"));
        shown.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(dialog->Execute());
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].printer, QStringLiteral("Reception"));
    EXPECT_EQ(m_printed[0].comment, QStringLiteral("Urgent")) << "the special information goes into the printout";
    ASSERT_TRUE(m_savedPrinters);
    EXPECT_EQ(m_savedPrinters->DrugPrinter, QStringLiteral("Reception"));
    // This box was not touched: the proposed default, "Safe", is saved for it as well.
    EXPECT_EQ(m_savedPrinters->DrugxPrinter, QStringLiteral("Safe"));
}

TEST_F(PrintDialogTest, ASavedPrinterThatIsGonePrintsOnTheDefaultPrinter)
{
    AddRows({{0, "a"}});
    FixedPrinters printers({"Reception", "Safe"}, "Reception");
    TPrescPrinters saved = m_allChosen;
    saved.DrugPrinter = QStringLiteral("Removed");
    auto dialog = Dialog(printers, saved);
    EXPECT_TRUE(dialog->Execute());
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].printer, QStringLiteral("Reception"));
    // The missing name selects nothing in the box, so the fallback to the default happens when
    // printing and is not shown as a choice.
    EXPECT_EQ(dialog->cmbDrugPrinter->currentIndex(), -1);
}

TEST_F(PrintDialogTest, CancelPrintsNothing)
{
    AddRows({{0, "a"}});
    FixedPrinters printers({"Reception"}, "Reception");
    auto dialog = Dialog(printers, m_allChosen);
    // All printers are chosen, so without this the dialog would be passed over and there would be
    // nothing to cancel.
    dialog->SetShowSettings(true);
    test::OnNextModal<TZVFormPrescPrint>([](TZVFormPrescPrint& shown) { shown.reject(); });
    EXPECT_FALSE(dialog->Execute());
    EXPECT_TRUE(m_printed.isEmpty());
    EXPECT_EQ(Remaining(), QStringList{"a"});
}

TEST_F(PrintDialogTest, WithoutDatasetsNothingPrints)
{
    AddRows({{0, "a"}});
    FixedPrinters printers({"Reception"}, "Reception");
    // The two dialogs each lack one dataset, so either one missing is shown to be enough to make
    // Execute() return false.
    auto withoutInfo = Dialog(printers, m_allChosen);
    withoutInfo->SetPrintInfo(nullptr);
    EXPECT_FALSE(withoutInfo->Execute());
    auto withoutItems = Dialog(printers, m_allChosen);
    withoutItems->SetItems(nullptr);
    EXPECT_FALSE(withoutItems->Execute());
    EXPECT_TRUE(m_printed.isEmpty());
}

TEST_F(PrintDialogTest, WithoutPrintersItWarnsAndTheFormsGoToTheReportsPrintDialogForPdf)
{
    AddRows({{0, "a"}});
    test::ScriptedDialogs dialogs;
    // The warning is a modal message; the scripted answer closes it so the test does not wait for
    // a user.
    dialogs.AnswerMessage(mrOk);
    FixedPrinters none({});
    auto dialog = Dialog(none, m_allChosen);
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->cmbDrugPrinter->count(), 0);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("No Printers installed"));
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_TRUE(m_printed[0].printer.isEmpty()) << "no printer named: the report's print dialog chooses";
}

// Type 7 has no form. As the first row it decides the next form's kind, and as it is never
// consumed, a loop that ran until the dataset was empty would not end. Execute() gives up instead,
// and the ordinary row behind it stays too.
TEST_F(PrintDialogTest, ARowOfAnUnknownKindStopsThePrintingInsteadOfLooping)
{
    AddRows({{7, "odd"}, {0, "a"}});
    FixedPrinters printers({"Reception", "Safe"}, "Reception");
    auto dialog = Dialog(printers, m_allChosen);
    EXPECT_FALSE(dialog->Execute());
    EXPECT_TRUE(m_printed.isEmpty());
    EXPECT_EQ(Remaining(), (QStringList{"odd", "a"}));
}

} // namespace
} // namespace qor
