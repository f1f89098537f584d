/*
 * Tests the patient page, its dialog and the patient preview on every backend the suite lists. The
 * pages are driven through their controls, and the outcome is read back with a separate fetch, so
 * a value counts as saved only when storage returns it. Message boxes are answered from a queue
 * that each test fills beforehand, and the recorded calls give the texts shown.
 */
#include "DataSet.h"
#include "EDkClientWorld.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "EconomyDk_PatientAttributes.h"
#include "EconomyDk_PatientData.h"
#include "ModuleCasebookTest.h"
#include "OpenModuleCommand.h"
#include "PatientCardView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using Page = TfrmEconomyDkPatientAttributes;

// Märta's card in Anna's casebook with the economy page; the groups of the world exist.
class EDkPatientPageTest : public test::TModuleCasebookTest<test::EDkClientWorld, TZVEconomyDkData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        // The base may have skipped the test, and a skip doesn't end SetUp by itself; the steps
        // below would still run.
        if (IsSkipped())
            return;
        AddGroups();
        OpenCasebook(m_marta, m_primary);
        // The page lists the agreements of the login user, so "Region" can be chosen only when
        // this user is set before a page opens.
        m_frameData.user.SetID(m_annaUserId);
    }

    std::unique_ptr<Page> OpenPage()
    {
        auto page = std::make_unique<Page>(*m_module);
        page->BindToModule({.party = &m_party,
                            .kind = TModuleCommand::mcPatAttributes,
                            .module = m_module.get(),
                            .moduleId = TModuleID::miEconomyDk});
        // Has to precede ActivatePage, which loads the data of the patient set here.
        page->SetPatientID(m_marta);
        // Set before the activation so that the counter would also show a notice raised by the
        // load itself.
        page->SetOnModified([this](TZVPatientPropertyFrame&) { ++m_modifiedHeard; });
        page->ActivatePage();
        return page;
    }

    std::unique_ptr<TPatientData> Stored()
    {
        // Fetched anew at each call, so no value still held by a page can pass for a stored one.
        auto data = Anna().GetPatientData(m_marta);
        data->Rows().First();
        return data;
    }

    static void Choose(TDataSetCombo& combo, const QString& text)
    {
        const int index = combo.findText(text);
        // The assertion leaves only this function; the calling test runs on with the combo
        // unchanged, and the message names the text not found.
        ASSERT_GE(index, 0) << text.toStdString();
        combo.setCurrentIndex(index);
    }

    // Groups Adult and Group 1, the statistic value, and Region when withAgreement.
    void Fill(Page& page, const QString& statistic, bool withAgreement = true)
    {
        Choose(page.PatientGroup(), "Adult");
        Choose(page.HealthInsuranceGroup(), "Group 1");
        if (withAgreement)
            Choose(page.Agreement(), "Region");
        page.BillStatisticValue().setText(statistic);
    }

    // Counts over all pages a test opens, not per page.
    int m_modifiedHeard = 0;
};

TEST_P(EDkPatientPageTest, ThePageShowsTheStoredDataAndSavesItsChanges)
{
    auto page = OpenPage();
    EXPECT_EQ(page->GetPageCaption(0), "Economy (Dk)");
    // Nothing is stored for the patient yet, so no group is selected although the list is filled,
    // as its first entry shows.
    EXPECT_EQ(page->PatientGroup().currentIndex(), -1);
    EXPECT_EQ(page->PatientGroup().itemText(0), "Child");
    // Loading sets every control, yet none of that may count as a modification.
    EXPECT_EQ(m_modifiedHeard, 0);
    Fill(*page, "ABC123");
    EXPECT_TRUE(page->Modified());
    EXPECT_GT(m_modifiedHeard, 0);
    // The same order as on the card: the check first, then the save, which frees the page's data.
    ASSERT_TRUE(page->ValidatePage());
    page->SavePage();

    auto stored = Stored();
    // The drop-downs show descriptions while the row stores codes: "Adult" is stored as A and
    // "Group 1" as 1.
    EXPECT_EQ(stored->Get(TPatientData::PatientGroup), u'A');
    EXPECT_EQ(stored->Get(TPatientData::HealthInsuranceGroup), u'1');
    EXPECT_EQ(stored->Get(TPatientData::AgreementID), m_region);
    EXPECT_EQ(stored->Get(TPatientData::BillStatisticValue), "ABC123");

    // A new page has only storage to read from, so the texts below prove the way back from code to
    // description.
    auto again = OpenPage();
    EXPECT_EQ(again->PatientGroup().currentText(), "Adult");
    EXPECT_EQ(again->HealthInsuranceGroup().currentText(), "Group 1");
    EXPECT_EQ(again->Agreement().currentText(), "Region");
    EXPECT_EQ(again->BillStatisticValue().text(), "ABC123");
    // The selections made by the load leave the page unmodified, also when there are values to
    // select.
    EXPECT_FALSE(again->Modified());
}

TEST_P(EDkPatientPageTest, TheDeleteKeyClearsTheAgreementAndTheSaveStoresNone)
{
    auto page = OpenPage();
    // The first page stores the agreement, so that the second one has something to clear.
    Fill(*page, "");
    page->SavePage();
    auto cleared = OpenPage();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // sendEvent delivers at once and passes the page's event filter, so the result can be checked
    // on the next line.
    QCoreApplication::sendEvent(&cleared->Agreement(), &del);
    EXPECT_EQ(cleared->Agreement().currentIndex(), -1);
    EXPECT_TRUE(cleared->Modified());
    cleared->SavePage();
    // No agreement is stored as a missing value, not as one that reads 0.
    EXPECT_FALSE(Stored()->Has(TPatientData::AgreementID));
    // The save writes the whole row, so the group must come through the cleared agreement
    // unharmed.
    EXPECT_EQ(Stored()->Get(TPatientData::PatientGroup), u'A');
}

TEST_P(EDkPatientPageTest, TheCheckRefusesMissingGroupsAndStatisticValuesOfAnotherLengthAndKeepsTheInput)
{
    const struct {
        const char* what;
        bool patientGroup;
        bool insuranceGroup;
        QString statistic;
        // The groups are checked before the statistic value, so the case of five characters needs
        // both groups to reach its own message.
        QString message;
    } cases[] = {
        {"no patient group", false, true, "", "You must choose a PatientGroup"},
        {"no insurance group", true, false, "", "You must choose a HealtInsuranceGroup"},
        {"five characters", true, true, "ABC12", "Statistic value must be empty or 6 characters"},
    };
    for (const auto& c : cases) {
        auto page = OpenPage();
        if (c.patientGroup)
            Choose(page->PatientGroup(), "Adult");
        if (c.insuranceGroup)
            Choose(page->HealthInsuranceGroup(), "Group 2");
        page->BillStatisticValue().setText(c.statistic);
        // Two answers, because ValidatePage and StorePatientData each run the check and each show
        // the message.
        m_dialogs.AnswerMessage(ModalResult::mrOk).AnswerMessage(ModalResult::mrOk);
        EXPECT_FALSE(page->ValidatePage()) << c.what;
        EXPECT_FALSE(page->StorePatientData()) << c.what;
        // An answer left over would mean that one of the two calls refused without telling the
        // user.
        EXPECT_TRUE(m_dialogs.AllAnswersUsed());
        EXPECT_EQ(m_dialogs.Calls().back().text, c.message) << c.what;
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
        EXPECT_EQ(page->BillStatisticValue().text(), c.statistic);
        // ValidatePage checks only a modified page; the refusal must leave it so, or the next
        // attempt would pass unchecked.
        EXPECT_TRUE(page->Modified());
    }
    // The five characters of the last case must not have reached storage.
    EXPECT_TRUE(Stored()->Get(TPatientData::BillStatisticValue).isEmpty());
}

TEST_P(EDkPatientPageTest, SixCharactersOrNoneAreAccepted)
{
    // The order matters: the empty value comes second and has to overwrite the stored "XYZ789".
    for (const QString& statistic : {QStringLiteral("XYZ789"), QString()}) {
        auto page = OpenPage();
        // No agreement is chosen, which shows that the check doesn't ask for one.
        Fill(*page, statistic, false);
        ASSERT_TRUE(page->StorePatientData()) << statistic.toStdString();
        EXPECT_EQ(Stored()->Get(TPatientData::BillStatisticValue), statistic);
    }
}

TEST_P(EDkPatientPageTest, TheDialogStoresOnOkAndStaysOpenOnARefusedInput)
{
    TfrmEconomyDkPatientData dialog(*m_module, m_marta);
    EXPECT_EQ(dialog.windowTitle(), "Economy (Dk)");
    dialog.show();
    Fill(dialog.Page(), "ABC12");
    // One answer is enough, since the dialog's OK runs the check once.
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    dialog.btnOKClick();
    EXPECT_TRUE(dialog.isVisible());
    // 0 is the result of a dialog not yet closed, equal to that of a rejected one; the visibility
    // above tells the two apart.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.Page().BillStatisticValue().text(), "ABC12");
    EXPECT_TRUE(Stored()->Get(TPatientData::BillStatisticValue).isEmpty());

    // The same dialog goes on with the groups chosen before, so only the faulty value needs
    // correcting.
    dialog.Page().BillStatisticValue().setText("ABC123");
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored()->Get(TPatientData::BillStatisticValue), "ABC123");
}

TEST_P(EDkPatientPageTest, ThePatientPreviewWritesOnlyTheValuesThePatientHas)
{
    const auto previewText = [this] {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
        command.SetCommand(TModuleCommand::mcPatientPreView);
        TPatientCardView view;
        QWidget* given = &view;
        // The text goes into the view handed in through the pointer; the test reads it from there.
        m_module->CreateFrameForCommand(&m_owner, given, command);
        return view.document()->toPlainText();
    };
    // With nothing stored not even the heading is written.
    EXPECT_EQ(previewText(), "");

    const TEconomyDk economy = Anna();
    // Stored past the page, whose check would refuse a statistic value without the two groups.
    auto data = economy.GetPatientData(m_marta);
    data->Rows().First();
    data->Rows().Edit();
    data->Set(TPatientData::PatientID, m_marta);
    data->Set(TPatientData::BillStatisticValue, QStringLiteral("ABC123"));
    data->Rows().Post();
    economy.SavePatientData(*data);
    EXPECT_EQ(previewText(), "Economy (Dk)\nBill Statistic Value :ABC123");

    auto page = OpenPage();
    Fill(*page, "");
    page->SavePage();
    // The page saved an empty statistic value, so its line is gone, while the groups and the
    // agreement each have one.
    EXPECT_EQ(previewText(), "Economy (Dk)\nAdult\nGroup 1\nRegion");
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkPatientPageTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
