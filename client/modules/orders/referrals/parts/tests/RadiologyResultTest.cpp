/*
 * Drives the radiology result editor through its child controls, found by object name, and checks
 * both the widgets and the XML it saves. The editor keeps a tree of examinations, their methods
 * and the methods' findings, and one set of detail fields that follows the focused row. Much of
 * what is tested is the traffic between the two: a name goes to its row at once, a comment when
 * the focus leaves the row. Saved content is parsed again with ReadRadiologyResult, so the tests
 * compare values and not XML text.
 */
#include "ChildControls.h"
#include "EdifactCodes.h"
#include "RadiologyResultXML.h"
#include "ReferralPartsTestSupport.h"
#include "ScriptedDialogs.h"
#include "frRadResult.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using namespace Referrals;

// The host's address and the key in the fake source's message types must be the same number, or
// the part finds no types for its receiver.
constexpr int kResultReceiver = 5;

class RadiologyResultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag beside the type is false, meaning inactive. The tests start from this state to
        // show that an inactive type is enough for sending a result.
        m_source.messageTypes[kResultReceiver] = {{QStringLiteral("QorRadiologyResult"), false}};
        m_host.addressId = kResultReceiver;
    }

    // The source has to be in place before Initialize. Each part gets a copy of m_source made at
    // this moment, so a test that wants other message types changes m_source first and then makes
    // a new part; parts made earlier keep theirs. The host is shared by all parts of a test.
    std::unique_ptr<TZVRadiologyResult> NewPart()
    {
        auto part = std::make_unique<TZVRadiologyResult>(&m_host);
        part->SetSource(std::make_unique<test::FakeReferralSource>(m_source));
        part->Initialize();
        return part;
    }

    // Replaces the whole text of the field. setText emits textChanged but not textEdited, so the
    // part has to react to the former for these tests to see an effect.
    static void Type(TZVRadiologyResult& part, const char* field, const char* text)
    {
        Control<QLineEdit>(part, field)->setText(QString::fromUtf8(text));
    }

    test::FakeEditorHost m_host;
    test::FakeReferralSource m_source;
};

TEST_F(RadiologyResultTest, AddBuildsTheTreeByTheFocusedRowAndTheDetailTabFollowsIt)
{
    auto part = NewPart();
    auto* tree = Control<QTreeWidget>(*part, "cxTLExam");
    auto* details = Control<QTabWidget>(*part, "pgcExam");
    EXPECT_FALSE(details->isEnabled());
    auto* add = Control<QPushButton>(*part, "btnAdd");
    // With an empty tree there is no focused row to go by, and Add makes a top-level examination
    // with one method and one finding below it.
    add->click();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->childCount(), 1) << "an examination comes with a method and a finding";
    EXPECT_TRUE(details->isEnabled());
    EXPECT_EQ(details->currentIndex(), 0);
    Type(*part, "edtExName", "Knee");
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Knee")) << "the name reaches the row at once";

    // The tab index equals the depth of the focused row: 0 for an examination, 1 for a method, 2
    // for a finding. Add makes a sibling at that same depth, which is why the counts below go from
    // 1 to 2 under an unchanged parent.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(details->currentIndex(), 1);
    add->click();
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2) << "a method under the focused method's examination";
    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
    EXPECT_EQ(details->currentIndex(), 2);
    add->click();
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->childCount(), 2) << "a finding under the focused finding's method";
    tree->setCurrentItem(tree->topLevelItem(0));
    add->click();
    EXPECT_EQ(tree->topLevelItemCount(), 2);
    // Just the tab bar is disabled. The tab widget itself stays enabled, since otherwise the
    // fields on its pages could not be edited.
    EXPECT_FALSE(details->tabBar()->isEnabled()) << "the user cannot switch the tab";
}

TEST_F(RadiologyResultTest, SendingNeedsAReceiverOfResultsAndContentWhateverTheTypeIsActive)
{
    auto part = NewPart();
    EXPECT_TRUE(part->ReceiverAcceptsResult()) << "an inactive type still takes the result";
    EXPECT_FALSE(part->CanSend()) << "nothing entered";
    Control<QPlainTextEdit>(*part, "memMedOpinion")->setPlainText(QStringLiteral("Normal"));
    EXPECT_TRUE(part->CanSend());
    EXPECT_TRUE(part->IsModified());
    EXPECT_EQ(ReadRadiologyResult(test::SavedContent(*part)).medicalOpinion, QStringLiteral("Normal"));

    // Now the type is active but is the order type. The opinion entered below gives the part
    // content, so the refusal can come from the receiver alone.
    m_source.messageTypes[kResultReceiver] = {{QStringLiteral("QorRadiologyOrder"), true}};
    auto other = NewPart();
    Control<QPlainTextEdit>(*other, "memMedOpinion")->setPlainText(QStringLiteral("Normal"));
    EXPECT_FALSE(other->CanSend());
    EXPECT_TRUE(test::SavedContent(*NewPart()).isEmpty()) << "an empty result writes nothing";
    EXPECT_EQ(other->GetAllowedAttachmentKinds(), 2);
}

TEST_F(RadiologyResultTest, OnlyNamedRowsAreSavedAndAStoredResultReadsBackWithoutItsReference)
{
    auto part = NewPart();
    auto* tree = Control<QTreeWidget>(*part, "cxTLExam");
    Control<QPushButton>(*part, "btnAdd")->click();
    // The spaces around the name are there on purpose: the saved examination is expected to be
    // called Knee without them.
    Type(*part, "edtExName", " Knee ");
    Control<QComboBox>(*part, "cmbLocation")->setCurrentIndex(1);
    Control<QPlainTextEdit>(*part, "memExComment")->setPlainText(QStringLiteral("Standing"));
    // Moving to the method row is what stores the comment typed above. The fields from here on
    // belong to the method.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    Type(*part, "edtMethodName", "X-ray");
    Type(*part, "edtMethodCode", "XR");
    Control<QPushButton>(*part, "btnAdd")->click(); // a second method, left unnamed, with a finding
    // Add moved the focus to the new method, so this clears the new row's name and X-ray stays as
    // typed on the first one.
    Type(*part, "edtMethodName", "");
    Control<QPushButton>(*part, "btnAdd")->click();
    Control<QComboBox>(*part, "cmbStatus")->setCurrentIndex(1);

    const RadiologyResult saved = ReadRadiologyResult(test::SavedContent(*part));
    ASSERT_EQ(saved.examinations.size(), 1) << "an unnamed examination is not saved";
    const PerformedExamination& knee = saved.examinations[0];
    EXPECT_EQ(knee.name, QStringLiteral("Knee"));
    EXPECT_EQ(knee.location, QStringLiteral("L"));
    EXPECT_EQ(knee.comment, QStringLiteral("Standing")) << "the comment reached the row when the focus left it";
    ASSERT_EQ(knee.methods.size(), 1) << "an unnamed method and its findings are not saved";
    EXPECT_EQ(knee.methods[0].code, QStringLiteral("XR"));
    // Add gave the first method a finding of its own, but nobody named it, so it is dropped
    // although its method is kept.
    EXPECT_TRUE(knee.methods[0].findings.isEmpty());
    // The status is saved as a code, not as the caption in the box, so the expected value is
    // looked up from the caption of the same item.
    EXPECT_EQ(saved.status, CreateEdifactCodes().GetValue(Control<QComboBox>(*part, "cmbStatus")->itemText(1)));

    // The reference cannot be entered in the editor, so it is put into the parsed result and
    // written out as if received. The final comparison is with saved, which has no reference, and
    // not with stored.
    RadiologyResult stored = saved;
    stored.examinations[0].reference = QStringLiteral("https://pacs.example/1");
    auto reread = NewPart();
    test::LoadContent(*reread, WriteRadiologyResult(stored));
    // Loading fills many fields, yet none of that may count as an edit by the user.
    EXPECT_FALSE(reread->IsModified());
    EXPECT_TRUE(Control<QTabWidget>(*reread, "pgcExam")->isEnabled());
    EXPECT_EQ(Control<QLineEdit>(*reread, "edtExName")->text(), QStringLiteral("Knee"));
    auto* rereadTree = Control<QTreeWidget>(*reread, "cxTLExam");
    rereadTree->setCurrentItem(rereadTree->topLevelItem(0)->child(0));
    EXPECT_TRUE(Control<QWidget>(*reread, "HyperLbl")->isEnabled()) << "a method shows its examination's reference";
    EXPECT_EQ(ReadRadiologyResult(test::SavedContent(*reread)), saved) << "the reference is never saved";
}

TEST_F(RadiologyResultTest, RemovingARowWithDataAsksFirst)
{
    auto part = NewPart();
    auto* tree = Control<QTreeWidget>(*part, "cxTLExam");
    Control<QPushButton>(*part, "btnAdd")->click();
    Control<QPushButton>(*part, "btnAdd")->click();
    Type(*part, "edtExName", "Second");
    test::ScriptedDialogs dialogs;
    // Answers are used up in sequence: No for the first question, Yes for the second. The third
    // removal hits the unnamed first examination and asks nothing, so the number of calls stays at
    // 2.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Control<QPushButton>(*part, "btnRemove")->click();
    EXPECT_EQ(tree->topLevelItemCount(), 2) << "No keeps it";
    Control<QPushButton>(*part, "btnRemove")->click();
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0)) << "the previous sibling takes the focus";
    EXPECT_EQ(dialogs.Calls().size(), 2u);
    Control<QPushButton>(*part, "btnRemove")->click();
    EXPECT_EQ(tree->topLevelItemCount(), 0) << "an empty row goes without a question";
    EXPECT_EQ(dialogs.Calls().size(), 2u);
}

TEST_F(RadiologyResultTest, RemovingTheFirstExaminationShowsTheRowThatTakesItsPlace)
{
    auto part = NewPart();
    auto* tree = Control<QTreeWidget>(*part, "cxTLExam");
    auto* add = Control<QPushButton>(*part, "btnAdd");
    add->click();
    Type(*part, "edtExName", "Knee");
    add->click();
    Type(*part, "edtExName", "Hip");
    // Going back to Knee and typing a comment leaves that comment in the field alone, not yet
    // stored in the row. Removing the row now must discard it, or it would end up on Hip, which
    // moves up to index 0.
    tree->setCurrentItem(tree->topLevelItem(0));
    Control<QPlainTextEdit>(*part, "memExComment")->setPlainText(QStringLiteral("Standing"));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    Control<QPushButton>(*part, "btnRemove")->click();

    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    EXPECT_EQ(Control<QLineEdit>(*part, "edtExName")->text(), QStringLiteral("Hip"));
    EXPECT_TRUE(Control<QPlainTextEdit>(*part, "memExComment")->toPlainText().isEmpty())
        << "the removed row's comment is not left in the fields";
    // Leaving Hip's row makes the part store the comment field. If Knee's text were still there,
    // this step would write it into Hip and the saved result would show it.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    const RadiologyResult saved = ReadRadiologyResult(test::SavedContent(*part));
    ASSERT_EQ(saved.examinations.size(), 1);
    EXPECT_EQ(saved.examinations[0].name, QStringLiteral("Hip"));
    EXPECT_TRUE(saved.examinations[0].comment.isEmpty()) << "leaving the row stored nothing of the removed one";
}

} // namespace
} // namespace qor
