/*
 * Checks the text that the economy module adds to a patient card for the preview command. The
 * fixture builds a party with a patient and a TZVEconomyData on top of the session test's
 * database, and each test adds rebates or payers before PreviewText() sends the command and reads
 * the card's document back. The patient is taken from the shared m_party, so changing its ID
 * redirects the next preview. Every test runs once for each database backend.
 */
#include "DateUtils.h"
#include "EconomySessionTest.h"
#include "Economy_Data.h"
#include "OpenModuleCommand.h"
#include "PatientCardView.h"
#include "SqlQuery.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVParty.h"

#include <QLocale>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Marta's patient card in a casebook, with the economy module's part of it.
class EconomyPatientPreviewTest : public test::EconomySessionTest {
protected:
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        // A base SetUp that skipped gives nothing to build on. TearDown still runs after a skip,
        // and there resetting the empty m_module does nothing.
        if (IsSkipped())
            return;
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(m_marta);
        m_module = std::make_unique<TZVEconomyData>(nullptr, m_bus);
        m_module->SetParty(&m_party);
    }
    void TearDown() override
    {
        // The module works with m_party and m_bus and may use the session, so it goes before the
        // base class takes the session down.
        m_module.reset();
        EconomySessionTest::TearDown();
    }

    // Returns the generated address_id, which SetDefaultPayer takes as the paying company.
    int AddCompany(const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city) VALUES (:name, "
                                             "'Industrivägen 4', '123 45', 'Solna') RETURNING address_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // The text the module writes into the patient card.
    QString PreviewText()
    {
        TPatientCardView view;
        // The card goes in through the same pointer that would bring a new frame out. It starts
        // non-null, so the null check below proves that the module cleared it.
        QWidget* frame = &view;
        TZVOpenModuleCommand command;
        command.SetModuleID(113);
        command.SetCommand(TModuleCommand::mcPatientPreView);
        m_module->CreateFrame(nullptr, frame, command);
        EXPECT_EQ(frame, nullptr) << "the preview makes no frame";
        return view.document()->toPlainText();
    }

    // Members are destroyed in reverse order, so the bus, container and party declared here
    // outlive the module that uses them.
    TZVBusDispatcher m_bus;
    test::TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVParty m_party;
    std::unique_ptr<TZVEconomyData> m_module;
};

// Both parts of the card at their fullest: two modules, one limited and one unlimited status, and
// two payers.
TEST_P(EconomyPatientPreviewTest, TheStatusesOfEveryModuleAndTheCompanyBeforeTheRelativeWhoPay)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    AddRebate(m_marta, m_clinic, AddItem(m_clinic, QStringLiteral("Free card")), QStringLiteral("4711"),
              QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
    AddRebate(m_marta, dental, AddItem(dental, QStringLiteral("Senior")), QStringLiteral("65+"));
    // The relative is passed before the company, yet the card is expected to list the company
    // first.
    SetDefaultPayer(m_marta, AddRelative(m_marta, QStringLiteral("Sven"), QStringLiteral("Umeå")),
                    AddCompany(QStringLiteral("Vård AB")));

    const QString text = PreviewText();
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Economy"));
    EXPECT_EQ(lines.mid(1, 7),
              QStringList({"Discount/status", "Free card", QStringLiteral("Valid to: ") + DateToShortStr(QDate(2027, 1, 31)),
                           "Clinic", "Senior", "Not limited", "Dental"}))
        << text.toStdString();
    EXPECT_EQ(lines.mid(8), QStringList({"Optional payer", "Company: ", "Vård AB", "Relative: ", "Sven"})) << text.toStdString();
}

// With a single module the line naming it is left out, so one status takes two lines instead of
// three.
TEST_P(EconomyPatientPreviewTest, StatusesOfOneModuleNameNoModuleAndAPayerAloneIsShownUnderOptionalPayer)
{
    AddRebate(m_marta, m_clinic, AddItem(m_clinic, QStringLiteral("Free card")), QString());
    EXPECT_EQ(PreviewText().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({"Economy", "Discount/status", "Free card", "Not limited"}));

    // A relative of 0 stands for none, so the expected text has no "Relative: " line.
    SetDefaultPayer(m_karl, 0, AddCompany(QStringLiteral("Vård AB")));
    // The same module serves the second patient, so nothing of Marta's status may remain in Karl's
    // card.
    m_party.Patient().SetID(m_karl);
    EXPECT_EQ(PreviewText().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({"Economy", "Optional payer", "Company: ", "Vård AB"}));
}

TEST_P(EconomyPatientPreviewTest, APatientWithoutStatusOrPayerGetsNoEconomyPart)
{
    EXPECT_TRUE(PreviewText().trimmed().isEmpty());
}

// A user of no cash register may not read the patient's payer: the card is shown without it.
TEST_P(EconomyPatientPreviewTest, AUserOfNoEconomyModuleGetsNoEconomyPart)
{
    SetDefaultPayer(m_marta, 0, AddCompany(QStringLiteral("Vård AB")));
    // Removes the users of all cash registers, Anna among them, after the payer is stored. An
    // empty card then comes from the missing access and not from missing data.
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_cash_register_users")).Exec();
    QString text;
    // The declaration stands outside the macro so that the text can still be checked after the
    // call.
    EXPECT_NO_THROW(text = PreviewText());
    EXPECT_TRUE(text.trimmed().isEmpty()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyPatientPreviewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
