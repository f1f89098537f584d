/*
 * Drives the general referral editor and the answer editor through their child controls, looked up
 * by object name, and checks the XML they save. The fixture holds one fake host and one fake
 * source, and NewPart gives each part its own copy of the source, so a test has to change m_source
 * before it makes the part. Round trips save one part, load the content into a second and compare
 * the two.
 */
#include "ChildControls.h"
#include "EdifactCodes.h"
#include "QorGeneralReferral.h"
#include "QorGeneralReferralAnswer.h"
#include "ReferralPartsTestSupport.h"
#include "frGenRefAnswer.h"
#include "frGenRefOrder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using namespace Referrals;

constexpr int kReferralReceiver = 3;

class GeneralReferralEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.addressId = kReferralReceiver;
        // Each entry is a message type and its active flag, so [0][1] is the flag of the referral
        // type.
        m_source.messageTypes[kReferralReceiver] = {{QStringLiteral("QorGeneralReferral"), true},
                                                    {QStringLiteral("QorGeneralReferralAnswer"), true}};
    }

    // The source is set before Initialize, and the callback is attached after it, so notes sent
    // during setup would not be counted. Parts made in one test add to the same counter.
    template <class Part>
    std::unique_ptr<Part> NewPart()
    {
        auto part = std::make_unique<Part>(&m_host);
        part->SetSource(std::make_unique<test::FakeReferralSource>(m_source));
        part->Initialize();
        part->SetOnModified([this](int) { ++m_modifiedNotes; });
        return part;
    }

    test::FakeEditorHost m_host;
    test::FakeReferralSource m_source;
    int m_modifiedNotes = 0;
};

TEST_F(GeneralReferralEditorsTest, AnEmptyReferralIsSendableAndStoresOnlyItsUrgency)
{
    auto part = NewPart<TZVGenRefOrder>();
    EXPECT_TRUE(part->CanSend());
    EXPECT_EQ(ReadGeneralReferral(test::SavedContent(*part)), GeneralReferral{});
    // The raw bytes are searched because a value equal to the default does not show whether its
    // element was written.
    EXPECT_TRUE(test::SavedContent(*part).contains("<Urgent>false</Urgent>"));
    EXPECT_EQ(part->GetAllowedAttachmentKinds(), 2);

    // The first part holds its own copy of the source, so this flag takes effect in the part made
    // on the next line.
    m_source.messageTypes[kReferralReceiver][0][1] = false;
    EXPECT_FALSE(NewPart<TZVGenRefOrder>()->CanSend()) << "an inactive referral type";
}

TEST_F(GeneralReferralEditorsTest, AReferralIsStoredAndReadBackUnchanged)
{
    auto part = NewPart<TZVGenRefOrder>();
    Control<QPlainTextEdit>(*part, "MemoQuestion")->setPlainText(QStringLiteral("Asthma?\nSince May"));
    Control<QCheckBox>(*part, "CheckUrgent")->click();
    Control<QPushButton>(*part, "ButtonAddDia")->click();
    // Column 0 is the diagnosis name and column 1 its code, so this row reads back as the code J45
    // with an empty name.
    Control<QTreeWidget>(*part, "cxTLDia")->topLevelItem(0)->setText(1, QStringLiteral("J45"));
    Control<QPushButton>(*part, "ButtonAddDia")->click();
    // Five edits have been made by now, in the memo, the check box and the list, yet one note was
    // sent.
    EXPECT_EQ(m_modifiedNotes, 1) << "the editor is told at the first change";
    part->SetTitleSuffix(QStringLiteral("to Söderby"));
    EXPECT_EQ(Control<QLabel>(*part, "lblGenRef")->text(), QStringLiteral("General referral, to Söderby"));

    const QByteArray content = test::SavedContent(*part);
    const GeneralReferral referral = ReadGeneralReferral(content);
    EXPECT_TRUE(referral.urgent);
    EXPECT_EQ(referral.diagnoses, (QList<Diagnosis>{{QStringLiteral("J45"), QString()}})) << "the empty row is left out";

    auto stored = NewPart<TZVGenRefOrder>();
    test::LoadContent(*stored, content);
    EXPECT_FALSE(stored->IsModified());
    EXPECT_EQ(m_modifiedNotes, 1) << "reading is no change";
    EXPECT_EQ(Control<QPlainTextEdit>(*stored, "MemoQuestion")->toPlainText(), QStringLiteral("Asthma?\nSince May"));
    EXPECT_EQ(ReadGeneralReferral(test::SavedContent(*stored)), referral);
}

TEST_F(GeneralReferralEditorsTest, ADiagnosisNameTakesTheWidthTheCodeLeaves)
{
    auto part = NewPart<TZVGenRefOrder>();
    part->resize(700, 700);
    m_host.resize(700, 700);
    m_host.show();
    Control<QPushButton>(*part, "ButtonAddDia")->click();
    auto* list = Control<QTreeWidget>(*part, "cxTLDia");
    const QString name = QStringLiteral("Essential (primary) hypertension");
    list->topLevelItem(0)->setText(0, name);
    list->topLevelItem(0)->setText(1, QStringLiteral("I10"));
    // Pending resize and layout events have to run before the widths are measured.
    QCoreApplication::processEvents();

    // The three bounds belong together: name and code must each fit their column, and the two
    // columns must not exceed the visible width.
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(name));
    EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(QStringLiteral("I10")));
    EXPECT_LE(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
}

TEST_F(GeneralReferralEditorsTest, AnAnswerNeedsItsAnswerToBeSavedOrSent)
{
    auto part = NewPart<TZVGenRefAnswer>();
    // ConfirmSave takes both variables by reference; the general text set here has to be replaced
    // by the specific one.
    QString message = QStringLiteral("Save not allowed, data is missing");
    bool show = true;
    EXPECT_FALSE(part->ConfirmSave(message, show));
    EXPECT_EQ(message, QStringLiteral("Field Answer can not be empty."));
    EXPECT_TRUE(show) << "the editor shows the message";
    // Without an answer the saved content is no bytes at all, not a document with empty elements.
    EXPECT_TRUE(test::SavedContent(*part).isEmpty());
    EXPECT_FALSE(part->CanSend());

    Control<QPlainTextEdit>(*part, "MemoAnswer")->setPlainText(QStringLiteral("Normal lungs"));
    EXPECT_TRUE(part->ConfirmSave(message, show));
    EXPECT_TRUE(part->CanSend());
    const GeneralReferralAnswer blank = ReadGeneralReferralAnswer(test::SavedContent(*part));
    EXPECT_EQ(blank.status, QString()) << "the blank status writes none";
    EXPECT_FALSE(test::SavedContent(*part).contains("<Status>"));

    auto* status = Control<QComboBox>(*part, "cmbStatus");
    // The combo box is set by caption, while the saved document carries the code, so the check
    // below expects "X".
    status->setCurrentText(ResultStatusText(QStringLiteral("X")));
    const QByteArray content = test::SavedContent(*part);
    EXPECT_EQ(ReadGeneralReferralAnswer(content).status, QStringLiteral("X"));

    auto stored = NewPart<TZVGenRefAnswer>();
    test::LoadContent(*stored, content);
    EXPECT_FALSE(stored->IsModified());
    EXPECT_EQ(Control<QComboBox>(*stored, "cmbStatus")->currentText(), status->currentText());

    auto unknown = NewPart<TZVGenRefAnswer>();
    // The content is written directly to bring in a status code without a matching entry; the
    // combo box then has to stay on its blank entry, index 0.
    test::LoadContent(*unknown, WriteGeneralReferralAnswer({QString(), QStringLiteral("ZZZ"), QStringLiteral("a")}));
    EXPECT_EQ(Control<QComboBox>(*unknown, "cmbStatus")->currentIndex(), 0) << "an unknown status stays blank";
}

} // namespace
} // namespace qor
