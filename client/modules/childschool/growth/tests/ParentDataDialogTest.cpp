/*
 * Drives the dialog for the parents' measurements and the gestational age, on each backend. The
 * dialog is shown without a modal loop, so a test can type, click and look at it in turn. What was
 * stored is then read back from the module and not from the dialog. Saving replaces the patient's
 * record, so there is one record at most, and none until a save succeeds.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "GrowthCasebookTest.h"
#include "GrowthFacade.h"
#include "frmParent_Data.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GrowthFacade::Fields;
using test::Control;

class ParentDataDialogTest : public test::GrowthCasebookTest {
protected:
    std::unique_ptr<TZVParentData> Shown()
    {
        auto dialog = std::make_unique<TZVParentData>(*m_module);
        dialog->show();
        return dialog;
    }

    // A validator does not stop setText, so typing this way proves nothing about an edit's
    // pattern; Accepts is there for that.
    static void Type(const QWidget& dialog, const char* name, const QString& text)
    {
        Control<QLineEdit>(dialog, name)->setText(text);
    }

    static bool Accepts(const QWidget& dialog, const char* name, const QString& text)
    {
        // validate takes its arguments by reference and may change them, hence the local copies.
        // Only Acceptable counts: a text that is just a possible beginning is Intermediate and
        // gives false.
        QString input = text;
        int position = 0;
        return Control<QLineEdit>(dialog, name)->validator()->validate(input, position) == QValidator::Acceptable;
    }

    std::unique_ptr<DataSet> Saved()
    {
        // The record is fetched anew on each call, so the fields are the stored ones. First puts
        // the cursor on the record before a test reads them.
        std::unique_ptr<DataSet> record = m_module->ParentData();
        record->First();
        return record;
    }
};

TEST_P(ParentDataDialogTest, APatientWithoutRecordGetsEmptyEditsAndOkStoresAllNull)
{
    const auto dialog = Shown();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Parent data"));
    for (const char* edit :
         {"edtMheight", "edtMweight", "edtMhead", "edtFheight", "edtFweight", "edtFhead", "edtGAweeks", "edtGAdays"})
        EXPECT_EQ(Control<QLineEdit>(*dialog, edit)->text(), QString()) << edit;
    // OK on an untouched dialog still stores a record, with the patient as its only value.
    Control<QPushButton>(*dialog, "btnOK")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const std::unique_ptr<DataSet> record = Saved();
    ASSERT_EQ(record->RecordCount(), 1);
    // Walking the definitions instead of a list of names also covers a field that is added later.
    for (const FieldDef& def : record->FieldDefs()) {
        if (def.name != kPatientID) {
            EXPECT_TRUE(record->FieldByName(def.name).IsNull()) << def.name.toStdString();
        }
    }
}

TEST_P(ParentDataDialogTest, TheRecordIsShownChangedAndStoredWithTheCommaLocale)
{
    auto dialog = Shown();
    Type(*dialog, "edtMweight", QStringLiteral("62,5"));
    Type(*dialog, "edtFheight", QStringLiteral("182,"));
    Type(*dialog, "edtGAweeks", QStringLiteral("39"));
    Type(*dialog, "edtGAdays", QStringLiteral("06"));
    Control<QPushButton>(*dialog, "btnOK")->click();
    std::unique_ptr<DataSet> record = Saved();
    // The raw currency value counts ten-thousandths: 62,5 becomes 625000, and 182 with its
    // dangling comma is read as 182 and becomes 1820000.
    EXPECT_EQ(record->FieldByName(kMotherWeight).AsCurrencyRaw(), 625000);
    EXPECT_EQ(record->FieldByName(kFatherHeight).AsCurrencyRaw(), 1820000);
    EXPECT_EQ(record->FieldByName(kGAWeeks).AsInteger(), 39);
    EXPECT_EQ(record->FieldByName(kGADays).AsInteger(), 6);
    EXPECT_EQ(record->FieldByName(kPatientID).AsInteger(), kPatient);

    dialog = Shown();
    EXPECT_EQ(Control<QLineEdit>(*dialog, "edtMweight")->text(), QStringLiteral("62,5"));
    // The days were typed as 06 but stored as a number, so they come back without the zero.
    EXPECT_EQ(Control<QLineEdit>(*dialog, "edtGAdays")->text(), QStringLiteral("6"));
    // An emptied edit stores null, not 0. The weeks are not touched and have to survive the second
    // save with their 39.
    Type(*dialog, "edtMweight", QString());
    Control<QPushButton>(*dialog, "btnOK")->click();
    record = Saved();
    ASSERT_EQ(record->RecordCount(), 1) << "the record is replaced";
    EXPECT_TRUE(record->FieldByName(kMotherWeight).IsNull());
    EXPECT_EQ(record->FieldByName(kGAWeeks).AsInteger(), 39);
}

TEST_P(ParentDataDialogTest, TheEditsTakeOnlyTheirPatterns)
{
    const auto dialog = Shown();
    // In these cases a weight takes one decimal but not two, a head size no leading zero, the days
    // 6 but not 7, with or without a leading zero, and the weeks two digits but not three.
    const struct {
        const char* edit;
        QString text;
        bool accepted;
    } cases[] = {{"edtMweight", "62,5", true}, {"edtMweight", "62,55", false}, {"edtFhead", "058", false},
                 {"edtGAdays", "6", true},     {"edtGAdays", "06", true},      {"edtGAdays", "7", false},
                 {"edtGAweeks", "40", true},   {"edtGAweeks", "400", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Accepts(*dialog, c.edit, c.text), c.accepted) << c.edit << " " << c.text.toStdString();
}

TEST_P(ParentDataDialogTest, EscapeInAnEditClosesWithoutSaving)
{
    const auto dialog = Shown();
    Type(*dialog, "edtFweight", QStringLiteral("80"));
    // The key goes to the edit and not to the dialog: QLineEdit leaves Escape to its parent, and
    // QDialog answers it with a reject.
    QTest::keyClick(Control<QLineEdit>(*dialog, "edtFweight"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(m_module->ParentData()->RecordCount(), 0);
}

TEST_P(ParentDataDialogTest, AFailedSaveIsReportedAndTheDialogStaysOpen)
{
    const auto dialog = Shown();
    Type(*dialog, "edtGAweeks", QStringLiteral("46"));
    // The answer has to be set first, because the error message comes up while the click is still
    // running.
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Control<QPushButton>(*dialog, "btnOK")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls().back().text.contains(QStringLiteral("out of its range")))
        << m_dialogs.Calls().back().text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    // The input stays as typed so that it can be corrected, and nothing of it has been stored.
    EXPECT_EQ(Control<QLineEdit>(*dialog, "edtGAweeks")->text(), QStringLiteral("46"));
    EXPECT_EQ(m_module->ParentData()->RecordCount(), 0);
}

// Each test runs once per backend, so nulls, ranges and replacing the record must work alike on
// them all.
INSTANTIATE_TEST_SUITE_P(Backends, ParentDataDialogTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
