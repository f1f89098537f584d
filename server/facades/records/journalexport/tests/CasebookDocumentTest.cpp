/*
 * Checks that a casebook document survives being written and read back, and that reading refuses
 * texts the writer does not produce. The writer makes the valid text from a sample of two rows;
 * each case then breaks it and compares the error code. An unknown version number has a code of
 * its own, the other breaks count as malformed.
 */
#include "CasebookDocument.h"

#include "FacadeError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The first row holds what is easily lost on the way: markup characters, a line break, a letter
// outside ASCII and milliseconds. The second has neither author, signature nor fields, so the
// optional parts are tried as absent too.
CasebookDocument TwoRows()
{
    return {.exportId = QUuid::fromString(QStringLiteral("{5b1c2e7a-3f0d-4c1e-9a65-0d6f1b2c3d4e}")),
            .codeNumber = QStringLiteral("194803122383"),
            .rows = {{.module = QStringLiteral("DemoNote"),
                      .author = QStringLiteral("Anna Öberg"),
                      .signedBy = QStringLiteral("Johan Ek"),
                      .signedDate = QDateTime(QDate(2026, 3, 4), QTime(10, 15, 30, 250)),
                      .fields = {{QStringLiteral("Text"), QStringLiteral("Blood pressure <140/90> & stable\n")},
                                 {QStringLiteral("DataDate"), QStringLiteral("2026-03-04T10:00:00.000")}}},
                     {.module = QStringLiteral("CaseBookMemo"),
                      .author = QString(),
                      .signedBy = QString(),
                      .signedDate = {},
                      .fields = {}}}};
}

TEST(CasebookDocumentTest, WhatIsWrittenReadsBackTheSame)
{
    const CasebookDocument document = TwoRows();
    EXPECT_EQ(ReadCasebookDocument(WriteCasebookDocument(document)), document);
    const CasebookDocument empty{.exportId = QUuid::createUuid(), .codeNumber = QString(), .rows = {}};
    EXPECT_EQ(ReadCasebookDocument(WriteCasebookDocument(empty)), empty);
}

// The code of reading the text, 0 when it reads.
int ReadError(const QString& text)
{
    // Only FacadeError is turned into a code; another exception passes through and fails the test.
    try {
        ReadCasebookDocument(text);
    } catch (const FacadeError& error) {
        return error.Code();
    }
    return 0;
}

TEST(CasebookDocumentTest, OnlyWhatTheWriterWritesReads)
{
    const QString valid = WriteCasebookDocument(TwoRows());
    // If the unchanged text did not read, the cases below could be refused for a reason that is
    // not theirs.
    ASSERT_EQ(ReadError(valid), 0);
    // Replaces every occurrence. The expectation catches a pattern that the writer does not write,
    // which would leave the text valid and the case without its break.
    const auto replaced = [&valid](const char* from, const char* to) {
        EXPECT_TRUE(valid.contains(QString::fromUtf8(from))) << from;
        return QString(valid).replace(QString::fromUtf8(from), QString::fromUtf8(to));
    };
    struct Case {
        const char* name;
        QString text;
        int code;
    };
    // FieldTwice, for one, renames "DataDate" to "Text", which gives the first row two fields of
    // one name.
    const Case cases[] = {
        {"NotXml", QStringLiteral("<Casebook version=\"1\""), kCasebookMalformedCode},
        {"Empty", QString(), kCasebookMalformedCode},
        {"OtherRoot", replaced("<Casebook ", "<Journal "), kCasebookMalformedCode},
        {"NextVersion", replaced("version=\"1\"", "version=\"2\""), kCasebookVersionUnknownCode},
        {"NoVersion", replaced("version=\"1\"", ""), kCasebookMalformedCode},
        {"NoExportId", replaced("exportId=", "export="), kCasebookMalformedCode},
        {"ExportIdNoGuid", replaced("{5b1c2e7a-3f0d-4c1e-9a65-0d6f1b2c3d4e}", "42"), kCasebookMalformedCode},
        {"RowWithoutModule", replaced("module=\"DemoNote\"", ""), kCasebookMalformedCode},
        {"UnknownElement", replaced("<Field name=\"Text\"", "<Value name=\"Text\""), kCasebookMalformedCode},
        {"UnknownAttribute", replaced("author=\"Anna", "writer=\"Anna"), kCasebookMalformedCode},
        {"SignedWithoutDate", replaced("signedDate=\"2026-03-04T10:15:30.250\"", ""), kCasebookMalformedCode},
        {"SignedOnNoDate", replaced("2026-03-04T10:15:30.250", "yesterday"), kCasebookMalformedCode},
        {"FieldTwice", replaced("name=\"DataDate\"", "name=\"Text\""), kCasebookMalformedCode},
        {"FieldWithoutName", replaced("name=\"DataDate\"", ""), kCasebookMalformedCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadError(c.text), c.code);
    }
}

} // namespace
} // namespace qor
