/*
 * Checks the certificate's XML document in both directions: BuildCertificateXml writes the fields,
 * ReadCertificateXml fills them again and returns an error text, or nothing when it succeeds. Most
 * tests change a few points of Complete(), build the document and compare what ReadBack returns.
 * The optional copy flags select the mode of reading: without them the certificate is read as
 * stored, with them it is read as the start of an extension.
 */
#include "Error.h"
#include "SickListCertificateXml.h"
#include "SickListTestCertificates.h"

#include <gtest/gtest.h>

using namespace qor;
using namespace qor::test;

namespace {

// The EXPECT reports a failed read but does not stop, so the caller still gets whatever was filled
// in before the error.
TSickListCertificateFields ReadBack(const QString& xml, const std::optional<TSickListFlags>& copy = std::nullopt)
{
    TSickListCertificateFields fields;
    EXPECT_EQ(ReadCertificateXml(xml, fields, copy), std::nullopt);
    return fields;
}

// Starts from thirteen set flags, one per point, and clears the ones listed. An empty list
// therefore means that every point is copied.
TSickListFlags CopyAllBut(std::initializer_list<TCopyFlag> clear)
{
    TSickListFlags flags = PointFlagsOfText(QStringLiteral("1111111111111"));
    for (TCopyFlag flag : clear)
        flags[flag] = false;
    return flags;
}

} // namespace

TEST(SickListCertificateXmlTest, EveryPointReadsBackAsWritten)
{
    TSickListCertificateFields fields = Complete();
    fields.sml = true;
    fields.diagnosis = QStringLiteral("Rad ett\nrad två");
    fields.foreskrift[0] = true;
    fields.foreskriftText[0] = QStringLiteral("Vila");
    fields.foreskrift[3] = true;
    fields.companyHealthCare = true;
    fields.statusChecked[2] = true;
    fields.statusDates[2] = Day(2026, 2, 27);
    const QString xml = BuildCertificateXml(fields);
    EXPECT_TRUE(xml.contains(QStringLiteral("<xslversion>QorSickListXSL2007_1</xslversion>")));
    // Either spelling of the line end is accepted, as the XML writer may escape the carriage
    // return. The two read differently: a parser normalises a raw CR LF to LF, while an escaped CR
    // survives parsing, so the reader must still end up with the plain newline that the comparison
    // below expects.
    EXPECT_TRUE(xml.contains(QStringLiteral("Rad ett&#13;\nrad två")) || xml.contains(QStringLiteral("Rad ett\r\nrad två")))
        << "memo lines are written with CR LF: " << xml.toStdString();
    EXPECT_EQ(ReadBack(xml), fields);
}

TEST(SickListCertificateXmlTest, NoChoiceIsStoredAsZeroAndReadBackAsNoChoice)
{
    TSickListCertificateFields fields = Complete();
    // Zero stands for "nothing chosen" in each of these groups. The document spells it out as an
    // element holding 0 instead of leaving the element away, and the reader must not take it for a
    // choice.
    fields.rehab = fields.workStatus = fields.prognosis = fields.travel = fields.contactFK = 0;
    fields.workingWith.clear();
    const QString xml = BuildCertificateXml(fields);
    for (const char* element : {"<rehab>0</rehab>", "<prognos>0</prognos>", "<resor>0</resor>", "<kontakt>0</kontakt>"})
        EXPECT_TRUE(xml.contains(QLatin1String(element))) << element;
    EXPECT_EQ(ReadBack(xml), fields);
}

TEST(SickListCertificateXmlTest, ATextKeptBehindAnUntickedMeasureIsStillWritten)
{
    TSickListCertificateFields fields = Complete();
    fields.foreskrift[2] = false;
    // The editor keeps the text of a measure when its box is unticked, so the document has to
    // carry the text and the tick independently of each other.
    fields.foreskriftText[2] = QStringLiteral("Tunga lyft");
    const TSickListCertificateFields read = ReadBack(BuildCertificateXml(fields));
    EXPECT_FALSE(read.foreskrift[2]);
    EXPECT_EQ(read.foreskriftText[2], QStringLiteral("Tunga lyft"));
}

TEST(SickListCertificateXmlTest, APeriodWithOnlyItsStartIsNotWritten)
{
    TSickListCertificateFields fields = Complete();
    // Ticked and with a start, but without an end. The whole period is dropped, tick included, and
    // comes back as a default TSickListPeriod, while the complete period at index 3 is untouched.
    fields.periods[0] = {true, Day(2026, 2, 1), {}};
    const TSickListCertificateFields read = ReadBack(BuildCertificateXml(fields));
    EXPECT_EQ(read.periods[0], TSickListPeriod{});
    EXPECT_EQ(read.periods[3], fields.periods[3]);
}

TEST(SickListCertificateXmlTest, ADateThatIsNoDateStopsTheBuild)
{
    TSickListCertificateFields fields = Complete();
    fields.statusDates[0] = QStringLiteral("igår");
    // Building reports a bad date by throwing, unlike reading, which returns its error as a text.
    EXPECT_THROW(BuildCertificateXml(fields), Exception);
}

TEST(SickListCertificateXmlTest, AnExtensionContinuesTheLastPeriodAndCopiesOnlyTheChosenPoints)
{
    TSickListCertificateFields earlier = Complete();
    // The last period ends on 20 March, so the extension starts on 21 March. It keeps that
    // period's degree (index 3), has no end date yet, and the period at index 1 is not carried
    // over.
    earlier.periods[1] = {true, Day(2026, 3, 1), Day(2026, 3, 10)};
    earlier.periods[3] = {true, Day(2026, 3, 11), Day(2026, 3, 20)};
    const QString xml = BuildCertificateXml(earlier);

    const TSickListCertificateFields all = ReadBack(xml, CopyAllBut({}));
    EXPECT_EQ(all.periods, (std::array<TSickListPeriod, 4>{TSickListPeriod{}, TSickListPeriod{}, TSickListPeriod{},
                                                           TSickListPeriod{true, Day(2026, 3, 21), {}}}));
    EXPECT_EQ(all.diagnosis, earlier.diagnosis);

    // One flag covers the whole point: without cfMedbed both the periods and the work status stay
    // empty, so no continued period is made either.
    const TSickListCertificateFields noMedbed = ReadBack(xml, CopyAllBut({cfMedbed}));
    EXPECT_EQ(noMedbed.periods, (std::array<TSickListPeriod, 4>{})) << "no period at all";
    EXPECT_EQ(noMedbed.workStatus, 0);

    const TSickListCertificateFields noTravel = ReadBack(xml, CopyAllBut({cfTravel}));
    EXPECT_EQ(noTravel.travel, 0);
    EXPECT_EQ(noTravel.contactFK, earlier.contactFK);

    const TSickListCertificateFields editing = ReadBack(xml);
    EXPECT_EQ(editing.periods, earlier.periods) << "editing keeps the periods as stored";
}

TEST(SickListCertificateXmlTest, TextsThatAreNoCertificateAreRefusedAndChangeNothing)
{
    TSickListCertificateFields fields = Complete();
    const TSickListCertificateFields before = fields;
    // An empty text and a foreign root element get the same refusal, whereas a certificate cut off
    // before its closing tag gives the parser's message. In all three cases the caller's fields
    // must stay as they were.
    EXPECT_EQ(ReadCertificateXml(QString(), fields, std::nullopt), QStringLiteral("Sjukintyget är inte giltigt. Avbryter..."));
    EXPECT_EQ(ReadCertificateXml(QStringLiteral("<note/>"), fields, std::nullopt),
              QStringLiteral("Sjukintyget är inte giltigt. Avbryter..."));
    const std::optional<QString> broken =
        ReadCertificateXml(QStringLiteral("<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion>"), fields, std::nullopt);
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->startsWith(QStringLiteral("XML error"))) << broken->toStdString();
    EXPECT_EQ(fields, before);
}

// A date that is no date stops the reading there: the points before it are read, those after it are not.
TEST(SickListCertificateXmlTest, AReadErrorKeepsThePointsReadBeforeIt)
{
    const TSickListCertificateFields written = Complete();
    QString xml = BuildCertificateXml(written);
    const QString periodEnd = QStringLiteral("datetom=\"");
    const qsizetype at = xml.indexOf(periodEnd);
    // indexOf gives -1 when the attribute is missing, and the insert position computed from that
    // would be meaningless.
    ASSERT_GE(at, 0) << xml.toStdString();
    // Puts an x in front of the first period end date, so the document is still well-formed XML
    // and the error comes from reading the date, not from parsing.
    xml.insert(at + periodEnd.size(), u'x');
    TSickListCertificateFields read;
    const std::optional<QString> error = ReadCertificateXml(xml, read, std::nullopt);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("is not a date"))) << error->toStdString();
    EXPECT_EQ(read.diagnosisCode, written.diagnosisCode);
    EXPECT_EQ(read.anamnes, written.anamnes);
    EXPECT_EQ(read.statusDates, written.statusDates);
    EXPECT_EQ(read.begransning, written.begransning);
    EXPECT_EQ(read.rehab, written.rehab);
    EXPECT_EQ(read.prognosis, 0) << "the prognosis stands after the period";
    EXPECT_TRUE(read.otherInfo.isEmpty());
}

TEST(SickListCertificateXmlTest, TheOlderDocumentFillsThePointsItHas)
{
    // This document has the root sicklist instead of sicklist_2007 and no xslversion. It is still
    // accepted, and a point it lacks, such as the work capacity, keeps its default.
    const QString older = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sicklist><sml>0</sml>"
                                         "<diagnos nr=\"J06\"><text>Förkylning</text></diagnos><rehab>1</rehab>"
                                         "<avstamning>1</avstamning><ovrigt>Åter om en vecka</ovrigt></sicklist>");
    const TSickListCertificateFields read = ReadBack(older);
    EXPECT_EQ(read.diagnosisCode, QStringLiteral("J06"));
    EXPECT_EQ(read.diagnosis, QStringLiteral("Förkylning"));
    EXPECT_EQ(read.rehab, 1);
    EXPECT_EQ(read.otherInfo, QStringLiteral("Åter om en vecka"));
    EXPECT_TRUE(read.workCapacity.isEmpty());
}
