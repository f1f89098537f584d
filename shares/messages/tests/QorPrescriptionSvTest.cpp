/*
 * Checks how a prescription set or an aid form becomes a QorPrescriptionSv body, and how parts of
 * it read back. Tests start from the record made by Prescription() and change what they need.
 * Ordinary prescriptions get one Item per drug, with articles joined to it by sort order, while
 * aid forms get one Item per article. Content that may not be altered is refused with
 * MessageContentError before anything is written to the body. Most comparisons are made on the
 * text, so element order counts.
 */
#include "MessageTestSupport.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::QorMessage {
namespace {

// The argument order differs from the usual number-first order: sort order and benefit come before
// the article number.
PrescriptionSvArticle Article(int sortOrder, bool benefit, const QString& number, int quantity)
{
    PrescriptionSvArticle article;
    article.sortOrder = sortOrder;
    article.benefit = benefit;
    article.articleNumber = number;
    article.quantity = quantity;
    return article;
}

PrescriptionSvMessage Prescription()
{
    PrescriptionSvMessage prescription;
    prescription.dataRowId = 300;
    prescription.version = 4;
    prescription.tag = "SET-9";
    prescription.comment = "Take with food";
    prescription.fee = 120;
    prescription.receiverAddressId = 77;
    // The address list holds 12 and 77, and the receiver above is 77, which is what yields
    // DeliveryLocationType MAI. Two account numbers follow; account type 1, near the end, picks
    // the first of them as BGI, and type 2 picks the second as PGI. The initialisation is
    // positional, so a field added in the middle of the type would shift these values.
    prescription.unit = {{12, 77}, "123-4567", "98765-4", "WP1", "PC1", 1, "LK"};
    // Exactly one language gives each item its LanguageOfLabel; two languages or none leave the
    // element out.
    prescription.patientLanguages = {"sv"};
    PrescriptionSvDrug first;
    first.sortOrder = 1;
    // Both kinds of line break are used on purpose. Each becomes one space, so the pair \r\n must
    // not turn into two.
    first.dosageText = "1 tablet\r\nmorning\nand evening";
    first.dispensingRepeat = 3;
    first.interval = 2;
    // Period units are translated: W is written as V.
    first.intervalPeriod = "W";
    // Together with startPackage this gives two SubstitutionType elements, EBY and then PRO.
    first.substitute = true;
    first.startPackage = true;
    first.validPeriod = QDate(2027, 1, 31);
    PrescriptionSvDrug second;
    second.sortOrder = 2;
    second.dosageText = "as needed";
    // X is no known period here, and the second item is expected to have neither TimeInterval nor
    // TimeUnit, just a repeat of 0.
    second.intervalPeriod = "X";
    prescription.drugs = {first, second};
    // The first and third articles share sort order 1 and so land in the first item, in list
    // order; NVN-2 goes to the second. The benefit flag becomes R when true and U when false.
    prescription.articles = {Article(1, true, "NVN-1", 1), Article(2, false, "NVN-2", 2), Article(1, false, "NVN-3", 5)};
    return prescription;
}

QString Filled(const PrescriptionSvMessage& prescription)
{
    return FilledBody(&TXMLBody::QorPrescriptionSv, &FillQorPrescriptionSv, prescription);
}

TEST(QorPrescriptionSvFill, WritesTheSetItsFeePrescriberAndItems)
{
    // The whole body is compared, so an extra, missing or moved element fails the test.
    EXPECT_EQ(
        Filled(Prescription()),
        QString(
            "<QorPrescriptionSv><OurRef>300</OurRef><OurRefVer>4</OurRefVer><PrescriptionSetID>SET-9</PrescriptionSetID>"
            "<PrescribersComment>Take with food</PrescribersComment><DeliveryLocationType>MAI</DeliveryLocationType>"
            "<Fee><PaymentAccount><Type>BGI</Type><Value>123-4567</Value></PaymentAccount><Amount>120</Amount>"
            "<AmountUnit>SEK</AmountUnit><Type>ARV</Type></Fee>"
            "<Prescriber><WorkPlaceCode>WP1</WorkPlaceCode><Code>PC1</Code><Type>LK</Type></Prescriber>"
            "<Item><LanguageOfLabel>sv</LanguageOfLabel><InstructionForUse>1 tablet morning and evening</InstructionForUse>"
            "<Package><Benefit>R</Benefit><ProductID>NVN-1</ProductID><ProductIdType>NVN</ProductIdType><Quantity>1</Quantity></Package>"
            "<Package><Benefit>U</Benefit><ProductID>NVN-3</ProductID><ProductIdType>NVN</ProductIdType><Quantity>5</Quantity></Package>"
            "<Iteration><DispensingRepeat>3</DispensingRepeat><TimeInterval>2</TimeInterval><TimeUnit>V</TimeUnit></Iteration>"
            "<SubstitutionType>EBY</SubstitutionType><SubstitutionType>PRO</SubstitutionType>"
            "<ValidPeriod>2027-01-31</ValidPeriod></Item>"
            "<Item><LanguageOfLabel>sv</LanguageOfLabel><InstructionForUse>as needed</InstructionForUse>"
            "<Package><Benefit>U</Benefit><ProductID>NVN-2</ProductID><ProductIdType>NVN</ProductIdType><Quantity>2</Quantity></Package>"
            "<Iteration><DispensingRepeat>0</DispensingRepeat></Iteration></Item></QorPrescriptionSv>"));
}

TEST(QorPrescriptionSvFill, FeeAccountAndLanguageFollowTheUnitData)
{
    struct Case {
        const char* name;
        int fee;
        int accountType;
        const char* expectedFee; // empty: no Fee element
    };
    // A zero fee suppresses the Fee element altogether, whatever the account type. Account type 0
    // keeps the fee but drops PaymentAccount. The last row gives just the start of the element,
    // enough to show which account was chosen.
    const Case cases[] = {
        {"NoFee", 0, 1, ""},
        {"NoAccount", 50, 0, "<Fee><Amount>50</Amount><AmountUnit>SEK</AmountUnit><Type>ARV</Type></Fee>"},
        {"PlusGiro", 50, 2, "<Fee><PaymentAccount><Type>PGI</Type><Value>98765-4</Value></PaymentAccount><Amount>50</Amount>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrescriptionSvMessage prescription = Prescription();
        prescription.fee = c.fee;
        prescription.unit.accountType = c.accountType;
        prescription.patientLanguages = {"sv", "en"}; // not one answer: no label language
        prescription.receiverAddressId = 5;           // not a delegate pharmacy
        const QString body = Filled(prescription);
        // Looks at the first character: an empty expected text means that no Fee may occur.
        EXPECT_EQ(body.contains("<Fee>"), *c.expectedFee != 0);
        // An empty text is contained in every string, so for the NoFee row the check above is the
        // one that decides.
        EXPECT_TRUE(body.contains(QString::fromUtf8(c.expectedFee)));
        EXPECT_FALSE(body.contains("LanguageOfLabel"));
        EXPECT_FALSE(body.contains("DeliveryLocationType"));
    }
}

// A prescription is not sent with another quantity or comment than the prescriber wrote.
TEST(QorPrescriptionSvFill, RefusesAQuantityBelowOneAndATooLongComment)
{
    PrescriptionSvMessage zero = Prescription();
    zero.articles[1].quantity = 0;
    PrescriptionSvMessage longComment = Prescription();
    longComment.comment = QString(36, u'x');
    PrescriptionSvMessage none = Prescription();
    none.articles.clear();
    // The table holds pointers, so the three records must stay alive until the loop has ended.
    const std::pair<const PrescriptionSvMessage*, const char*> cases[] = {
        {&zero, "Article NVN-2 has the quantity 0"},
        {&longComment, "The prescriber's comment has 36 characters; at most 35"},
        {&none, "No article found"},
    };
    for (const auto& [prescription, expected] : cases) {
        TXMLQorMessage message = NewQorMessage();
        TXMLQorPrescriptionSv body = message.Body().QorPrescriptionSv();
        // The error text is checked too, since it names the article or the length that caused the
        // refusal.
        ExpectErrorContaining<MessageContentError>([&] { FillQorPrescriptionSv(body, *prescription); },
                                                   QString::fromUtf8(expected));
        EXPECT_EQ(BodyContent(message), QString("<QorPrescriptionSv/>")); // nothing written
    }
    // 35 characters is the last accepted length and 36, used above, the first refused one.
    PrescriptionSvMessage exactly = Prescription();
    exactly.comment = QString(35, u'x');
    EXPECT_TRUE(Filled(exactly).contains("<PrescribersComment>" + QString(35, u'x') + "</PrescribersComment>"));
}

TEST(QorPrescriptionSvFill, AnAidFormHasOneItemPerArticle)
{
    PrescriptionSvMessage form = Prescription();
    form.fee = 0;
    form.patientLanguages.clear();
    // The entries differ in both flags: set in the first, which keeps its text and gets EBY, and
    // clear in the second, whose text is replaced by a single point and which has no
    // SubstitutionType. Units D and M become Dg and Mn. The first has interval 0 and so no
    // TimeInterval. The two dates of the second are written as DispenseBefore and ValidPeriod, in
    // that order.
    form.articles = {{0, true, "A-1", 2, "twice\ndaily", true, 1, 0, "D", true},
                     {0, false, "A-2", 1, "ignored", false, 4, 3, "M", false, QDate(2027, 2, 1), QDate(2027, 8, 1)}};
    TXMLQorMessage message = NewQorMessage();
    FillQorPrescriptionSvAidForm(message.Body().QorPrescriptionSv(), form);
    const QString body = BodyContent(message);
    EXPECT_TRUE(body.contains("<Item><InstructionForUse>twice daily</InstructionForUse><Package><Benefit>R</Benefit>"
                              "<ProductID>A-1</ProductID><ProductIdType>NVN</ProductIdType><Quantity>2</Quantity></Package>"
                              "<Iteration><DispensingRepeat>1</DispensingRepeat><TimeUnit>Dg</TimeUnit></Iteration>"
                              "<SubstitutionType>EBY</SubstitutionType></Item>"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("<Item><InstructionForUse>.</InstructionForUse><Package><Benefit>U</Benefit>"
                              "<ProductID>A-2</ProductID><ProductIdType>NVN</ProductIdType><Quantity>1</Quantity></Package>"
                              "<Iteration><DispensingRepeat>4</DispensingRepeat><TimeInterval>3</TimeInterval>"
                              "<TimeUnit>Mn</TimeUnit></Iteration><DispenseBefore>2027-02-01</DispenseBefore>"
                              "<ValidPeriod>2027-08-01</ValidPeriod></Item>"))
        << body.toStdString();
}

TEST(QorPrescriptionSvRead, SubstitutionTypesReadBackAsTextItems)
{
    TXMLQorMessage message = NewQorMessage();
    FillQorPrescriptionSv(message.Body().QorPrescriptionSv(), Prescription());
    // The item is used after the temporary message from RoundTrip is gone, so it must keep its
    // document alive by itself.
    TXMLItem item = RoundTrip(message).Body().QorPrescriptionSv().Item().Items(0);
    TXMLSubstitutionTypeList codes = item.SubstitutionType();
    // Inserting at 0 moves the two codes that were read one place down, which the index checks
    // below confirm.
    codes.Insert(0, "XYZ");
    ASSERT_EQ(codes.Count(), 3);
    EXPECT_EQ(codes.Items(0), QString("XYZ"));
    EXPECT_EQ(codes.Items(1), QString("EBY"));
    EXPECT_EQ(codes.Items(2), QString("PRO"));
    // Index 1 in the first item is NVN-3, the second article with sort order 1, hence 5.
    EXPECT_EQ(item.Package().Items(1).Quantity(), 5);
    EXPECT_EQ(item.Iteration().TimeUnit(), QString("V"));
}

} // namespace
} // namespace qor::QorMessage
