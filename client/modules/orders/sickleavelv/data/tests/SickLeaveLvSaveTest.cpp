/*
 * Runs SaveCertificate against each backend with scripted dialogs in place of the user. One test
 * follows the question for a first sequence number through refused answers to an accepted one; the
 * other checks that different errors pass through without a question. Both compare the dialogs
 * shown and the certificates stored.
 */
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ScriptedDialogs.h"
#include "SickLeaveLvFacade.h"
#include "SickLeaveLvSave.h"
#include "SickLeaveLvServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;

class SickLeaveLvSaveTest : public test::SickLeaveLvWorld {
protected:
    // Reads the certificate back through the facade, so the value compared is the stored one and
    // not that of the recordset that was saved.
    QString SequenceOf(int dataRowId)
    {
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, dataRowId);
        return row->FieldByName(Fields::kSequence).AsString();
    }

    const QDate kJune1{2026, 6, 1};
};

TEST_P(SickLeaveLvSaveTest, WithoutASequenceTheAnswerDecidesWhetherAndHowTheCertificateIsSaved)
{
    struct Case {
        std::optional<QString> answer;
        bool warned;
    };
    // None of these saves; the last answer starts the sequence.
    const Case refused[] = {{"abc", true}, {"0", false}, {"-3", false}, {std::nullopt, false}};
    // Every refusal leaves the user without a sequence, so the next case is asked again.
    for (const Case& c : refused) {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerText(c.answer);
        // The warning is a second dialog and needs an answer of its own; "0", "-3" and a cancel
        // end after the question.
        if (c.warned)
            dialogs.AnswerMessage(mrOk);
        SCOPED_TRACE(c.answer.value_or("(cancelled)").toStdString());
        EXPECT_EQ(SaveCertificate(Anna(), *Certificate(kPatient, kJune1)), 0);
        // This is an ASSERT because the checks below index into the calls.
        ASSERT_EQ(dialogs.Calls().size(), c.warned ? 2u : 1u);
        EXPECT_EQ(dialogs.Calls()[0].caption, "Sequence Nr");
        EXPECT_EQ(dialogs.Calls()[0].text, "Enter your new sequence number.");
        EXPECT_EQ(dialogs.Calls()[0].defaultValue, "0");
        if (c.warned) {
            EXPECT_EQ(dialogs.Calls()[1].text, "Only numbers allowed.");
            EXPECT_EQ(dialogs.Calls()[1].type, MsgDlgType::mtWarning);
        }
        EXPECT_EQ(StoredCount(), 0);
    }

    test::ScriptedDialogs dialogs;
    // Just one answer is scripted for two saves: the first stores 12, and the second, made with
    // number 0, continues at 13.
    dialogs.AnswerText(QStringLiteral("12"));
    const int first = SaveCertificate(Anna(), *Certificate(kPatient, kJune1));
    ASSERT_NE(first, 0);
    EXPECT_EQ(SequenceOf(first), "12");
    // The sequence goes on without asking again.
    EXPECT_EQ(SequenceOf(SaveCertificate(Anna(), *Certificate(kPatient, kJune1.addDays(7), first))), "13");
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    EXPECT_EQ(dialogs.Calls().size(), 1u);
}

TEST_P(SickLeaveLvSaveTest, OtherFailuresReachTheCallerWithoutAQuestion)
{
    // No answers are scripted, since no dialog is expected.
    test::ScriptedDialogs dialogs;
    const std::pair<std::function<void()>, int> cases[] = {
        // Bo may only read.
        {[&] { SaveCertificate(Bo(), *Certificate(kPatient, kJune1)); }, 242},
        {[&] { SaveCertificate(Anna(), *Certificate(kPatient, kJune1, 999)); }, kOriginNotInCasebookCode},
    };
    // The codes must arrive unchanged, which shows that SaveCertificate rethrows whatever is not
    // the missing sequence.
    for (const auto& [save, code] : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(save), code);
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(StoredCount(), 0);
}

// The TEST_P bodies run only through this instantiation, once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvSaveTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
