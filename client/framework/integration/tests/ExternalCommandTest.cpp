/*
 * Pins down how bracketed command text from outside becomes macro text or is refused. Translate
 * runs a literal through TranslateExternalCommand, and the tests compare the result code, macro
 * text, offending text and silent flag. Look-ups are handed in as lambdas, so casebooks, units and
 * stored macros resolve without a client or server. Field splitting and bracket balance are also
 * tested directly.
 */
#include "ExternalCommand.h"

#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The default look-ups are empty, so a command that depends on one has nothing to ask.
TTranslatedCommand Translate(const char* command, const TExternalCommandLookups& lookups = {})
{
    return TranslateExternalCommand(QString::fromUtf8(command), lookups);
}

TEST(ExternalCommand, ValidCommandsBecomeModuleCommandStrings)
{
    const struct {
        const char* command;
        const char* macroText;
    } cases[] = {
        {"[JOURNAL;12;I;471;N]", "Journal:12:471#NoPopUp#NoMacro#"},
        {"[TRY_JOURNAL;12;P;ABC123;Y]", "TRY_Journal:12:CoNrABC123#NoMacro#"},
        {"[JOURNAL;Patientadministration;I;5;Y]", "Journal:-100:5#NoMacro#"},
        {"[OPEN;8;NEW;a=1:b=2]", "miDocument;mcNew;vsNew:-1:a|1:b|2"},
        {"[JOURNAL;12;I;471;Y][OPEN;8;OV;]", "Journal:12:471#NoMacro#miDocument;mcOverView;-1:"},
        {"[CLOSE_JOURNAL] x [JOURNAL;12;I;1;Y]", "[CLOSE_JOURNAL]Journal:12:1#NoMacro#"},
        {"[EXEC_ACTION;act03GetPatient]", "EXEC_ACTION;act03GetPatient"},
        {"[URL;-k;Guide;https://example.org/a]", "miWebBrowser;mcOverView;-1:pa|-k:ca|Guide:url|https¤3A//example.org/a"},
    };
    for (const auto& c : cases) {
        const TTranslatedCommand result = Translate(c.command);
        EXPECT_EQ(result.Result, ecDone) << c.command;
        // The expected text is read as UTF-8 because of the ¤ sign. It starts an escape with the
        // character's hex code: the colon in "https:" becomes ¤3A, since a bare colon would begin
        // the next parameter.
        EXPECT_EQ(result.MacroText, QString::fromUtf8(c.macroText)) << c.command;
    }
}

TEST(ExternalCommand, InvalidCommandsAnswerOneAndNameTheirText)
{
    const char* invalid[] = {
        "[OPEN;8;EDIT;]",                  // another module command
        "[FOO]",                           // unknown keyword
        "][",                              // brackets closing before they open
        "[JOURNAL;12;I]",                  // too few fields
        "",                                // nothing
        "[JOURNAL;12;P;1#Close#;Y]",       // a code number that would add steps
        "[OPEN;8;NEW;a#b=1]",              // a parameter name that would add steps
        "[OPEN;x;OV;]",                    // a module id that is no number
        "[URL;;Files;file:///etc/passwd]", // only web addresses
        "[CONTAINER;-B;;Tab;/bin/sh]",     // no program is started from outside
        "[MACRO;{00000000-0000-0000-0000-000000000000}]",
    };
    for (const char* command : invalid) {
        const TTranslatedCommand result = Translate(command);
        EXPECT_EQ(result.Result, ecInvalid) << command;
        // A refused command leaves no macro text behind, so nothing of it can be carried out.
        EXPECT_TRUE(result.MacroText.isEmpty()) << command;
        // The whole command comes back, not just the part that failed; HandleExecute appends it to
        // its message.
        EXPECT_EQ(result.OffendingText, QString::fromUtf8(command)) << command;
        EXPECT_FALSE(result.Silent) << command;
    }
}

TEST(ExternalCommand, SilentMessagesOnlyWhenAskedFirstAndHelpShowsTheUsage)
{
    // The flag must stand before the command that fails: in the second line [FOO] comes first and
    // its message is still shown.
    EXPECT_TRUE(Translate("[SILENTMSG][FOO]").Silent);
    EXPECT_FALSE(Translate("[FOO][SILENTMSG]").Silent);
    // Asking for silence alone is no command to carry out.
    EXPECT_EQ(Translate("[SILENTMSG]").Result, ecInvalid);
    const TTranslatedCommand help = Translate("[HELP]");
    // Help takes the path of an invalid command, with the usage as offending text, so
    // HandleExecute shows it in the same dialog.
    EXPECT_EQ(help.Result, ecInvalid);
    EXPECT_EQ(help.OffendingText, ExternalCommandUsage());
    // The leading line breaks set the usage apart from the message text that HandleExecute puts
    // before it.
    EXPECT_TRUE(help.OffendingText.startsWith(QStringLiteral("\r\n\r\n[OPEN;modulid;modulecommand;parameters]")));
}

TEST(ExternalCommand, LookupsGiveCasebooksByNameAndStoredMacros)
{
    TExternalCommandLookups lookups;
    // This look-up gives 7 and the default casebook 3, so the expected texts show which of the two
    // was asked.
    lookups.JournalTypeByName = [](const QString& name) { return name == QLatin1String("School health") ? 7 : 0; };
    lookups.DefaultCasebook = [] { return 3; };
    lookups.StoredMacro = [](const QString& id) {
        return id == QLatin1String("{M}") ? QStringLiteral("MacroName=x#MacroID={M}#miDocument;mcNew;-1:") : QString();
    };
    EXPECT_EQ(Translate("[JOURNAL;School health;I;9;Y]", lookups).MacroText, QStringLiteral("Journal:7:9#NoMacro#"));
    EXPECT_EQ(Translate("[JOURNAL;DEFAULT_CASEBOOK;I;9;Y]", lookups).MacroText, QStringLiteral("Journal:3:9#NoMacro#"));
    // The stored macro comes back unchanged, with its own separators.
    EXPECT_EQ(Translate("[MACRO;{M}]", lookups).MacroText, QStringLiteral("MacroName=x#MacroID={M}#miDocument;mcNew;-1:"));
}

TEST(ExternalCommand, AUnitIsNamedByItsIdOrNameAndMustBeKnown)
{
    TExternalCommandLookups lookups;
    // The key arrives as text, so one look-up answers for the id "12" and for the name "Ward A".
    lookups.UnitByKey = [](const QString& key) -> std::optional<TExternalUnit> {
        if (key == QLatin1String("12") || key == QLatin1String("Ward A"))
            return TExternalUnit{12, QStringLiteral("Ward A")};
        if (key == QLatin1String("13"))
            return TExternalUnit{13, QStringLiteral("Ward;B")};
        return std::nullopt;
    };
    EXPECT_EQ(Translate("[UNIT;12]", lookups).MacroText, QStringLiteral("UnitID=12;UnitName=Ward A;"));
    EXPECT_EQ(Translate("[UNIT;Ward A]", lookups).MacroText, QStringLiteral("UnitID=12;UnitName=Ward A;"));
    // Refused are an unknown name, a field too many, no field, and unit 13. That unit is known,
    // but the semicolon in "Ward;B" would split the text "UnitID=13;UnitName=Ward;B;" in the wrong
    // place.
    for (const char* command : {"[UNIT;Ward C]", "[UNIT;12;x]", "[UNIT]", "[UNIT;13]"})
        EXPECT_EQ(Translate(command, lookups).Result, ecInvalid) << command;
    EXPECT_EQ(Translate("[UNIT;12]").Result, ecInvalid) << "no look-up, no unit";
}

TEST(ExternalCommand, APatientDocumentGoesToTheRegistrationWhateverComesOfIt)
{
    QStringList documents;
    TExternalCommandLookups lookups;
    lookups.RegisterPatient = [&documents](const QString& document) { documents << document; };
    const TTranslatedCommand result = Translate(
        "[REG_PATIENT;{BDATA}<PatientAttributes><Patient><Name>Berg; Anna</Name></Patient></PatientAttributes>{EDATA}]", lookups);
    EXPECT_EQ(result.Result, ecDone);
    // The look-up does the work, so the command is done without leaving a macro text.
    EXPECT_TRUE(result.MacroText.isEmpty());
    // The document arrives without its {BDATA} and {EDATA} marks, and the semicolon in "Berg;
    // Anna" has not split it.
    EXPECT_EQ(documents,
              QStringList({QStringLiteral("<PatientAttributes><Patient><Name>Berg; Anna</Name></Patient></PatientAttributes>")}));
    // Two fields instead of one still answer ecDone, but the look-up is not called and the count
    // stays at 1.
    EXPECT_EQ(Translate("[REG_PATIENT;a;b]", lookups).Result, ecDone);
    EXPECT_EQ(documents.size(), 1) << "a command with another field count does nothing";
}

// A data block reaches the module's parameter as it was sent, blanks, semicolons, colons and line
// breaks included, and so do the plain fields.
TEST(ExternalCommand, DataBlocksReachTheModulesParametersAsSent)
{
    const struct {
        const char* command;
        const char* name;
        const char* value;
    } cases[] = {
        {"[ECLOGFILE;5;2;Bank file: day;READY;{BDATA}Date;Amount\r\n2026-12-30;200,00 kr{EDATA}]", "FILECONTENT",
         "Date;Amount\r\n2026-12-30;200,00 kr"},
        {"[ECLOGFILE;5;2;Bank file: day;READY;{BDATA}x{EDATA}]", "ECFILEEXPORTDESCR", "Bank file: day"},
        {"[ECLOGFILE;5;2;Bank;READY;{BDATA}x{EDATA}]", "TRSUMMATIONID", "5"},
        {"[CARDREADER;{BDATA}<Card id=\"1\">A|B #2</Card>{EDATA}]", "CARD_XML", "<Card id=\"1\">A|B #2</Card>"},
    };
    for (const auto& c : cases) {
        const TTranslatedCommand result = Translate(c.command);
        // ASSERT ends the test here, because parsing the empty text of a refused command would
        // only add misleading failures.
        ASSERT_EQ(result.Result, ecDone) << c.command;
        TZVOpenModuleCommand module;
        // Parsing the macro text again tests escaping and unescaping together: the colon in "Bank
        // file: day" must not end the parameter, nor the bar and # in "A|B #2".
        module.Parse(result.MacroText);
        EXPECT_EQ(module.ParamCommand().ParamList().GetParam(QString::fromLatin1(c.name)), QString::fromUtf8(c.value))
            << c.command;
    }
}

TEST(ExternalCommand, FieldsSplitAtSemicolonsWithDataBlocksAsOneEscapedField)
{
    // The keyword is not among the fields, so the first one is "12".
    EXPECT_EQ(SplitCommandFields(QStringLiteral("[JOURNAL;12;I;471;N]")),
              QStringList({QStringLiteral("12"), QStringLiteral("I"), QStringLiteral("471"), QStringLiteral("N")}));
    const QStringList card = SplitCommandFields(QStringLiteral("[CARDREADER;{BDATA}a;b c{EDATA}]"));
    ASSERT_EQ(card.size(), 1);
    // Semicolon and blank are written as their hex codes, 3B and 20, so "a;b c" passes the split
    // as one field.
    EXPECT_EQ(card[0], QStringLiteral("a¤3Bb¤20c"));
    EXPECT_TRUE(BracketsBalanced(QStringLiteral("[a[b]]")));
    // One bracket closes more than were opened.
    EXPECT_FALSE(BracketsBalanced(QStringLiteral("[a]]")));
}

} // namespace
} // namespace qor
