/*
 * Builds attachment data in memory, writes it as XML with ToXml and reads it back with
 * GetAttachmentData, then checks lookup by name and what blank or unreadable text gives.
 */
#include "AttachmentData.h"
#include "Error.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(AttachmentDataTest, PagesAndValuesRoundTripWithTheirLineBreaksExactly)
{
    TXMLAttachmentDataType values = NewAttachmentData();
    auto& first = values.AddReportPage();
    first.Add("Reason", "Pain & <fever>");
    // XML parsers turn a raw CR LF into a plain LF, so this value comes back equal only if the
    // writer escapes the CR.
    first.Add("Notes", "line 1\r\nline 2");
    // The page without data has to survive the trip, because the page after it is found by its
    // position.
    values.AddReportPage();
    values.AddReportPage().Add("Urgent", "True");

    const QString xml = values.ToXml();
    EXPECT_TRUE(xml.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << xml.toStdString();
    const TXMLAttachmentDataType read = GetAttachmentData(xml);
    EXPECT_EQ(read, values);
    ASSERT_EQ(read.ReportPages().size(), 3);
    EXPECT_EQ(*read.ReportPages().at(0).Find("Notes"), "line 1\r\nline 2");
    EXPECT_TRUE(read.ReportPages().at(1).Data.isEmpty());
}

TEST(AttachmentDataTest, TheFirstDataOfANameServesAndAMissingOneIsNone)
{
    const auto values = GetAttachmentData(
        "<AttachmentData><ReportPage><Data><Name>A</Name><Value>1</Value></Data>"
        "<Data><Name>A</Name><Value>2</Value></Data><Data><Name>a</Name><Value>3</Value></Data></ReportPage>"
        "</AttachmentData>");
    const auto& page = values.ReportPages().at(0);
    EXPECT_EQ(*page.Find("A"), "1");
    // Names are compared by case and without trimming, so "a" is its own entry and "A " finds
    // nothing.
    EXPECT_EQ(*page.Find("a"), "3");
    EXPECT_EQ(page.Find("A "), nullptr);
}

TEST(AttachmentDataTest, AnEmptyTextIsAnEmptyDocumentAndOtherTextIsRefused)
{
    EXPECT_TRUE(GetAttachmentData("").ReportPages().isEmpty());
    EXPECT_TRUE(GetAttachmentData("  \r\n").ReportPages().isEmpty());
    // The last text has the right root element and is refused for its document type declaration.
    for (const char* bad :
         {"not xml", "<AttachmentData><ReportPage>", "<DrawDoc/>", "<!DOCTYPE a [<!ENTITY e \"x\">]><AttachmentData/>"})
        EXPECT_THROW(GetAttachmentData(bad), Exception) << bad;
}

} // namespace
} // namespace qor
