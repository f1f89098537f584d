/*
 * Translates bracketed command text from outside into macro text for the client.
 * TranslateExternalCommand builds a Translation, whose Run checks the brackets, takes one command
 * after another off the text with ExtractFirstCommand and passes each to Dispatch. The handler
 * chosen there splits the fields, checks their number and content, and adds its text to m_output.
 * The first invalid command ends the run, and the caller then gets ecInvalid and an offending text
 * in place of the macro text.
 */
#include "ExternalCommand.h"

#include "CommandText.h"
#include "JournalCommand.h"
#include "ModuleCommands.h"
#include "ModuleIds.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ViewStates.h"

#include <QRegularExpression>
#include <QUrl>

namespace qor {

namespace {

// Between these markers a field may hold semicolons; SplitCommandFields reads them,
// DelimitedFields doesn't.
constexpr auto kBeginData = QLatin1StringView("{BDATA}");
constexpr auto kEndData = QLatin1StringView("{EDATA}");
// Journal type id that stands for the word "Patientadministration" in a journal command.
constexpr int kPatientAdministration = -100;

// The ";"-fields of a command without its brackets, the keyword being field 1.
QStringList DelimitedFields(const QString& command)
{
    QString inner = command;
    if (inner.startsWith(u'['))
        inner.remove(0, 1);
    if (inner.endsWith(u']'))
        inner.chop(1);
    return inner.split(u';');
}

bool ToInt(const QString& text, int& value)
{
    bool ok = false;
    // On failure value becomes 0 and doesn't keep what it held, because toInt returns 0 then.
    value = text.trimmed().toInt(&ok);
    return ok;
}

// A code number goes into the macro text as it stands, so it may hold nothing that ends a field.
bool IsPlainCodeNumber(const QString& text)
{
    // At least one character is required, so an empty code number is refused too.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9+\\-. ]{1,40}$"));
    return plain.match(text).hasMatch();
}

// "name=value" pairs separated by ":" become escaped module parameters; a name that is not a
// plain word makes the parameters invalid.
bool AddParameters(TZVModuleParamCommand& params, const QString& text)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (text.trimmed().isEmpty())
        return true;
    for (const QString& pair : text.split(u':')) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString name = equals < 0 ? pair : pair.left(equals);
        if (!plainName.match(name).hasMatch())
            return false;
        params.ParamList().AddParam(name, equals < 0 ? QString() : pair.mid(equals + 1));
    }
    return true;
}

// A field arrives escaped for a module parameter, which the parameter list escapes again.
void AddFieldParam(TZVModuleParamCommand& params, const QString& name, const QString& field)
{
    params.ParamList().AddParam(name, DecodeCommandText(field));
}

// Serves one command text: Run doesn't reset m_output or m_silent, so a second run on the same
// object would carry over the first one's state. The lookups are held by reference and must
// outlive the object.
class Translation {
public:
    explicit Translation(const TExternalCommandLookups& lookups) : m_lookups(lookups) {}

    TTranslatedCommand Run(const QString& command);

private:
    bool Dispatch(const QString& command);
    bool Journal(const QString& command, bool tryOnly);
    bool Open(const QString& command);
    bool Url(const QString& command);
    bool Contact(const QString& command);
    bool Macro(const QString& command);
    bool Unit(const QString& command);
    bool CardReader(const QString& command);
    bool EcLogFile(const QString& command);
    bool JournalTypeOf(const QString& text, int& journalTypeId) const;
    void Append(const TZVOpenModuleCommand& module) { m_output += module.ToString(); }

    const TExternalCommandLookups& m_lookups;
    QString m_output;
    bool m_silent = false;
};

// valid holds the answer of the latest Dispatch, and the loop stops at the first false. It is
// therefore true at the end only if at least one command was dispatched and none failed. Empty
// text, text without brackets and a lone [SILENTMSG] all end as ecInvalid with the whole text as
// the offending one.
TTranslatedCommand Translation::Run(const QString& command)
{
    TTranslatedCommand result;
    bool valid = false;
    // Checked over the whole text before anything is dispatched, so no lookup is called for text
    // with unbalanced brackets. Brackets inside marked data count as well.
    if (BracketsBalanced(command)) {
        QString rest = command;
        while (!rest.isEmpty()) {
            const QString next = ExtractFirstCommand(rest);
            // No further command was found. Plain text after a valid command ends up here and
            // leaves the result valid.
            if (next.isEmpty())
                break;
            // Takes effect only when it comes before the invalid command, because the loop doesn't
            // read past that one.
            if (next.startsWith(QLatin1String("[SILENTMSG"))) {
                m_silent = true;
                continue;
            }
            valid = Dispatch(next);
            if (!valid) {
                // [HELP] counts as invalid, so the user is shown the usage instead of it running.
                result.OffendingText = next.startsWith(QLatin1String("[HELP")) ? ExternalCommandUsage() : command;
                break;
            }
        }
    } else {
        result.OffendingText = command;
    }
    result.Silent = m_silent;
    if (valid) {
        // Text gathered before a failure is not handed over, so the caller never gets part of a
        // command sequence. Lookups called on the way have already run by then.
        result.MacroText = m_output;
    } else {
        result.Result = ecInvalid;
        if (result.OffendingText.isEmpty())
            result.OffendingText = command;
    }
    return result;
}

// Prefixes are compared with case, and none of them begins another, so the order of the tests
// doesn't affect which handler runs. An unknown keyword falls through to false and makes the whole
// text invalid.
bool Translation::Dispatch(const QString& command)
{
    if (command.startsWith(QLatin1String("[JOURNAL")))
        return Journal(command, false);
    if (command.startsWith(QLatin1String("[TRY_JOURNAL")))
        return Journal(command, true);
    if (command.startsWith(QLatin1String("[CLOSE_JOURNAL"))) {
        // Writes a fixed text, so any fields in the command are ignored.
        m_output += QStringLiteral("[CLOSE_JOURNAL]");
        return true;
    }
    if (command.startsWith(QLatin1String("[OPEN")))
        return Open(command);
    if (command.startsWith(QLatin1String("[URL")))
        return Url(command);
    if (command.startsWith(QLatin1String("[CONTACT")))
        return Contact(command);
    if (command.startsWith(QLatin1String("[ECLOGFILE")))
        return EcLogFile(command);
    if (command.startsWith(QLatin1String("[MACRO")))
        return Macro(command);
    if (command.startsWith(QLatin1String("[UNIT")))
        return Unit(command);
    if (command.startsWith(QLatin1String("[CARDREADER")))
        return CardReader(command);
    if (command.startsWith(QLatin1String("[REG_PATIENT"))) {
        // Valid whatever comes of it: the user decides in the patient card's dialogs.
        const QStringList fields = SplitCommandFields(command);
        // Adds nothing to m_output: a text holding just this command succeeds with empty macro
        // text. The document is decoded first because SplitCommandFields escapes marked data.
        if (fields.size() == 1 && m_lookups.RegisterPatient)
            m_lookups.RegisterPatient(DecodeCommandText(fields[0]));
        return true;
    }
    if (command.startsWith(QLatin1String("[EXEC_ACTION"))) {
        // Passes the command on without its brackets: "[EXEC_ACTION;x]" becomes "EXEC_ACTION;x".
        QString text = command;
        text.remove(text.indexOf(u'['), 1);
        text.remove(text.indexOf(u']'), 1);
        m_output = text;
        return true;
    }
    return false;
}

// A number wins over the two reserved words, and a casebook name is looked up last. Every path
// returns true, so an unknown name doesn't reject the command but gives the lookup's 0. Without
// the lookups the results are -1 for the default casebook and 0 for a name.
bool Translation::JournalTypeOf(const QString& text, int& journalTypeId) const
{
    if (ToInt(text, journalTypeId))
        return true;
    if (text == QLatin1String("DEFAULT_CASEBOOK")) {
        journalTypeId = m_lookups.DefaultCasebook ? m_lookups.DefaultCasebook() : -1;
        return true;
    }
    if (text == QLatin1String("Patientadministration")) {
        journalTypeId = kPatientAdministration;
        return true;
    }
    journalTypeId = m_lookups.JournalTypeByName ? m_lookups.JournalTypeByName(text) : 0;
    return true;
}

bool Translation::Journal(const QString& command, bool tryOnly)
{
    // The four fields are journal type, kind of patient key, the key itself and the pop-up choice,
    // as in "[JOURNAL;5;I;12;N]". Only "I" makes the key a patient id; any other kind is read as a
    // code number and has to pass IsPlainCodeNumber.
    const QStringList fields = SplitCommandFields(command);
    if (fields.size() != 4)
        return false;
    TZVOpenJournalCommand journal;
    int journalTypeId = 0;
    JournalTypeOf(fields[0], journalTypeId);
    journal.SetJournalTypeID(journalTypeId);
    if (fields[1] == QLatin1String("I")) {
        int patientId = 0;
        ToInt(fields[2], patientId);
        journal.SetPatientID(patientId);
    } else if (IsPlainCodeNumber(fields[2])) {
        journal.SetCodeNumber(fields[2]);
    } else {
        return false;
    }
    // Pop-ups are on unless the field is exactly "N", so an empty field or "n" shows them.
    journal.SetShowPopUps(fields[3] != QLatin1String("N"));
    journal.SetRunDefaultMacro(false);
    m_output += journal.ToString();
    if (tryOnly)
        m_output.replace(QLatin1String("Journal"), QLatin1String("TRY_Journal"));
    return true;
}

bool Translation::Open(const QString& command)
{
    const QStringList fields = DelimitedFields(command);
    // Four parts with the keyword: "[OPEN;12;OV;]" is accepted with no parameters, while
    // "[OPEN;12;OV]" has three parts and is refused. A semicolon within the parameters makes a
    // fifth part and is refused as well.
    if (fields.size() != 4 || (fields[2] != QLatin1String("OV") && fields[2] != QLatin1String("NEW")))
        return false;
    int moduleId = 0;
    // An empty module id is allowed and leaves 0; other text that is not a number is refused.
    if (!fields[1].isEmpty() && !ToInt(fields[1], moduleId))
        return false;
    TZVOpenModuleCommand module;
    module.SetModuleID(moduleId);
    if (fields[2] == QLatin1String("OV")) {
        module.SetCommand(TModuleCommand::mcOverView);
    } else {
        module.SetCommand(TModuleCommand::mcNew);
        module.ParamCommand().SetViewState(TViewState::vsNew);
    }
    if (!AddParameters(module.ParamCommand(), fields[3]))
        return false;
    Append(module);
    return true;
}

// Only web addresses open in the web-link module.
bool Translation::Url(const QString& command)
{
    const QStringList fields = DelimitedFields(command);
    // An address holding a semicolon splits into more than four parts and is refused.
    if (fields.size() != 4)
        return false;
    const QUrl url(fields[3]);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    TZVOpenModuleCommand module;
    module.SetModuleID(int(TModuleID::miWebBrowser));
    module.SetCommand(TModuleCommand::mcOverView);
    module.ParamCommand().ParamList().AddParam(QStringLiteral("pa"), fields[1]);
    module.ParamCommand().ParamList().AddParam(QStringLiteral("ca"), fields[2]);
    module.ParamCommand().ParamList().AddParam(QStringLiteral("url"), fields[3]);
    Append(module);
    return true;
}

bool Translation::Contact(const QString& command)
{
    const QStringList fields = DelimitedFields(command);
    // "[CONTACT;]" opens a new contact without parameters, while "[CONTACT]" lacks the second part
    // and is refused.
    if (fields.size() != 2)
        return false;
    TZVOpenModuleCommand module;
    module.SetModuleID(int(TModuleID::miContact));
    module.SetCommand(TModuleCommand::mcNew);
    module.ParamCommand().SetViewState(TViewState::vsNew);
    if (!AddParameters(module.ParamCommand(), fields[1]))
        return false;
    Append(module);
    return true;
}

bool Translation::EcLogFile(const QString& command)
{
    const QStringList fields = SplitCommandFields(command);
    if (fields.size() != 5)
        return false;
    TZVOpenModuleCommand module;
    module.SetModuleID(int(TModuleID::miEconomy));
    module.SetCommand(TModuleCommand::mcNew);
    module.ParamCommand().SetViewState(TViewState::vsNew);
    // Matched to the fields by position, so the order here is the field order of the command. The
    // size check above keeps the loop's five reads within the list.
    const char* names[] = {"TRSUMMATIONID", "ECFILEEXPORTID", "ECFILEEXPORTDESCR", "MSG", "FILECONTENT"};
    for (int index = 0; index < 5; ++index)
        AddFieldParam(module.ParamCommand(), QString::fromLatin1(names[index]), fields[index]);
    Append(module);
    return true;
}

bool Translation::Macro(const QString& command)
{
    const QStringList fields = SplitCommandFields(command);
    if (fields.size() != 1 || !m_lookups.StoredMacro)
        return false;
    // The stored text is added as it is and doesn't pass through Dispatch. An empty text means
    // that the macro is unknown and makes the command invalid.
    const QString text = m_lookups.StoredMacro(fields[0]);
    m_output += text;
    return !text.isEmpty();
}

// A unit name goes into the text as it stands, so it may hold nothing that ends a field.
bool Translation::Unit(const QString& command)
{
    const QStringList fields = SplitCommandFields(command);
    if (fields.size() != 1 || !m_lookups.UnitByKey)
        return false;
    const std::optional<TExternalUnit> unit = m_lookups.UnitByKey(fields[0]);
    if (!unit || unit->Name.contains(u';') || unit->Name.contains(u'#'))
        return false;
    // A unit with id 7 named Ward 3 gives "UnitID=7;UnitName=Ward 3;".
    m_output += QStringLiteral("UnitID=%1;UnitName=%2;").arg(unit->UnitID).arg(unit->Name);
    return true;
}

bool Translation::CardReader(const QString& command)
{
    const QStringList fields = SplitCommandFields(command);
    // The document must arrive as a single field. One that holds semicolons needs the data
    // markers, or it would split into several fields and be refused here.
    if (fields.size() != 1)
        return false;
    TZVOpenModuleCommand module;
    module.SetModuleID(int(TModuleID::miCardReader));
    module.SetCommand(TModuleCommand::mcPatientCard);
    AddFieldParam(module.ParamCommand(), QStringLiteral("CARD_XML"), fields[0]);
    Append(module);
    return true;
}

} // namespace

// The depth may not fall below zero on the way, so "][" fails although its counts match; "[a"
// fails at the end with depth 1. Empty text is balanced.
bool BracketsBalanced(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'[')
            ++depth;
        else if (c == u']' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// From "a[X;[b]]c[Y]" this returns "[X;[b]]" and leaves "c[Y]" in rest. When no complete command
// is left it returns an empty string and clears rest, which ends the loop in Run.
QString ExtractFirstCommand(QString& rest)
{
    const qsizetype open = rest.indexOf(u'[');
    if (open < 0) {
        rest.clear();
        return QString();
    }
    int depth = 0;
    for (qsizetype index = open; index < rest.size(); ++index) {
        if (rest[index] == u'[')
            ++depth;
        else if (rest[index] == u']' && --depth == 0) {
            const QString command = rest.mid(open, index - open + 1);
            rest = rest.mid(index + 1);
            return command;
        }
    }
    rest.clear();
    return QString();
}

QStringList SplitCommandFields(const QString& command)
{
    QStringList fields;
    qsizetype start = command.indexOf(u'[') + 1;
    const qsizetype close = command.indexOf(u']');
    qsizetype c = 0;
    do {
        c = command.indexOf(u';', start);
        const qsizetype d = c < 0 ? -1 : command.indexOf(u';', c + 1);
        const qsizetype b = command.indexOf(kBeginData, start);
        const qsizetype e = command.indexOf(kEndData, start);
        // A plain field: the next semicolon closes it, and any data block starts only after that.
        // If d lies past b, that semicolon may belong to the data and can't be used as the end.
        if (c >= 0 && d >= 0 && ((b < 0 && e < 0) || (b >= 0 && d < b))) {
            fields.append(command.mid(c + 1, d - c - 1));
            start = c + 1;
        } else if (c >= 0 && b >= 0 && c < b && e > b) {
            // Takes everything between the markers as one field, so "{BDATA}a;b{EDATA}" keeps its
            // semicolon, and escapes it.
            fields.append(EncodeCommandText(command.mid(b + kBeginData.size(), e - b - kBeginData.size())));
            // One past the start of the end marker is enough for the next search not to find that
            // marker again, and it skips the semicolons inside the data.
            start = e + 1;
        } else if (c >= 0 && d < 0) {
            // The last field ends at the closing bracket. If the first one found lies before this
            // field, it belongs to earlier data, and the last bracket of the command is used.
            const qsizetype end = close > c ? close : command.lastIndexOf(u']');
            fields.append(command.mid(c + 1, end - c - 1));
            start = c + 1;
        } else {
            start = c + 1;
        }
    } while (c >= 0);
    return fields;
}

QString ExternalCommandUsage()
{
    static const char* const lines[] = {
        "",
        "",
        "[OPEN;modulid;modulecommand;parameters]",
        "ModulId = Integer",
        "modulecommand = OV/NEW",
        "parameters = params to the module",
        "",
        "[URL;param;caption;path]",
        "param = (-k  Hiding UrlPath ad favorites)(-n No history) ",
        "caption = caption on the tab",
        "path = url",
        "",
        "[JOURNAL;journaltypeID;patidtyp;patientid;popupp]",
        "JournalTypeID = Integer",
        "PatIDTyp = P/I ",
        "PatientID = The id",
        "PopUpp = Y/N",
        "",
        "[CONTAINER;Hoock;Param;Caption;Exe]",
        "Hoock = (-B No Toolbar)(-W Wait time)",
        "        (-H1 Get first form in start process)(-H2 Get Named form)",
        "        (-NCH No calback hook)",
        "Param = Parameters to exe file",
        "Caption = caption on the tab",
        "Exe = exe file",
        "",
        "[ECONOMY;TRSUMMATIONID;ECFILEEXPORTID;ECFILEEXPORTDESCR;MSG;FILECONTENT]",
        "",
        "[MACRO;macroid]",
        "Macroid = guid {xxxxx-xxxx-xxxx-xxxx-xxxxxxxxxx}",
    };
    QStringList text;
    // The two empty entries at the start make the text begin with two line breaks, which sets the
    // usage apart from anything put in front of it.
    for (const char* line : lines)
        text.append(QString::fromLatin1(line));
    return text.join(QStringLiteral("\r\n"));
}

TTranslatedCommand TranslateExternalCommand(const QString& command, const TExternalCommandLookups& lookups)
{
    // A new Translation for each call keeps the silent flag and the gathered text of one command
    // out of the next.
    return Translation(lookups).Run(command);
}

} // namespace qor
