/*
 * Checks how LabResultDocToDataSets turns the body of a lab result message into rows. Each test
 * puts an XML fragment through Map, which wraps it in a complete message with a fixed sender, and
 * then reads columns back as text or single fields by value. The fixture's recordsets start empty
 * for each test; where several bodies are mapped in a loop, each gets a fresh set, so that no case
 * sees another's rows.
 */
#include "LabResultMapping.h"
#include "LabResultTestRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "XmlError.h"

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

class LabResultMappingTest : public ::testing::Test {
protected:
    // Takes the recordsets as an argument so that a test can map into a set other than the
    // fixture's. Five of the six are handed over; the result row itself plays no part in the
    // mapping tested here.
    static void Map(TLabResultRecordsets& rows, const QString& body, bool takeSenderAddress = false)
    {
        const QString text = QStringLiteral(
                                 "<QorMessage><Envelope><FromSystem><Name>Klinisk kemi</Name><Address1>Box 1</Address1>"
                                 "<City>Lund</City></FromSystem></Envelope><Header/><Body><QorLabResult>%1"
                                 "</QorLabResult></Body></QorMessage>")
                                 .arg(body);
        LabResultDocToDataSets(QorMessage::LoadQorMessage(text),
                               {*rows.groups, *rows.analyses, *rows.address, *rows.medications, *rows.copyTo}, takeSenderAddress);
    }
    void Map(const QString& body) { Map(m_rows, body); }

    // The field's texts, "null" for a null value.
    static QStringList Column(DataSet& rows, const char* field)
    {
        QStringList texts;
        // The walk leaves the recordset at its end, so a test that reads single fields afterwards
        // has to call First() again.
        for (rows.First(); !rows.Eof(); rows.Next())
            texts << (rows.FieldByName(QLatin1String(field)).IsNull() ? QStringLiteral("null")
                                                                      : rows.FieldByName(QLatin1String(field)).AsString());
        return texts;
    }

    // The content may itself hold a <Specimen> element: the outer one makes the group, the inner
    // one is the kind of sample that ends up in the Specimen column.
    static QString Specimen(const QString& content)
    {
        return QStringLiteral("<Specimen><SampleTime>2008-03-01T09:00:00</SampleTime>%1</Specimen>").arg(content);
    }

    static QString Result(const QString& content) { return QStringLiteral("<Result>%1</Result>").arg(content); }

    // Owns the recordsets. The pointers below are borrowed from it, so it must stay declared
    // before them to be initialised first.
    TLabResultRecordsets m_rows = test::NewLabResultRows();
    DataSet* m_groups = m_rows.groups.get();
    DataSet* m_analyses = m_rows.analyses.get();
    DataSet* m_medications = m_rows.medications.get();
    DataSet* m_copyTo = m_rows.copyTo.get();
};

// Group ids count from 1 in document order: three results under the blood specimen give 1, 1, 1
// and the two under the urine one 2, 2.
TEST_F(LabResultMappingTest, EverySpecimenIsAGroupWhoseResultsCarryItsId)
{
    const QString hb = Result(QStringLiteral("<Analysis>Hb</Analysis><Value>140</Value><Unit>g/L</Unit>"));
    Map(Specimen(QStringLiteral("<Specimen>Blood</Specimen>") + hb + hb + hb) +
        Specimen(QStringLiteral("<Specimen>Urine</Specimen><Location>Ward 3</Location>") + hb + hb));
    EXPECT_EQ(Column(*m_groups, "GroupId"), QStringList({"1", "2"}));
    EXPECT_EQ(Column(*m_groups, "Specimen"), QStringList({"Blood", "Urine"}));
    EXPECT_EQ(Column(*m_groups, "Location"), QStringList({"null", "Ward 3"}));
    EXPECT_EQ(Column(*m_analyses, "GroupId"), QStringList({"1", "1", "1", "2", "2"}));
    EXPECT_EQ(Column(*m_analyses, "Result"), QStringList(5, QStringLiteral("140")));
    EXPECT_EQ(Column(*m_analyses, "Status"), QStringList(5, QStringLiteral("null"))) << "empty stays null";
}

// A missing Pathological element is kept apart from a false one: null against False. In
// "one\ntwo\n" the inner line feed becomes CR LF and the closing one is dropped, which gives
// "one\r\ntwo"; a bare CR inside a text comes out as CR LF too. An image element without content
// gives null, not an empty byte array.
TEST_F(LabResultMappingTest, ResultValuesAreTakenAsTheBodyGivesThem)
{
    const struct {
        const char* name;
        QString result;
        const char* field;
        QString stored;
    } cases[] = {
        {"no Pathological", Result(QStringLiteral("<Analysis>Hb</Analysis>")), "Pathological", QStringLiteral("null")},
        {"Pathological false", Result(QStringLiteral("<Analysis>Hb</Analysis><Pathological>false</Pathological>")),
         "Pathological", QStringLiteral("False")},
        {"Pathological true", Result(QStringLiteral("<Analysis>Hb</Analysis><Pathological>true</Pathological>")), "Pathological",
         QStringLiteral("True")},
        {"a code", Result(QStringLiteral("<Analysis>Hb</Analysis><AnalysisCode>NPU1</AnalysisCode>")), "ExternalCode",
         QStringLiteral("NPU1")},
        {"a comment with bare line feeds", Result(QStringLiteral("<Analysis>Hb</Analysis><Comment>one\ntwo\n</Comment>")),
         "AnalysisComment", QStringLiteral("one\r\ntwo")},
        {"a text", Result(QStringLiteral("<Analysis>Hb</Analysis><Text>a\rb</Text>")), "ResultText", QStringLiteral("a\r\nb")},
        {"an empty image", Result(QStringLiteral("<Analysis>Hb</Analysis><Image/>")), "ResultImage", QStringLiteral("null")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Column is compared with a list of exactly one text, so rows of an earlier case must not
        // be present.
        TLabResultRecordsets rows = test::NewLabResultRows();
        Map(rows, Specimen(c.result));
        EXPECT_EQ(Column(*rows.analyses, c.field), QStringList({c.stored}));
    }
}

TEST_F(LabResultMappingTest, AnImageIsStoredAsItsBytes)
{
    Map(Specimen(Result(QStringLiteral("<Analysis>ECG</Analysis><Image>AAH/gA==</Image>"))));
    m_analyses->First();
    // The Base64 text stands for the four bytes 00 01 FF 80. The length is given because the first
    // byte is zero, where a length measured from the literal would stop at once.
    EXPECT_EQ(m_analyses->FieldByName(QStringLiteral("ResultImage")).Value().toByteArray(), QByteArray("\x00\x01\xff\x80", 4));
}

// The offset is dropped, not converted: 10:15 with +01:00 is stored as 10:15, and 07:00 with Z as
// 07:00. A date without a time becomes midnight.
TEST_F(LabResultMappingTest, TimesAreTheClockTimeAsWrittenAndCommentsGetCrLf)
{
    Map(QStringLiteral("<Specimen><ReportedTime>2008-03-01T10:15:00+01:00</ReportedTime><SampleTime>2008-02-29</SampleTime>"
                       "<Comment>first\nsecond\n</Comment></Specimen><Specimen><SampleTime>2008-03-02T07:00:00Z</SampleTime>"
                       "</Specimen>"));
    m_groups->First();
    EXPECT_EQ(m_groups->FieldByName(QStringLiteral("ReportedTime")).AsDateTime(), QDateTime(QDate(2008, 3, 1), QTime(10, 15)));
    EXPECT_EQ(m_groups->FieldByName(QStringLiteral("SampleTime")).AsDateTime(), QDateTime(QDate(2008, 2, 29), QTime(0, 0)));
    EXPECT_EQ(m_groups->FieldByName(QStringLiteral("GroupComment")).AsString(), QStringLiteral("first\r\nsecond"));
    m_groups->Next();
    EXPECT_TRUE(m_groups->FieldByName(QStringLiteral("ReportedTime")).IsNull()) << "an empty reported time";
    EXPECT_EQ(m_groups->FieldByName(QStringLiteral("SampleTime")).AsDateTime(), QDateTime(QDate(2008, 3, 2), QTime(7, 0)));
    EXPECT_TRUE(m_groups->FieldByName(QStringLiteral("GroupComment")).IsNull());
}

// SortOrder is the element's position counted from 0, not the number of the row. The second CopyTo
// has no name and gets no row, yet it uses up position 1, so Ward 3 is stored with 2.
TEST_F(LabResultMappingTest, MedicationsAndCopyReceiversKeepTheirPositions)
{
    Map(QStringLiteral("<Medication><Medication>Waran</Medication><Dosage>2 mg</Dosage><StartDate>2008-01-10</StartDate>"
                       "</Medication><Medication><Medication>Alvedon</Medication></Medication>"
                       "<CopyTo><Name>Dr Ek</Name><Zipcode>22100</Zipcode></CopyTo><CopyTo><City>Lund</City></CopyTo>"
                       "<CopyTo><Name>Ward 3</Name><Receiver>R3</Receiver></CopyTo>"));
    EXPECT_EQ(Column(*m_medications, "Medication"), QStringList({"Waran", "Alvedon"}));
    EXPECT_EQ(Column(*m_medications, "SortOrder"), QStringList({"0", "1"}));
    EXPECT_EQ(Column(*m_medications, "Dosage"), QStringList({"2 mg", "null"}));
    EXPECT_EQ(Column(*m_medications, "EndDate"), QStringList({"null", "null"}));
    m_medications->First();
    EXPECT_EQ(m_medications->FieldByName(QStringLiteral("StartDate")).AsDateTime(), QDateTime(QDate(2008, 1, 10), QTime(0, 0)));
    EXPECT_EQ(Column(*m_copyTo, "Name"), QStringList({"Dr Ek", "Ward 3"}));
    EXPECT_EQ(Column(*m_copyTo, "SortOrder"), QStringList({"0", "2"})) << "the nameless one counts";
    EXPECT_EQ(Column(*m_copyTo, "Zipcode"), QStringList({"22100", "null"}));
    EXPECT_EQ(Column(*m_copyTo, "Receiver"), QStringList({"null", "R3"}));
    // Medications and receivers stand beside the specimens in the body, so without a specimen no
    // group appears.
    EXPECT_TRUE(m_groups->IsEmpty());
}

// The sender comes from the envelope that Map writes around each body, so the same empty specimen
// serves both calls and the flag alone makes the difference. Address2 is missing in that envelope
// and AddressId is no part of it; both stay null.
TEST_F(LabResultMappingTest, TheSendersAddressOnlyWhenAsked)
{
    TLabResultRecordsets without = test::NewLabResultRows();
    Map(without, Specimen(QString()), false);
    EXPECT_TRUE(without.address->IsEmpty());
    Map(m_rows, Specimen(QString()), true);
    DataSet& address = *m_rows.address;
    ASSERT_EQ(address.RecordCount(), 1);
    EXPECT_EQ(Column(address, "Name"), QStringList({"Klinisk kemi"}));
    EXPECT_EQ(Column(address, "Address1"), QStringList({"Box 1"}));
    EXPECT_EQ(Column(address, "Address2"), QStringList({"null"}));
    EXPECT_EQ(Column(address, "City"), QStringList({"Lund"}));
    EXPECT_EQ(Column(address, "AddressId"), QStringList({"null"}));
    EXPECT_EQ(m_groups->RecordCount(), 1);
}

// A readable specimen stands before the faulty one, so an empty group recordset shows that the
// times are checked before the first row is written, and not merely that the faulty specimen is
// left out. A month 13 is refused just as a word is.
TEST_F(LabResultMappingTest, ATimeThatDoesNotReadStopsTheMappingBeforeAnyRecord)
{
    const QString times[] = {QStringLiteral("<ReportedTime>yesterday</ReportedTime>"),
                             QStringLiteral("<ReportedTime>2008-13-01T10:00:00</ReportedTime>")};
    for (const QString& time : times) {
        SCOPED_TRACE(time.toStdString());
        TLabResultRecordsets rows = test::NewLabResultRows();
        EXPECT_THROW(Map(rows, Specimen(QString()) + Specimen(time)), XmlError);
        EXPECT_TRUE(rows.groups->IsEmpty());
    }
    // A medication's end date is held to the same rule: the name reads well, but no row is left
    // behind.
    EXPECT_THROW(Map(QStringLiteral("<Medication><Medication>Waran</Medication><EndDate>soon</EndDate></Medication>")), XmlError);
    EXPECT_TRUE(m_medications->IsEmpty());
}

} // namespace
} // namespace qor
