/*
 * Checks the commands that register and update a patient through the patient card, with and
 * without dialogs installed. A command hands its attribute document to the installed
 * PatientCardDialogs and takes the returned id as its PatientID; an empty answer means cancelled,
 * and Execute returns false. The scripted card installs itself for as long as it lives, so a test
 * without one sees the message shown when no card is available.
 */
#include "FindPatientTestSupport.h"
#include "PatientCardDialogs.h"
#include "ufrmSelectPatient.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The patient card's dialogs answering what the test says and noting what they were given.
class ScriptedPatientCard final : public PatientCardDialogs {
public:
    // Keeps the dialogs that were installed before and puts them back on destruction, so nested
    // cards must be destroyed in reverse order.
    ScriptedPatientCard() : m_previous(InstallPatientCardDialogs(this)) {}
    ~ScriptedPatientCard() override { InstallPatientCardDialogs(m_previous); }

    std::optional<int> RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document) override
    {
        // Noted before answering, so a cancelled call is recorded too.
        codeNumbers.append(document.Patient().CodeNumber());
        return answer;
    }
    std::optional<int> UpdatePatient(const PatientAttributes::TXMLPatientAttributes& document, int patientId) override
    {
        codeNumbers.append(document.Patient().CodeNumber());
        updatedIds.append(patientId);
        return answer;
    }

    // Empty, as at the start, stands for the user cancelling.
    std::optional<int> answer;
    QStringList codeNumbers;
    QList<int> updatedIds;

private:
    PatientCardDialogs* m_previous;
};

PatientAttributes::TXMLPatientAttributes DocumentFor(const QString& codeNumber)
{
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    document.Patient().SetCodeNumber(codeNumber);
    return document;
}

class PatientCardCommandsTest : public ::testing::Test {
protected:
    test::ScriptedDialogs m_dialogs;
};

TEST_F(PatientCardCommandsTest, WithoutThePatientCardTheUserIsToldAndNothingIsDone)
{
    // One answer for each command, since both show the message.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    TRegNewPatient registration;
    registration.SetPatientAttributes(DocumentFor(QStringLiteral("19121212-1212")));
    EXPECT_FALSE(registration.Execute());
    EXPECT_EQ(registration.PatientID, 0);

    TUpdatePatient update;
    update.PatientID = 7;
    EXPECT_FALSE(update.Execute());
    // A failed update keeps the id it was given, where a failed registration stays at 0.
    EXPECT_EQ(update.PatientID, 7);

    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    for (const test::DialogCall& call : m_dialogs.Calls())
        EXPECT_EQ(call.text, QStringLiteral("The patient card is not available."));
}

TEST_F(PatientCardCommandsTest, RegisteringTakesTheNewPatientsIdUnlessCancelled)
{
    ScriptedPatientCard card;
    TRegNewPatient registration;
    registration.SetPatientAttributes(DocumentFor(QStringLiteral("19121212-1212")));
    EXPECT_FALSE(registration.Execute());
    EXPECT_EQ(registration.PatientID, 0);

    card.answer = 42;
    EXPECT_TRUE(registration.Execute());
    EXPECT_EQ(registration.PatientID, 42);
    // Two entries because the cancelled call reached the card as well, and the command kept its
    // document for the second try.
    EXPECT_EQ(card.codeNumbers, QStringList({QStringLiteral("19121212-1212"), QStringLiteral("19121212-1212")}));
}

TEST_F(PatientCardCommandsTest, UpdatingHandsThePatientOverAndTakesTheStoredId)
{
    ScriptedPatientCard card;
    card.answer = 9;
    TUpdatePatient update;
    update.PatientID = 9;
    EXPECT_TRUE(update.Execute());
    EXPECT_EQ(update.PatientID, 9);
    EXPECT_EQ(card.updatedIds, QList<int>({9}));
    // No document was set, so the card receives one with an empty code number; the patient is
    // identified by the id alone.
    EXPECT_EQ(card.codeNumbers, QStringList({QString()}));

    card.answer.reset();
    EXPECT_FALSE(update.Execute());
    // Cancelling in the card is silent: the message belongs to a missing card only.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

} // namespace
} // namespace qor
