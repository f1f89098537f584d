/*
 * Tests the frame that hosts the pages for a patient's data, partly standing alone as the module
 * makes it and partly inside an open patient card. The frame keeps the patient id until the first
 * LoadPage, which places the pages and hands it to them; later ids are passed on at once. Tests
 * that use the frame member work on the instance made in SetUp, while those that call OpenCard
 * look at the card's own tab frame instead.
 */
#include "Attrib_Patient.h"
#include "frmOtherAddresses.h"
#include "HelpService.h"
#include "OpenModuleCommand.h"
#include "PatientCardTestSupport.h"
#include "Patientattributes2_PatientAttributes.h"
#include "frmPatientPropertyTab.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using PatientAttributes::TXMLPatientAttributes;

// Sets nothing but the name, so the family name field, which shows the part before the comma, is
// enough to tell two such documents apart.
TXMLPatientAttributes DocumentNamed(const QString& name)
{
    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    document.Patient().SetName(name);
    return document;
}

// The module's frame as the module makes it for the patient card.
class PatientAttributesFrameTest : public PatientCardTest {
protected:
    // The base set-up has to run first, since the frame is made by the base fixture's module.
    void SetUp() override
    {
        PatientCardTest::SetUp();
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPatAttributes));
        command.SetCommand(TModuleCommand::mcPatAttributes);
        QWidget* created = nullptr;
        // No parent widget is given, so the frame belongs to the fixture's unique_ptr alone.
        module.CreateFrameForCommand(nullptr, created, command);
        frame.reset(qobject_cast<TfrmPatientattributes2PatientAttributes*>(created));
        // A fatal failure during set-up keeps the test body from running, so the tests can use the
        // frame without checking it.
        ASSERT_NE(frame, nullptr);
    }

    QString FamilyName() const { return frame->findChild<QLineEdit*>(QStringLiteral("edtPatLastName"))->text(); }

    // As a member of the derived class it is destroyed before the base fixture's module, to which
    // it still refers.
    std::unique_ptr<TfrmPatientattributes2PatientAttributes> frame;
};

TEST_F(PatientAttributesFrameTest, TheModulesFrameHoldsThePersonalDataPageAndCreatesThePatient)
{
    EXPECT_EQ(frame->ModuleId(), TModuleID::miPatAttributes);
    EXPECT_EQ(frame->DataModule(), &module);
    EXPECT_TRUE(frame->CreatesPatient());
    EXPECT_EQ(frame->PageCount(), 7);
    // Guards the indexing below, which a wrong count would send out of range.
    ASSERT_EQ(frame->Pages().size(), 7);
    EXPECT_EQ(frame->Pages()[0], &frame->PatientPage());
    EXPECT_EQ(frame->Pages()[1], &frame->OtherAddressesPage());
    EXPECT_EQ(frame->GetPageCaption(0), QStringLiteral("Patient"));
    EXPECT_EQ(frame->GetPageCaption(1), QStringLiteral("Other addresses"));
    EXPECT_EQ(frame->GetPageCaption(2), QStringLiteral("Relatives"));
    EXPECT_EQ(frame->GetPageCaption(5), QStringLiteral("Employer"));
    // The page exists as soon as the frame does, but stays hidden while no page has been selected.
    EXPECT_TRUE(frame->PatientPage().isHidden());
}

TEST_F(PatientAttributesFrameTest, ThePagesTakeThePatientOnTheFirstLoadAndFollowItAfterwards)
{
    const int first = StorePatient(NewCodeNumber(QDate(1970, 1, 2), true), QStringLiteral("Ek, Jan"), QDate(1970, 1, 2));
    const int second = StorePatient(NewCodeNumber(QDate(1971, 1, 2), true), QStringLiteral("Ek, Per"), QDate(1971, 1, 2));
    frame->SetPatientID(first);
    // Before the first load the id stays with the frame, and the page still reports 0.
    EXPECT_EQ(frame->PatientPage().PatientID(), 0);
    EXPECT_FALSE(frame->Initialized());

    frame->LoadPage();
    TAttrib_Patient& page = frame->PatientPage();
    EXPECT_TRUE(frame->Initialized());
    EXPECT_EQ(page.PatientID(), first);
    EXPECT_EQ(page.ModuleId(), TModuleID::miPatAttributes);
    EXPECT_EQ(page.DataModule(), &module);
    EXPECT_EQ(page.parentWidget(), frame.get());

    // Once the pages are placed, a new id reaches them directly; no further LoadPage is needed.
    frame->SetPatientID(second);
    EXPECT_EQ(page.PatientID(), second);
}

TEST_F(PatientAttributesFrameTest, ASecondLoadHandsThePagesTheNewDocumentWithoutPlacingThemAgain)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1970, 1, 2), true), QStringLiteral("Ek, Jan"), QDate(1970, 1, 2));
    frame->SetPatientID(patientId);
    frame->SetPatientDocument(DocumentNamed(QStringLiteral("Ek, Jan")));
    frame->LoadPage();
    // Filling the page from a document does not count as an edit.
    EXPECT_FALSE(frame->PatientPage().Modified());

    frame->SetNewPatient(true);
    frame->SetPatientDocument(DocumentNamed(QStringLiteral("Ekholm, Jan")));
    frame->SetOnModified([](TZVPatientPropertyFrame&) {});
    frame->LoadPage();
    // The flag was set on the frame between the two loads and must not reach the page, although
    // the new document does.
    EXPECT_FALSE(frame->PatientPage().NewPatient());
    EXPECT_EQ(FamilyName(), QStringLiteral("Ekholm"));
    // Unlike the first load, handing over a second document leaves the frame and its first page
    // modified.
    EXPECT_TRUE(frame->IsModified());
    EXPECT_TRUE(frame->IsPageModified(0));
}

TEST_F(PatientAttributesFrameTest, SelectingThePageShowsItWithItsHelp)
{
    frame->SetNewPatient(true);
    frame->LoadPage();
    frame->SelectSubPage(0);
    EXPECT_FALSE(frame->PatientPage().isHidden());
    EXPECT_TRUE(frame->PatientPage().Loaded());
    EXPECT_EQ(frame->CurrentPage(), 0);
    EXPECT_EQ(HelpContextOf(frame.get()), TAttrib_Patient::kHelpContext);
}

TEST_F(PatientAttributesFrameTest, RefreshReloadsTheShownPageDroppingItsEdits)
{
    const int patientId = StorePatient(NewCodeNumber(QDate(1970, 1, 2), true), QStringLiteral("Ek, Jan"), QDate(1970, 1, 2));
    OpenCard(patientId);
    // This is the card's own frame, not the one made in SetUp.
    auto& cardFrame = *card->PropertyTab().TabFrame(0);
    Control<QLineEdit>("edtPatLastName").setText(QStringLiteral("Ekholm"));
    // Without this the checks after the refresh would prove nothing, as a page that never noticed
    // the edit would pass them too.
    ASSERT_TRUE(Page().Modified());

    // Goes back to the stored patient: Ek, Jan puts Ek in place of the typed Ekholm, and both page
    // and frame lose their modified state.
    cardFrame.RefreshPage();
    EXPECT_EQ(Control<QLineEdit>("edtPatLastName").text(), QStringLiteral("Ek"));
    EXPECT_FALSE(Page().Modified());
    EXPECT_FALSE(cardFrame.IsModified());
}

TEST_F(PatientAttributesFrameTest, ARefusingPageIsBroughtToFront)
{
    OpenCard(0);
    auto& cardFrame = *qobject_cast<TfrmPatientattributes2PatientAttributes*>(card->PropertyTab().TabFrame(0));
    QList<int> shown;
    cardFrame.SetOnShowPage([&shown](TZVPatientPropertyFrame&, int pageIndex) { shown.append(pageIndex); });
    // Only the birth date is entered. The registration test below uses the same date and succeeds
    // once a last name is filled in, so here the absent name causes the refusal.
    Type("edtBirthDate", QStringLiteral("1948-03-12"));
    // The reply is prepared in advance because the refusal shows a message during ValidatePage.
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(cardFrame.ValidatePage());
    // One call with index 0: the refusing page is requested once, and no other page is.
    EXPECT_EQ(shown, QList<int>{0});
}

TEST_F(PatientAttributesFrameTest, RegisteringAPatientGivesTheFrameTheNewId)
{
    // Id 0 opens the card without an existing patient, so pressing OK registers a new one.
    OpenCard(0);
    Control<QLineEdit>("edtPatLastName").setText(QStringLiteral("Ek"));
    Type("edtBirthDate", QStringLiteral("1948-03-12"));
    ASSERT_TRUE(PressOk());
    TZVPatientPropertyFrame* cardFrame = card->PropertyTab().TabFrame(0);
    // The id assigned on registration must replace 0 in three places, which have to agree: the
    // card, its frame and the page.
    EXPECT_GT(cardFrame->PatientID(), 0);
    EXPECT_EQ(cardFrame->PatientID(), card->GetPatientID());
    EXPECT_EQ(Page().PatientID(), card->GetPatientID());
}

} // namespace
} // namespace qor::test
