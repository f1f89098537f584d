/*
 * Feeds ReadPupilCsv whole files as bytes and checks the variant it returns: a list of pupils for
 * a well-formed file, or a TPupilCsvError with the first faulty line for any file in the table of
 * faulty ones. The tests assert which alternative is held before they look inside it. No server or
 * window is needed, since the function works on the bytes alone.
 */
#include "PupilCsv.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

const QByteArray kHeader = QByteArray(kPupilCsvHeader) + "\n";

TEST(ReadPupilCsv, ReadsEveryPupilOfAWellFormedFile)
{
    // The two rows end in CRLF and LF, the second has an empty grade, and a blank line closes the
    // file; all of that is accepted. The comma stays in the name because fields are separated by
    // semicolons.
    const auto read = ReadPupilCsv(kHeader + "201509014419;Lindqvist, Björn;M;2015-09-01;3B\r\n"
                                             "201602294421;Berg, Alva;F;2016-02-29;\n\n");
    ASSERT_TRUE(std::holds_alternative<QList<TImportedPupil>>(read));
    EXPECT_EQ(std::get<QList<TImportedPupil>>(read),
              (QList<TImportedPupil>{{QStringLiteral("201509014419"), QStringLiteral("Lindqvist, Björn"), QStringLiteral("M"),
                                      QDate(2015, 9, 1), QStringLiteral("3B")},
                                     {QStringLiteral("201602294421"), QStringLiteral("Berg, Alva"), QStringLiteral("F"),
                                      QDate(2016, 2, 29), QString()}}));
}

TEST(ReadPupilCsv, RefusesAFaultyFileAtItsFirstFaultyLine)
{
    const QByteArray good = "201509014419;Lindqvist, Björn;M;2015-09-01;3B\n";
    struct Case {
        const char* name;
        QByteArray content;
        int line;
    };
    const Case cases[] = {
        {"empty file", "", 1},
        {"another header", "PatientId;Name;Sex;BirthDate;Grade\n" + good, 1},
        {"no pupil", kHeader, 2},
        {"not UTF-8", kHeader + "201509014419;Lindqvist, Bj\xf6rn;M;2015-09-01;3B\n", 1},
        {"four fields", kHeader + good + "201509014419;Lindqvist;M;2015-09-01\n", 3},
        {"six fields", kHeader + "201509014419;Lindqvist;M;2015-09-01;3B;x\n", 2},
        {"quoted name", kHeader + "201509014419;\"Lindqvist\";M;2015-09-01;3B\n", 2},
        {"short code number", kHeader + "20150901441;Lindqvist;M;2015-09-01;3B\n", 2},
        {"empty name", kHeader + "201509014419;;M;2015-09-01;3B\n", 2},
        {"name with blanks around it", kHeader + "201509014419; Lindqvist;M;2015-09-01;3B\n", 2},
        {"sex in lower case", kHeader + "201509014419;Lindqvist;m;2015-09-01;3B\n", 2},
        {"no such day", kHeader + "201502304419;Lindqvist;M;2015-02-30;3B\n", 2},
        {"date in another form", kHeader + "201509014419;Lindqvist;M;01.09.2015;3B\n", 2},
        {"code number of another day", kHeader + "201509024419;Lindqvist;M;2015-09-01;3B\n", 2},
        {"grade of three characters", kHeader + "201509014419;Lindqvist;M;2015-09-01;10A\n", 2},
        {"blank line in between", kHeader + good + "\n" + good, 3},
        {"code number twice", kHeader + good + good, 3},
    };
    for (const Case& test : cases) {
        const auto read = ReadPupilCsv(test.content);
        // An assertion, not an expectation: std::get below would throw if the file had been
        // accepted.
        ASSERT_TRUE(std::holds_alternative<TPupilCsvError>(read)) << test.name;
        const TPupilCsvError& error = std::get<TPupilCsvError>(read);
        EXPECT_EQ(error.Line, test.line) << test.name;
        EXPECT_TRUE(error.Text().startsWith(QStringLiteral("Line %1: ").arg(test.line))) << test.name;
    }
}

} // namespace
} // namespace qor
