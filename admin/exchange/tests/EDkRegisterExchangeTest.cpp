/*
 * Each test alters the Danish billing tables of one server, exports them to files, moves to a
 * fresh server and imports the files there. The fresh server is altered too before the import, so
 * the results show which registers overwrite a stored row, which leave it alone and which replace
 * the whole table. Files are mostly imported twice, because a repeated import must not double any
 * row. Export, Import, FreshServer and the query helpers come from the shared base class; the
 * files outlive the change of server.
 */
#include "ExchangeTest.h"

namespace qor {
namespace {

// The Danish billing registers written by one demo server and read by a fresh one.
class EDkRegisterExchangeTest : public test::ExchangeTest {
protected:
    using ExchangeTest::Export;
    // The register written into its own file.
    QString Export(void (TFormRegExport::*exportRegister)(), const char* name)
    {
        // The member pointer is wrapped in a lambda and handed to the base class's Export. That
        // overload is visible here because of the using declaration; otherwise this function would
        // hide it by name.
        return Export([exportRegister](TFormRegExport& form) { (form.*exportRegister)(); }, name);
    }

    const QString kArticles = QStringLiteral("SELECT articlenr || '/' || COALESCE(patientfee, -1) || '/' || "
                                             "COALESCE(articlecategory, '-') FROM edk_articles ORDER BY articlenr, "
                                             "edkarticleid");
    const QString kCodes = QStringLiteral("SELECT articlenr || '/' || articlecode || '/' || articletext FROM "
                                          "edk_article_codes ORDER BY articlenr, articlecode, edkarticlecodeid");
};

TEST_F(EDkRegisterExchangeTest, TheCodeRegistersTravelAndAStoredArticleGroupKeepsItsDescription)
{
    // These changes exist on the first server and reach the second through the files alone: a new
    // article group, a new organization type and a changed sort order.
    Exec(QStringLiteral("INSERT INTO edk_article_groups (articlegroup, description) VALUES ('Z', 'Travel')"));
    Exec(QStringLiteral("INSERT INTO edk_organization_types (organizationtype, description) VALUES ('KLINIK', 'Clinic')"));
    Exec(QStringLiteral("UPDATE edk_patient_groups SET sortorder = 7 WHERE patientgroup = '3'"));
    const QStringList files{Export(&TFormRegExport::ExportEDkArticleGroups, "groups.xml"),
                            Export(&TFormRegExport::ExportEDkPatientGroups, "patients.xml"),
                            Export(&TFormRegExport::ExportEDkHealthInsuranceGroups, "insurance.xml"),
                            Export(&TFormRegExport::ExportEDkInvoiceTypes, "invoices.xml"),
                            Export(&TFormRegExport::ExportEDkOrganizationTypes, "organizations.xml")};
    // From here the statements meet a new demo server, without the rows added above. The files had
    // to be written before this.
    FreshServer();
    // The same change is made in three registers to compare their rules. The article group keeps
    // 'Changed here', while the patient group and the invoice type get the file's text back.
    Exec(QStringLiteral("UPDATE edk_article_groups SET description = 'Changed here' WHERE articlegroup = '1'"));
    Exec(QStringLiteral("UPDATE edk_patient_groups SET description = 'Changed here' WHERE patientgroup = '1'"));
    Exec(QStringLiteral("UPDATE edk_invoice_types SET description = 'Changed here' WHERE invoicetype = '01'"));
    // The second pass meets the rows the first one stored. An import that added without looking
    // would show them twice in the lists below.
    for (int pass = 0; pass < 2; ++pass)
        for (const QString& file : files)
            EXPECT_TRUE(Import(file)) << file.toStdString();
    EXPECT_EQ(Column(QStringLiteral("SELECT articlegroup || '=' || description FROM edk_article_groups ORDER BY 1")),
              (QStringList{"1=Changed here", "P=Local services", "Z=Travel"}))
        << "a stored article group is left as it is";
    // Group 1 has its description from the file again, and group 3 brings the sort order 7 set on
    // the first server.
    EXPECT_EQ(Column(QStringLiteral("SELECT patientgroup || '=' || description || '/' || sortorder FROM "
                                    "edk_patient_groups ORDER BY 1")),
              (QStringList{"1=Adult/1", "2=Child/2", "3=Pensioner/7"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT description FROM edk_invoice_types WHERE invoicetype = '01'")).toString(),
              "Private patient");
    EXPECT_EQ(Column(QStringLiteral("SELECT organizationtype FROM edk_organization_types ORDER BY 1")),
              (QStringList{"KLINIK", "PRAKSIS", "SYGEHUS"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_health_insurance_groups")).toInt(), 2);
}

TEST_F(EDkRegisterExchangeTest, ArticlesAndCodesReplaceTheOthersAndALocalOneReplacesItsKey)
{
    // Article 4001 has each optional value filled and 5000 has them null, so both cases go through
    // the file.
    Exec(QStringLiteral("INSERT INTO edk_articles (articlenr, inconveniencecode, specialitytype, specialitynr, "
                        "patientfee, articlecategory, taxpercentage) VALUES (4001, 'A', 'SPC', '80', 990000, 'K', 25), "
                        "(5000, 'A', 'SPC', '80', NULL, NULL, NULL)"));
    Exec(QStringLiteral("INSERT INTO edk_article_codes (articlenr, inconveniencecode, specialitytype, specialitynr, "
                        "articlecode, articletext) VALUES (4001, 'A', 'SPC', '80', 'L1', 'Local one')"));
    // Taken on the first server before it goes, these lists are what the second server is measured
    // against.
    const QStringList articles = Column(kArticles);
    const QStringList codes = Column(kCodes);
    const QString articleFile = Export(&TFormRegExport::ExportEDkArticles, "articles.xml");
    const QString codeFile = Export(&TFormRegExport::ExportEDkArticleCodes, "codes.xml");
    QFile written(articleFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_TRUE(xml.contains("<TaxPercentage>0</TaxPercentage>")) << "a null tax is 0";
    // An empty element can be written in two ways that mean the same in XML, so either is
    // accepted. The empty fee must come back as null: read as 0 it would turn "5000/-1/-" into
    // "5000/0/-".
    EXPECT_TRUE(xml.contains("<PatientFee/>") || xml.contains("<PatientFee></PatientFee>")) << "a null fee is empty";

    FreshServer();
    // Here the local article has another fee and another code, and a local article the file lacks.
    Exec(QStringLiteral("INSERT INTO edk_articles (articlenr, inconveniencecode, specialitytype, specialitynr, "
                        "patientfee) VALUES (4001, 'A', 'SPC', '80', 10000), (4500, 'A', 'SPC', '80', 20000)"));
    Exec(QStringLiteral("INSERT INTO edk_article_codes (articlenr, inconveniencecode, specialitytype, specialitynr, "
                        "articlecode, articletext) VALUES (4001, 'A', 'SPC', '80', 'L1', 'Old text')"));
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(Import(articleFile));
        EXPECT_TRUE(Import(codeFile));
    }
    QStringList expected = articles;
    // Article 4500 is not in the file and stays, at its place before 5000 in the order by number.
    // Article 4001 is expected with the file's fee of 990000, not the local 10000.
    expected.insert(expected.indexOf(QStringLiteral("5000/-1/-")), QStringLiteral("4500/20000/-"));
    EXPECT_EQ(Column(kArticles), expected) << "the file's articles once each, the local one replaced";
    // Code L1 was stored here as 'Old text' and must now read 'Local one', once, after two passes.
    EXPECT_EQ(Column(kCodes), codes) << "no code twice";
}

TEST_F(EDkRegisterExchangeTest, ReferralTypesAreAddedByNumberAndTextAndTheListsReplaceEveryStoredList)
{
    // Two types share number 5 and differ in text. A match by number alone would merge them.
    Exec(QStringLiteral("INSERT INTO edk_referral_types (referraltype, description) VALUES (5, 'Travel clinic'), "
                        "(5, 'Travel clinic, second')"));
    Exec(QStringLiteral("INSERT INTO edk_referral_type_lists (listname) VALUES ('Travel')"));
    // The list is linked to type 1 and to both types numbered 5, three links in all.
    Exec(QStringLiteral("INSERT INTO edk_list_referral_types (listid, referraltypeid) SELECT l.listid, t.referraltypeid "
                        "FROM edk_referral_type_lists l, edk_referral_types t WHERE l.listname = 'Travel' AND "
                        "t.referraltype IN (1, 5)"));
    Exec(QStringLiteral("INSERT INTO edk_list_specialities (listid, specialitytype, specialitynr) SELECT listid, "
                        "'SPC', '80' FROM edk_referral_type_lists WHERE listname = 'Travel'"));
    const QString typeFile = Export(&TFormRegExport::ExportEDkReferralTypes, "types.xml");
    const QString listFile = Export(&TFormRegExport::ExportEDkReferralTypeLists, "lists.xml");

    FreshServer();
    Exec(QStringLiteral("INSERT INTO edk_referral_type_lists (listname) VALUES ('Only here')"));
    // The fresh server does not know type 5 yet, so the two links to it cannot be made. The list
    // itself is stored all the same, and 'Only here' is gone because the file replaces the stored
    // lists.
    EXPECT_TRUE(Import(listFile)) << "before the referral types: their links are left out";
    EXPECT_EQ(Column(QStringLiteral("SELECT listname FROM edk_referral_type_lists ORDER BY 1")),
              (QStringList{"General practice", "Travel"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_list_referral_types")).toInt(), 2 + 1)
        << "the demo's list keeps its types 1 and 2, \"Travel\" only type 1: the unknown ones are dropped";
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_TRUE(Import(typeFile));
    EXPECT_EQ(Column(QStringLiteral("SELECT referraltype || '=' || description FROM edk_referral_types WHERE "
                                    "referraltype = 5 ORDER BY 1")),
              (QStringList{"5=Travel clinic", "5=Travel clinic, second"}))
        << "the same number with two texts is two types, each once";
    // With the types present, importing the same lists again brings the links that were left out
    // before. Importing the types alone does not add them.
    EXPECT_TRUE(Import(listFile));
    EXPECT_EQ(Column(QStringLiteral("SELECT t.referraltype || '=' || t.description FROM edk_list_referral_types m JOIN "
                                    "edk_referral_types t ON t.referraltypeid = m.referraltypeid JOIN "
                                    "edk_referral_type_lists l ON l.listid = m.listid WHERE l.listname = 'Travel' "
                                    "ORDER BY 1")),
              (QStringList{"1=General practitioner", "5=Travel clinic", "5=Travel clinic, second"}));
    // The lists were imported twice, so specialities left over from the first time would make this
    // more than 2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_list_specialities")).toInt(), 2);
}

} // namespace
} // namespace qor
