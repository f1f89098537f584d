/*
 * Tests the claim basis export from data sets to saved file, and the dialog that selects
 * print-outs. The helpers build an agreement and claim rows in memory, and the fixture's Export
 * writes them into a new document under a Swedish locale. The tests then look at element names,
 * order and raw text, validate the document or save it to a temporary folder. The refusal test
 * damages a valid export in several ways and checks that an existing file survives.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClaimBasisExportXML.h"
#include "EcClaimBasisPrintOut.h"
#include "Error.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Amounts are in ten-thousandths, and the digit separator sets off the four decimals: 250'5000 is
// 250.5 and 100 * kCrown is 100.
constexpr qint64 kCrown = 1'0000;

// The values that differ between the tests' claims; AddClaims gives all other fields the same
// content in every row.
struct Claim {
    int id;
    int ownedBy;
    bool ackumulate;
    qint64 subComp;
    qint64 subFee;
    double units;
    const char* diagnose; // nullptr: none
};

// Declares the fields the export reads and posts one row. An addressId of 0 stands for an
// agreement without an address.
void AddAgreement(DataSet& agreement, int addressId)
{
    agreement.AddFieldDef({QStringLiteral("Name"), FieldType::String, 50});
    agreement.AddFieldDef({QStringLiteral("AgreementID"), FieldType::Integer});
    agreement.AddFieldDef({QStringLiteral("AgreementCode"), FieldType::String, 10});
    agreement.AddFieldDef({QStringLiteral("AddressID"), FieldType::Integer});
    agreement.Append();
    agreement.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Region Norr"));
    agreement.FieldByName(QStringLiteral("AgreementID")).SetAsInteger(4711);
    agreement.FieldByName(QStringLiteral("AgreementCode")).SetAsString(QStringLiteral("RN1"));
    agreement.FieldByName(QStringLiteral("AddressID")).SetAsInteger(addressId);
    agreement.Post();
}

void AddClaims(DataSet& claims, const QList<Claim>& rows)
{
    for (const char* name : {"TrArticleClaimID", "OwnedBy", "Version", "ReimbursementLevel", "Number"})
        claims.AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
    for (const char* name : {"EcUnitName", "EcArticleCode", "ArticleName", "PatientName", "CodeNumber", "DiagnoseCode"})
        claims.AddFieldDef({QString::fromLatin1(name), FieldType::String, 50});
    claims.AddFieldDef({QStringLiteral("Ackumulate"), FieldType::Boolean});
    claims.AddFieldDef({QStringLiteral("SubComp"), FieldType::Currency});
    claims.AddFieldDef({QStringLiteral("SubFee"), FieldType::Currency});
    claims.AddFieldDef({QStringLiteral("SubUnits"), FieldType::Float});
    claims.AddFieldDef({QStringLiteral("TrDate"), FieldType::DateTime});
    claims.AddFieldDef({QStringLiteral("Created"), FieldType::DateTime});
    // With no rows the fields are still declared, so the export can walk an empty data set.
    for (const Claim& row : rows) {
        claims.Append();
        claims.FieldByName(QStringLiteral("TrArticleClaimID")).SetAsInteger(row.id);
        claims.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(row.ownedBy);
        claims.FieldByName(QStringLiteral("Version")).SetAsInteger(2);
        claims.FieldByName(QStringLiteral("ReimbursementLevel")).SetAsInteger(1);
        claims.FieldByName(QStringLiteral("Number")).SetAsInteger(100 + row.id);
        claims.FieldByName(QStringLiteral("EcUnitName")).SetAsString(QStringLiteral("Sjukgymnastik"));
        claims.FieldByName(QStringLiteral("EcArticleCode")).SetAsString(QStringLiteral("SG1"));
        claims.FieldByName(QStringLiteral("ArticleName")).SetAsString(QStringLiteral("Behandling"));
        claims.FieldByName(QStringLiteral("PatientName")).SetAsString(QStringLiteral("Berg, Eva"));
        claims.FieldByName(QStringLiteral("CodeNumber")).SetAsString(QStringLiteral("19121212-1212"));
        // Left unset for nullptr, so the export also meets a claim whose diagnosis has no value.
        if (row.diagnose)
            claims.FieldByName(QStringLiteral("DiagnoseCode")).SetAsString(QString::fromLatin1(row.diagnose));
        claims.FieldByName(QStringLiteral("Ackumulate")).SetAsBoolean(row.ackumulate);
        claims.FieldByName(QStringLiteral("SubComp")).SetAsCurrencyRaw(row.subComp);
        claims.FieldByName(QStringLiteral("SubFee")).SetAsCurrencyRaw(row.subFee);
        claims.FieldByName(QStringLiteral("SubUnits")).SetAsFloat(row.units);
        claims.FieldByName(QStringLiteral("TrDate")).SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 25, 30)));
        // The 7 milliseconds show that the fraction is padded to three digits, "08:00:00.007".
        claims.FieldByName(QStringLiteral("Created")).SetAsDateTime(QDateTime(QDate(2024, 3, 6), QTime(8, 0, 0, 7)));
        claims.Post();
    }
}

// Names in document order with repeats kept, so two claims give "Claims" twice. This lets a test
// compare order and number in one step.
QStringList ChildNames(const XmlNode& element)
{
    QStringList names;
    for (const XmlNode& child : element.ChildElements())
        names << child.Name();
    return names;
}

class ClaimBasisExportTest : public ::testing::Test {
protected:
    // Swedish has a decimal comma, which tells the workstation's number form apart from a fixed
    // one with a point.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Builds fresh data sets, writes them into a new document and returns it unsaved. The source
    // only borrows the data sets through plain pointers, and the fixture owns them.
    TClaimBasisExport Export(int addressId, const QList<Claim>& rows)
    {
        m_agreement = std::make_unique<DataSet>();
        m_claims = std::make_unique<DataSet>();
        AddAgreement(*m_agreement, addressId);
        AddClaims(*m_claims, rows);
        TClaimBasisExport document = NewClaimBasisExport();
        TClaimBasisExportSource source{12,
                                       QDateTime(QDate(2024, 3, 5), QTime(14, 25, 30)),
                                       m_agreement.get(),
                                       m_claims.get(),
                                       [](int id) { return QStringLiteral("User %1").arg(id); },
                                       [this](int id) {
                                           // Keeps each id asked for, so a test can tell that the
                                           // lookup was called once or not at all.
                                           m_addressAsked << id;
                                           return QStringLiteral("Regionens kansli");
                                       }};
        WriteClaimBasisExport(document.Root(), source);
        return document;
    }

    std::unique_ptr<DataSet> m_agreement;
    std::unique_ptr<DataSet> m_claims;
    QList<int> m_addressAsked;
};

TEST_F(ClaimBasisExportTest, ABasisIsWrittenInDeclarationOrderWithTheWorkstationsNumberForm)
{
    // The first claim has an owner, accumulates and has a fee; the second has no owner, fee or
    // diagnosis and does not accumulate. Together they take both branches for the care provider
    // and for the reimbursement.
    TClaimBasisExport document = Export(33, {{1, 7, true, 250'5000, 100 * kCrown, 2.5, "M54.5"},
                                             {2, 0, false, 80 * kCrown, 0, 0, nullptr}});
    TXMLECCLAIM_BASIS& root = document.Root();
    EXPECT_EQ(ChildNames(root.Node()), QStringList({"EcClaimBasisID", "CreatedDate", "AgreementName", "AgreementID",
                                                    "AgreementCode", "ResponsibleForFunding", "Claims", "Claims"}));
    EXPECT_EQ(m_addressAsked, QList<int>{33});
    EXPECT_EQ(root.ResponsibleForFunding(), QStringLiteral("Regionens kansli"));
    EXPECT_EQ(root.CreatedDate(), QStringLiteral("2024-03-05T14:25:30.000"));
    // An assertion, because the items are fetched by index below.
    ASSERT_EQ(root.Claims().Count(), 2);

    TXMLClaims first = root.Claims().Item(0);
    EXPECT_EQ(ChildNames(first.Node()),
              QStringList({"ClaimID", "CareProvider", "Specialty", "ArticleCode", "ArticleName", "Version", "ReimbursementLevel",
                           "ReimbursementAckumulated", "Fee", "Claim", "Units", "PaymentDate", "PaymentNumber", "PatientName",
                           "PatientCodeNumber", "CreatedDate", "DiagnosisCode"}));
    EXPECT_EQ(first.CareProvider(), QStringLiteral("User 7"));
    // The element's text is read directly, since the getter would turn the comma back into a
    // number and hide the form.
    EXPECT_EQ(first.Node().FirstChildElement(QStringLiteral("ReimbursementAckumulated")).Text(), QStringLiteral("250,5"));
    // The claim is the compensation less the fee: 250.5 - 100 = 150.5.
    EXPECT_EQ(first.Node().FirstChildElement(QStringLiteral("Claim")).Text(), QStringLiteral("150,5"));
    EXPECT_EQ(first.Node().FirstChildElement(QStringLiteral("Units")).Text(), QStringLiteral("2,5"));
    // The getter reads "150,5" with the same locale that wrote it.
    EXPECT_DOUBLE_EQ(first.Claim(), 150.5);
    EXPECT_EQ(first.PaymentDate(), QStringLiteral("2024-03-05T14:25:30.000"));
    EXPECT_EQ(first.CreatedDate(), QStringLiteral("2024-03-06T08:00:00.007"));
    EXPECT_EQ(first.DiagnosisCode(), QStringLiteral("M54.5"));

    TXMLClaims second = root.Claims().Item(1);
    EXPECT_TRUE(second.HasChild(QStringLiteral("ReimbursementNotAckumulated")));
    EXPECT_FALSE(second.HasChild(QStringLiteral("ReimbursementAckumulated")));
    // Index 7 is the place ReimbursementAckumulated has in the first claim, so either element
    // stands between the level and the fee.
    EXPECT_EQ(ChildNames(second.Node()).indexOf(QStringLiteral("ReimbursementNotAckumulated")), 7);
    EXPECT_EQ(second.CareProvider(), QString());
    // A whole amount has no decimals, "80" and not "80,0000".
    EXPECT_EQ(second.Node().FirstChildElement(QStringLiteral("Claim")).Text(), QStringLiteral("80"));
    EXPECT_TRUE(ValidateClaimBasisExport(document.Document()).isEmpty());
}

TEST_F(ClaimBasisExportTest, ABasisWithoutClaimsOrAddressHoldsOnlyTheRootMembers)
{
    // Address 0 and no rows: the funding element and the claims are both absent, and the schema
    // accepts that.
    TClaimBasisExport document = Export(0, {});
    EXPECT_EQ(ChildNames(document.Root().Node()),
              QStringList({"EcClaimBasisID", "CreatedDate", "AgreementName", "AgreementID", "AgreementCode"}));
    EXPECT_TRUE(m_addressAsked.isEmpty());
    EXPECT_TRUE(ValidateClaimBasisExport(document.Document()).isEmpty());
}

TEST_F(ClaimBasisExportTest, AValidExportIsSavedAsUtf8WithItsDeclaration)
{
    TClaimBasisExport document = Export(0, {{1, 7, true, 250'5000, 100 * kCrown, 0, "M54.5"}});
    // The folder and its contents are removed when the object goes out of scope.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("basis.xml"));
    SaveClaimBasisExport(document.Document(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Compared as bytes, because a parsed document would no longer show how the declaration was
    // written.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const XmlDocument read = XmlDocument::Parse(bytes);
    EXPECT_EQ(read.Root().FirstChildElement(QStringLiteral("AgreementName")).Text(), QStringLiteral("Region Norr"));
}

TEST_F(ClaimBasisExportTest, AnInvalidExportIsRefusedNamingTheElementAndLeavesTheFileAsItWas)
{
    // Each case spoils a valid export in one way and names the element that the error message must
    // mention.
    const struct Case {
        const char* what;
        std::function<void(TClaimBasisExport&)> spoil;
        const char* element;
    } cases[] = {
        {"a number that is no number",
         [](TClaimBasisExport& d) { d.Root().Claims().Item(0).SetChildText(QStringLiteral("Fee"), QStringLiteral("ten")); },
         "Fee"},
        {"a date without milliseconds",
         [](TClaimBasisExport& d) { d.Root().SetCreatedDate(QStringLiteral("2024-03-05T14:25:30")); }, "CreatedDate"},
        {"both reimbursements",
         [](TClaimBasisExport& d) {
             // Placed before Fee, right after the accumulated amount the claim already has, so the
             // claim holds both reimbursement elements where one is allowed.
             XmlNode claim = d.Root().Claims().Item(0).Node();
             claim
                 .InsertElementBefore(claim.FirstChildElement(QStringLiteral("Fee")),
                                      QStringLiteral("ReimbursementNotAckumulated"))
                 .SetText(QStringLiteral("1"));
         },
         "ReimbursementNotAckumulated"},
        {"a root member after the claims",
         [](TClaimBasisExport& d) { d.Root().SetResponsibleForFunding(QStringLiteral("Late")); }, "ResponsibleForFunding"},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("basis.xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The block closes the file before the save, so the old content is on disk and no open
            // handle is in the way. It is written again for every case.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("earlier export");
        }
        // Address 0 leaves out the funding element, so the last case creates it anew and it lands
        // after the claims.
        TClaimBasisExport document = Export(0, {{1, 7, true, 250'5000, 100 * kCrown, 0, "M54.5"}});
        c.spoil(document);
        try {
            SaveClaimBasisExport(document.Document(), path);
            // Reached only if the save did not throw; the test then goes on to check the file as
            // well.
            ADD_FAILURE() << "saved";
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromLatin1(c.element))) << error.Message().toStdString();
        }
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("earlier export"));
        // The old file must be the only one left, so a temporary file remaining from the refused
        // save would fail here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("basis.xml")});
    }
}

TEST(ClaimBasisPrintOutTest, TheSummaryIsMarkedAtStartAndOkIsTheDefault)
{
    TFormSelectClaimBasisPrintOut form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Print claim basis"));
    EXPECT_TRUE(form.CheckBoxSummary->isChecked());
    EXPECT_FALSE(form.CheckBoxList->isChecked());
    // Found by object name, which makes the names set in the dialog's constructor something this
    // test depends on.
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("ButtonOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(form.IsSizeable());
    form.CheckBoxList->setChecked(true);
    // The form is not shown; a click on the button still runs accept and sets the result.
    ok->click();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    // Cancel after OK replaces the earlier result, so one form serves for both checks.
    form.findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
    EXPECT_EQ(form.result(), int(QDialog::Rejected));
}

} // namespace
} // namespace qor
