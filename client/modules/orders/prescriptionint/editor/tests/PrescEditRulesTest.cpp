/*
 * Checks the rules behind the editor's choices without opening the editor itself. Each test writes
 * rows for one patient and journal, reads them back through facade calls, and hands the resulting
 * datasets to plain functions that build the diagnosis and receiver lists or match drug codes
 * against signals. The send and print rules take only a receiver id and one external flag per
 * line. Rows have to be written before the facade call, since the functions see only the dataset
 * fetched.
 */
#include "DateUtils.h"
#include "DiagnoseServer.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "PrescEditRules.h"
#include "PrescFacade.h"
#include "PrescIntWorld.h"
#include "SqlQuery.h"
#include "WarningServer.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;

// Flattens each entry to "kind text", for example "0 |date|E11|Diabetes|", so one comparison
// covers kinds, texts and order together.
QStringList Texts(const QList<TPrescDiagnosisEntry>& entries)
{
    QStringList texts;
    for (const TPrescDiagnosisEntry& entry : entries)
        texts << QString::number(entry.kind) + u' ' + entry.text;
    return texts;
}

// Märta's casebook: the chronic diabetes with one further code, the contact pharyngitis, the
// warning N02 (in force), an ended warning J01, the allergy M01AE and the pregnancy signal G03.
class PrescEditRulesTest : public PrescIntWorld {
protected:
    // The further text and its code go into two parallel lists, so both get one element or both
    // stay empty. Any kind other than the chronic one is stored as not chronic.
    void AddDiagnosis(int kind, const char* code, const char* name, const char* furtherCode = nullptr)
    {
        test::SaveNewDiagnose(Anna(),
                              {.patientId = m_marta,
                               .journalTypeId = m_primary,
                               .code = QString::fromLatin1(code),
                               .name = QString::fromLatin1(name),
                               .chronic = kind == PrescFacade::kChronicDiagnoses,
                               .complements = furtherCode ? QStringList{QStringLiteral("further")} : QStringList(),
                               .dataDate = QDate(2026, 3, 1).startOfDay(),
                               .complementCodes = furtherCode ? QStringList{QString::fromLatin1(furtherCode)} : QStringList()});
    }

    // Inserts the row directly, with a fixed text, since the tests vary only the code and the
    // category.
    void AddAttention(const char* atc, const char* category)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO patient_attentions (patient_id, journal_type_id, text, atc_code, "
                                      "category) VALUES (:p, :t, 'signal', :a, :c)"))
            .Bind(QStringLiteral("p"), m_marta)
            .Bind(QStringLiteral("t"), m_primary)
            .Bind(QStringLiteral("a"), QString::fromLatin1(atc))
            .Bind(QStringLiteral("c"), QString::fromLatin1(category))
            .Exec();
    }
};

TEST_P(PrescEditRulesTest, TheDiagnosisListHoldsChronicThenContactDiagnosesWithTheirCodes)
{
    // With no diagnoses at all the list still has its prompt entry, but neither of the two
    // headings.
    auto [noneChronic, noCodes] = FacadeProxy::Call(Anna(), PrescFacade::GetPatientDiagnoses, m_marta, m_primary,
                                                    PrescFacade::kChronicDiagnoses, 100);
    auto [noneContact, noContactCodes] = FacadeProxy::Call(Anna(), PrescFacade::GetPatientDiagnoses, m_marta, m_primary,
                                                           PrescFacade::kContactDiagnoses, 100);
    EXPECT_EQ(Texts(DiagnosisEntries(*noneChronic, *noCodes, *noneContact, *noContactCodes)),
              QStringList{"2 [Choose from patient´s diagnoses]"});

    AddDiagnosis(PrescFacade::kChronicDiagnoses, "E11", "Diabetes", "Z79");
    AddDiagnosis(PrescFacade::kContactDiagnoses, "J02", "Pharyngitis");
    auto [chronic, chronicCodes] = FacadeProxy::Call(Anna(), PrescFacade::GetPatientDiagnoses, m_marta, m_primary,
                                                     PrescFacade::kChronicDiagnoses, 100);
    auto [contact, contactCodes] = FacadeProxy::Call(Anna(), PrescFacade::GetPatientDiagnoses, m_marta, m_primary,
                                                     PrescFacade::kContactDiagnoses, 100);
    // Formatted with the same short date function rather than written out, so the expected text
    // does not depend on one date format.
    const QString date = DateToShortStr(QDate(2026, 3, 1));
    // Kind 2 is the prompt, 1 a heading, 0 a diagnosis and -1 a further code. Z79 has no date of
    // its own and directly follows E11, the diagnosis it belongs to.
    EXPECT_EQ(Texts(DiagnosisEntries(*chronic, *chronicCodes, *contact, *contactCodes)),
              (QStringList{"2 [Choose from patient´s diagnoses]", "1 Chronic diagnoses",
                           QStringLiteral("0 |%1|E11|Diabetes|").arg(date), "-1 ||Z79|further|", "1 Contact diagnoses",
                           QStringLiteral("0 |%1|J02|Pharyngitis|").arg(date)}));
}

TEST_P(PrescEditRulesTest, AtcCodesAreCheckedAgainstTheSignalsInForce)
{
    test::SaveNewWarning(Anna(), {.patientId = m_marta, .journalTypeId = m_primary, .text = "signal", .atcCode = "N02"});
    test::SaveDiscontinuedWarning(Anna(), m_annaUserId,
                                  {.patientId = m_marta, .journalTypeId = m_primary, .text = "signal", .atcCode = "J01"});
    // The two categories differ in effect: the A row makes M01AE01 match, while the P row must not
    // make G03AA07 match although the code begins with G03.
    AddAttention("M01AE", "A");
    AddAttention("G03", "P");
    FacadeDataSet warnings = FacadeProxy::Call(Anna(), PrescFacade::GetWarnings, m_marta, m_primary);
    FacadeDataSet attentions = FacadeProxy::Call(Anna(), PrescFacade::GetAttentionSignals, m_marta, m_primary);
    // A drug code matches when it begins with a signal's code, as N02BE01 does with N02. A text
    // may hold several codes separated by commas, with or without a space, and one hit is enough:
    // "C09AA02, N02BE01" matches through its second code. Blank text matches nothing, and J01CA04
    // stays false because its warning has ended.
    const struct {
        const char* atc;
        bool warning;
        bool attention;
    } cases[] = {
        {"N02BE01", true, false},          {"J01CA04", false, false}, {"M01AE01", false, true},    {"G03AA07", false, false},
        {"C09AA02, N02BE01", true, false}, {"  ", false, false},      {"M01AE01,N02", true, true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(AtcSignalsMatch(*warnings, QString::fromLatin1(test.atc), false), test.warning) << test.atc;
        EXPECT_EQ(AtcSignalsMatch(*attentions, QString::fromLatin1(test.atc), true), test.attention) << test.atc;
    }
}

TEST_P(PrescEditRulesTest, ReceiversNeedAnEidAndSendingAReceiverAndALineThatIsNotExternal)
{
    // Both addresses are active and take the same message type, so the empty EID is the only
    // reason for the second to be left out.
    for (const auto& [name, eid] : {std::pair{"Harbour", "5790000000029"}, std::pair{"No EID", ""}}) {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid, active) VALUES (:n, :e, TRUE) "
                                                     "RETURNING address_id"))
                           .Bind(QStringLiteral("n"), QString::fromLatin1(name))
                           .Bind(QStringLiteral("e"), QString::fromLatin1(eid))
                           .ExecScalar()
                           .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:id, :t)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("t"), QString(PrescFacade::kPrescriptionMessageType))
            .Exec();
    }
    FacadeDataSet receivers = FacadeProxy::Call(Anna(), PrescFacade::GetReceivers,
                                                QString(PrescFacade::kPrescriptionMessageType));
    const QList<TPrescReceiver> entries = ReceiverEntries(*receivers);
    // Stops the test here on a wrong count, because the lines below index the second entry.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QStringLiteral("[None]"));
    EXPECT_EQ(entries[1].name, QStringLiteral("Harbour"));

    // The list holds one external flag per line. One line that is not external is enough, so
    // {true, false} can be sent, while {true} cannot. Receiver 0 stands for [None] and blocks
    // sending whatever the lines are. With no lines there is nothing to print.
    EXPECT_TRUE(CanSendLines(entries[1].addressId, {true, false}));
    EXPECT_FALSE(CanSendLines(0, {false}));
    EXPECT_FALSE(CanSendLines(entries[1].addressId, {true}));
    EXPECT_FALSE(CanPrintLines({}));
    EXPECT_TRUE(CanPrintLines({false}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescEditRulesTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
