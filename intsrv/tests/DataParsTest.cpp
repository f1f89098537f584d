/*
 * Checks how the resolver turns tags into text, using a fixed state that names no facade server.
 * The fixture loads that state before each test, so the tests only parse and compare. The
 * temporary file tests also redirect environment variables to a folder of their own, since the
 * tags create real files. The remaining tests cover a refused document version and the printed
 * list of tags.
 */
#include "DataPars.h"

#include "FileMode.h"
#include "ScopedEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A state of user 7 at unit 3 with a casebook of patient 42; no facade server is named, so the
// facade tags cannot be fetched.
QString StateText(const char* version = "1.04")
{
    // The %1 marker takes the document version, which lets a test ask for a state the resolver
    // refuses. The care liable's id is deliberately not a number.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><QorINSCOMDOC><DOCVER>%1</DOCVER><HEAD>"
                          "<QorSTATUS>IDLE</QorSTATUS><TICKET>t</TICKET><FACADE></FACADE>"
                          "<USER><NAME>Anna Berg</NAME><CODENUMBER>19700101-1234</CODENUMBER><ID>7</ID>"
                          "<ADMINLEVEL>AD_NONE</ADMINLEVEL><LOGINNAME>anna</LOGINNAME></USER>"
                          "<UNIT><ID>3</ID></UNIT><SOFTWARE><EXENAME>/opt/qor/bin/qor</EXENAME></SOFTWARE></HEAD>"
                          "<PARTY type=\"J\"><JOURNAL><NAME>General</NAME><ID>12</ID><STATUS>IDLE</STATUS>"
                          "<ALLOWNEW>true</ALLOWNEW><ALLOWEDIT>false</ALLOWEDIT></JOURNAL>"
                          "<CARELIABLE><ID>x</ID></CARELIABLE>"
                          "<PATIENT><NAME>Smith, John</NAME><ID>42</ID><CODENUMBER><TYPE>P</TYPE><VALUE>19121212-1212</VALUE>"
                          "</CODENUMBER></PATIENT></PARTY></QorINSCOMDOC>")
        .arg(QLatin1String(version));
}

class DataParsTest : public ::testing::Test {
protected:
    // A refused state ends the test here, before a comparison could fail for an unrelated reason.
    void SetUp() override { ASSERT_TRUE(m_resolver.LoadState(StateText())); }
    QString Parse(const char* text) { return m_resolver.Parse(QString::fromUtf8(text)); }

    QTemporaryDir m_tmp;
    TdaDataPars m_resolver;
};

TEST_F(DataParsTest, StateTagsAndTheirShortFormsGiveTheDocumentsValues)
{
    // Values are not always copied as they stand: "true" becomes "True", and the path is the
    // program name "/opt/qor/bin/qor" cut after its last slash. Unknown names, the lower-case
    // "user_name" among them, give empty text. A tag that cannot be resolved gives "Err:" and its
    // name, and the tags after it are still filled.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<#USER_NAME>/<#U_NAME>", "Anna Berg/Anna Berg"},
        {"<#USER_ID>:<#UNIT_ID>:<#P_ID>:<#JOURNAL_ID>", "7:3:42:12"},
        {"<#PATIENT_CODENUMBER> <#P_CODENUMBER_TYPE>", "19121212-1212 P"},
        {"<#PARTY_TYPE> <#JOURNAL_ALLOWNEW> <#JOURNAL_ALLOWEDIT>", "J True False"},
        {"<#SOFTWARE_PATH>", "/opt/qor/bin/"},
        {"<#DOCVER>", "1.04"},
        {"<#INTSRVVER>", "No version"},
        {"[<#user_name>][<#NO_SUCH_TAG>][<#FACADE>]", "[][][]"},
        {"<#CARELIABLE_ID>", "Err:CARELIABLE_ID"},
        {"<#PATIENT_TITLE> <#USER_NAME>", "Err:PATIENT_TITLE Anna Berg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.text), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(DataParsTest, TemporaryFileTagsShareTheLastNameOfTheirExtension)
{
    test::ScopedEnv home("QOR_HOME", m_tmp.path().toUtf8());
    // All three tags go through one Parse call, so the resolver's remembered name is at work
    // inside a single text: the second xml tag repeats the first name, and the txt tag makes a new
    // one.
    const QStringList names =
        Parse("<#WINDOW_TEMPFILENAMEANDDIR.xml>|<#WINDOW_TEMPFILENAMEANDDIR.xml>|<#WINDOW_TEMPFILENAMEANDDIR.txt>").split(u'|');
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], names[1]);
    EXPECT_NE(names[1], names[2]);
    EXPECT_TRUE(QFileInfo::exists(names[0])) << names[0].toStdString();
    EXPECT_TRUE(names[2].endsWith(QLatin1String(".txt")));
    // An extension with a slash could name a path outside the folder; it gives the error text,
    // which leaves out the extension.
    EXPECT_EQ(Parse("<#WINDOW_TEMPFILENAMEANDDIR.x/y>"), QStringLiteral("Err:WINDOW_TEMPFILENAMEANDDIR"));
    // Only the last name is kept: xml after txt makes a third file.
    const QString third = Parse("<#WINDOW_TEMPFILENAMEANDDIR.xml>");
    EXPECT_NE(third, names[0]);
    EXPECT_NE(third, names[2]);
    // A tag without extension never reuses a name.
    const QString bare = Parse("<#WINDOW_TEMPFILENAMEANDDIR>");
    EXPECT_TRUE(QFileInfo::exists(bare)) << bare.toStdString();
    EXPECT_NE(Parse("<#WINDOW_TEMPFILENAMEANDDIR>"), bare);

    TdaDataPars next;
    ASSERT_TRUE(next.LoadState(StateText()));
    // The remembered name belongs to one resolver, so a second one loaded with the same state
    // makes its own file.
    EXPECT_NE(next.Parse(QStringLiteral("<#WINDOW_TEMPFILENAMEANDDIR.xml>")), names[0]);
}

TEST_F(DataParsTest, TemporaryFilesAreTheUsersAloneInTheSessionsRuntimeFolder)
{
    const QString runtime = m_tmp.filePath("run");
    ASSERT_TRUE(QDir().mkdir(runtime));
    // QOR_HOME has to be unset here, because the folder expected below is the one under
    // XDG_RUNTIME_DIR.
    test::ScopedEnv noHome("QOR_HOME", std::nullopt);
    test::ScopedEnv session("XDG_RUNTIME_DIR", runtime.toUtf8());
    const QString folder = runtime + QStringLiteral("/Kavlen/Qor/");
    EXPECT_EQ(Parse("<#WINDOW_TEMPDIR>"), folder);
    const QString file = Parse("<#WINDOW_TEMPFILENAMEANDDIR.xml>");
    // absolutePath() ends without a slash while the tag's folder ends with one, hence the added
    // character.
    EXPECT_EQ(QFileInfo(file).absolutePath() + u'/', folder);
    // Octal modes: the folder can be entered and the file read or written by the owner, with no
    // rights for group or others.
    EXPECT_EQ(test::ModeOf(folder), 0700u);
    EXPECT_EQ(test::ModeOf(file), 0600u);
}

TEST(DataPars, AnotherDocumentVersionIsRefusedWithANotice)
{
    TdaDataPars resolver;
    QString notice;
    resolver.OnNotice = [&notice](const QString& text) { notice = text; };
    EXPECT_FALSE(resolver.LoadState(StateText("1.03")));
    EXPECT_EQ(notice, QStringLiteral("ERROR, Parser ver:1.04 ,XMLDoc ver:1.03"));
}

TEST(DataPars, TheListOfTagsHasItsHundredAndTwoLines)
{
    const QString list = TdaDataPars::ListOfTags();
    // Every line, the last included, ends with a line break, so counting the breaks counts the
    // lines.
    EXPECT_EQ(list.count(QStringLiteral("\r\n")), 102);
    EXPECT_TRUE(list.startsWith(QStringLiteral("<#USER_NAME>\r\n")));
    EXPECT_TRUE(list.endsWith(QStringLiteral("<#PATIENT_CODESYS.xxxx>\r\n")));
}

} // namespace
} // namespace qor
