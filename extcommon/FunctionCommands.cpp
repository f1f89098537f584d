#include "FunctionCommands.h"

#include "DialogService.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "IniFile.h"
#include "IntSrvLink.h"
#include "IntSrvQuery.h"
#include "ModuleFiles.h"
#include "RegExpEval.h"
#include "ScriptControl.h"
#include "VirtualTree.h"

#include <QFileInfo>
#include <QLocale>

namespace qor {

// --- variables ---

qsizetype TModuleVariables::IndexOf(const QString& name) const
{
    for (qsizetype index = 0; index < m_entries.size(); ++index) {
        const QString& entry = m_entries[index];
        const qsizetype equals = entry.indexOf(u'=');
        if (entry.left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

QString TModuleVariables::Value(const QString& name) const
{
    const qsizetype index = IndexOf(name);
    return index < 0 ? QString() : m_entries[index].mid(m_entries[index].indexOf(u'=') + 1);
}

bool TModuleVariables::Declare(const QString& name, const QString& value)
{
    if (Exists(name))
        return false;
    m_entries.append(name + u'=' + value);
    return true;
}

bool TModuleVariables::Set(const QString& name, const QString& value)
{
    const qsizetype index = IndexOf(name);
    if (index < 0)
        return false;
    if (value.isEmpty())
        m_entries.removeAt(index);
    else
        m_entries[index] = name + u'=' + value;
    return true;
}

// --- arguments ---

QString ArgumentField(const QString& arguments, int number)
{
    QString wrapped = arguments;
    if (!wrapped.startsWith(u'|'))
        wrapped.prepend(u'|');
    if (!wrapped.endsWith(u'|') || wrapped.size() == 1)
        wrapped.append(u'|');
    const QStringList parts = wrapped.split(u'|');
    // parts[0] is before the first "|", the last part after the last one.
    return number >= 1 && number < parts.size() - 1 ? parts[number] : QString();
}

namespace {

void ShowText(const QString& text, MsgDlgType type = MsgDlgType::mtInformation)
{
    Dialogs().ShowMessage({QString(), text, type, mbOK});
}

bool CallCondition(const TZVVirtualTree& tree, int position)
{
    if (tree.At(position).CallName != QLatin1String("Qor_REPEAT"))
        return tree.At(position).Condition;
    return tree.HasNested(position) && tree.At(position + 1).Condition;
}

QString UrlEncoded(const QString& text)
{
    QString encoded;
    for (const char byte : text.toUtf8()) {
        const auto c = uchar(byte);
        if (std::isalnum(c) || QByteArrayView("!$'()*-.@_").contains(char(c)))
            encoded += QChar(c);
        else if (c == ' ')
            encoded += u'+';
        else
            encoded += u'%' + QString::number(c, 16).rightJustified(2, u'0');
    }
    return encoded;
}

bool FitsType(const QString& value, const QString& type)
{
    const QString kind = type.toLower();
    if (kind == QLatin1String("string") || kind == QLatin1String("variant"))
        return true;
    bool ok = false;
    if (kind == QLatin1String("integer")) {
        value.toInt(&ok);
        return ok;
    }
    if (kind == QLatin1String("boolean")) {
        const QString word = value.toLower();
        value.toDouble(&ok);
        return ok || word == QLatin1String("true") || word == QLatin1String("false");
    }
    if (kind == QLatin1String("double")) {
        QLocale::system().toDouble(value, &ok);
        return ok;
    }
    return false;
}

} // namespace

QStringList DelimitedItems(const QString& text)
{
    QStringList items;
    QString item;
    bool quoted = false;
    bool pending = false;
    for (const QChar c : text) {
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else
                item += c;
        } else if (c == u'"') {
            quoted = pending = true;
        } else if (c == u',' || c.isSpace()) {
            if (pending)
                items.append(std::exchange(item, QString()));
            pending = false;
        } else {
            item += c;
            pending = true;
        }
    }
    if (pending)
        items.append(item);
    return items;
}

TZVFunctionCommands::TZVFunctionCommands(XmlNode functions, TModuleVariables& variables, bool miniMode, IIntSrvLink* link)
    : m_functions(functions), m_variables(variables), m_miniMode(miniMode), m_link(link)
{
}

const QList<std::pair<QString, TZVFunctionCommands::Command>>& TZVFunctionCommands::Commands()
{
    using C = TZVFunctionCommands;
    static const QList<std::pair<QString, Command>> commands = {
        {QStringLiteral("_EXIT"), &C::Exit},
        {QStringLiteral("_ALERT"), &C::Alert},
        {QStringLiteral("_QUERY"), &C::Query},
        {QStringLiteral("_KEYINPUT"), &C::KeyInput},
        {QStringLiteral("_READINIFILE"), &C::ReadIniFile},
        {QStringLiteral("_NEWFILE"), &C::NewFile},
        {QStringLiteral("_ADDTOFILE"), &C::AddToFile},
        {QStringLiteral("_STRINGREPLACE"), &C::StringReplace},
        {QStringLiteral("_COMPARE"), &C::Compare},
        {QStringLiteral("_DIM_VARIABLE"), &C::DimVariable},
        {QStringLiteral("_SET_VARIABLE"), &C::SetVariable},
        {QStringLiteral("_ADDTO_VARIABLE"), &C::AddToVariable},
        {QStringLiteral("_ADDINTEGERTO_VARIABLE"), &C::AddIntegerToVariable},
        {QStringLiteral("_GET_VARIABLE"), &C::GetVariable},
        {QStringLiteral("_EXECMINIMODULE"), &C::ExecMiniModule},
        {QStringLiteral("_AND"), &C::And},
        {QStringLiteral("_OR"), &C::Or},
        {QStringLiteral("_NOT"), &C::Not},
        {QStringLiteral("_HTTPENCODE"), &C::HttpEncode},
        {QStringLiteral("_REPORTQUERY"), &C::ReportQuery},
        {QStringLiteral("_REPORTQUERY_ADDTOVARIABLE"), &C::ReportQueryAddToVariable},
        {QStringLiteral("_FILEEXISTS"), &C::FileExists},
        {QStringLiteral("_REPEAT"), &C::Repeat},
    };
    return commands;
}

void TZVFunctionCommands::DispatchCommand(TZVVirtualTree& tree, int position)
{
    TZVVirtualFunctionItem& call = tree.At(position);
    const QString& name = call.CallName;
    const bool isCommand = name.startsWith(QLatin1String("Qor_")) || name.startsWith(u'_');
    QString commandName = name;
    if (name.startsWith(QLatin1String("Qor_")))
        commandName.replace(0, 4, u'_');
    try {
        if (!isCommand) {
            CallModuleFunction(call);
            return;
        }
        for (const auto& [commandText, command] : Commands()) {
            if (commandText == commandName) {
                (this->*command)(tree, position, call);
                return;
            }
        }
        call.CallValue = QString::fromLatin1(kFunctionMissing);
        call.Condition = false;
    } catch (const std::exception&) {
        call.CallValue = isCommand ? QStringLiteral("Err:") + commandName : QStringLiteral("Err:");
    }
}

void TZVFunctionCommands::Exit(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.ExitFlag = true;
    call.Condition = true;
}

void TZVFunctionCommands::Alert(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = true;
    ShowText(call.CallArgs);
}

void TZVFunctionCommands::Query(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = Dialogs().ShowMessage({QString(), call.CallArgs, MsgDlgType::mtInformation, mbOK | mbCancel, mbOK}) == mrOk;
}

void TZVFunctionCommands::KeyInput(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = true;
    InputRequest request;
    request.caption = ArgumentField(call.CallArgs, 1);
    request.prompt = ArgumentField(call.CallArgs, 2);
    request.defaultValue = ArgumentField(call.CallArgs, 3);
    call.CallValue = Dialogs().AskText(request).value_or(request.defaultValue);
}

void TZVFunctionCommands::ReadIniFile(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = true;
    const QString fileName = ArgumentField(call.CallArgs, 1);
    if (!QFileInfo::exists(fileName)) {
        ShowText(QString::fromUtf8(kIniFileMissingMessage) + fileName);
        return;
    }
    const IniFile ini(fileName);
    call.CallValue = ini.ReadString(ArgumentField(call.CallArgs, 2), ArgumentField(call.CallArgs, 3),
                                    ArgumentField(call.CallArgs, 4));
}

namespace {

// The file commands report a refused or failed write only through their condition.
bool WriteFileArguments(const QString& arguments, bool append)
{
    try {
        WriteModuleFile(ArgumentField(arguments, 1), ArgumentField(arguments, 2), append);
        return true;
    } catch (const EModuleFileError&) {
        return false;
    }
}

} // namespace

void TZVFunctionCommands::NewFile(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = WriteFileArguments(call.CallArgs, false);
}

void TZVFunctionCommands::AddToFile(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = WriteFileArguments(call.CallArgs, true);
}

void TZVFunctionCommands::StringReplace(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = true;
    call.CallValue = ArgumentField(call.CallArgs, 1).replace(ArgumentField(call.CallArgs, 2), ArgumentField(call.CallArgs, 3));
}

void TZVFunctionCommands::Compare(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = ArgumentField(call.CallArgs, 1) == ArgumentField(call.CallArgs, 2);
    const QString message = ArgumentField(call.CallArgs, 3);
    if (!call.Condition && !message.isEmpty())
        ShowText(message);
}

void TZVFunctionCommands::DimVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = m_variables.Declare(call.CallArgs, QStringLiteral(" "));
}

void TZVFunctionCommands::SetVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = m_variables.Set(ArgumentField(call.CallArgs, 1), ArgumentField(call.CallArgs, 2));
}

void TZVFunctionCommands::AddToVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    const QString name = ArgumentField(call.CallArgs, 1);
    call.Condition = m_variables.Exists(name) && m_variables.Set(name, m_variables.Value(name) + ArgumentField(call.CallArgs, 2));
}

void TZVFunctionCommands::AddIntegerToVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    const QString name = ArgumentField(call.CallArgs, 1);
    bool currentOk = false;
    bool addOk = false;
    const int current = m_variables.Value(name).toInt(&currentOk);
    const int add = ArgumentField(call.CallArgs, 2).toInt(&addOk);
    call.Condition = m_variables.Exists(name) && currentOk && addOk;
    // A sum outside the 32-bit range leaves the value as it was.
    const qint64 sum = qint64(current) + add;
    if (call.Condition && sum >= INT_MIN && sum <= INT_MAX)
        m_variables.Set(name, QString::number(sum));
}

void TZVFunctionCommands::GetVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = m_variables.Exists(call.CallArgs);
    call.CallValue = m_variables.Value(call.CallArgs);
}

void TZVFunctionCommands::ExecMiniModule(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = m_miniMode;
}

void TZVFunctionCommands::And(TZVVirtualTree& tree, int position, TZVVirtualFunctionItem& call)
{
    const QList<int> nested = tree.NestedOf(position);
    call.Condition = nested.size() == 2 && CallCondition(tree, nested[0]) && CallCondition(tree, nested[1]);
    if (call.Condition)
        call.CallValue = tree.At(nested[0]).CallValue + tree.At(nested[1]).CallValue;
}

void TZVFunctionCommands::Or(TZVVirtualTree& tree, int position, TZVVirtualFunctionItem& call)
{
    const QList<int> nested = tree.NestedOf(position);
    call.Condition = false;
    if (nested.size() != 2)
        return;
    for (const int index : nested) {
        if (CallCondition(tree, index)) {
            call.Condition = true;
            call.CallValue += tree.At(index).CallValue;
        }
    }
}

void TZVFunctionCommands::Not(TZVVirtualTree& tree, int position, TZVVirtualFunctionItem& call)
{
    const QList<int> nested = tree.NestedOf(position);
    call.Condition = nested.size() == 1 && !CallCondition(tree, nested[0]);
    if (nested.size() == 1)
        call.CallValue = tree.At(nested[0]).CallValue;
}

void TZVFunctionCommands::HttpEncode(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = true;
    call.CallValue = UrlEncoded(call.CallArgs);
}

// Arguments 1 query id, 2 query name, 4 parameter list.
FacadeDataSet TZVFunctionCommands::RunReportQuery(const TZVVirtualFunctionItem& call) const
{
    if (!m_link)
        throw std::runtime_error("Report queries need the integration server.");
    FacadeDataSet rows = m_link->ExecuteQuery(GuidInBraces(ArgumentField(call.CallArgs, 1)), ArgumentField(call.CallArgs, 2),
                                              ArgumentField(call.CallArgs, 4));
    if (rows)
        rows->First();
    return rows;
}

// The field named by argument 3 (the first without one) of the first record, else argument 5.
void TZVFunctionCommands::ReportQuery(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = true;
    const FacadeDataSet rows = RunReportQuery(call);
    if (!rows || rows->IsEmpty()) {
        call.CallValue = ArgumentField(call.CallArgs, 5);
        return;
    }
    const QString field = ArgumentField(call.CallArgs, 3);
    call.CallValue = field.isEmpty() ? rows->FieldByIndex(0).AsString() : rows->FieldByName(field).AsString();
}

// The fields named in argument 3 of the first record into the variables of their names; a
// failing query or field only stops the copying.
void TZVFunctionCommands::ReportQueryAddToVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = true;
    try {
        const FacadeDataSet rows = RunReportQuery(call);
        if (!rows || rows->IsEmpty())
            return;
        for (const QString& name : DelimitedItems(ArgumentField(call.CallArgs, 3))) {
            const QString value = rows->FieldByName(name).AsString();
            if (!m_variables.Declare(name, value))
                m_variables.Set(name, value);
        }
    } catch (const std::exception&) {
        // The copying stops; the call's value stays empty.
    }
}

void TZVFunctionCommands::FileExists(TZVVirtualTree&, int, TZVVirtualFunctionItem& call)
{
    call.Condition = QFileInfo::exists(call.CallArgs);
}

void TZVFunctionCommands::Repeat(TZVVirtualTree& tree, int position, TZVVirtualFunctionItem& call)
{
    call.Condition = CallCondition(tree, position);
}

// --- module functions ---

QString TZVFunctionCommands::FillPlaceholders(const QString& text, const XmlNode& function,
                                              const TZVVirtualFunctionItem& call) const
{
    QString filled = text;
    const QList<XmlNode> arguments =
        function.FirstChildElement(QStringLiteral("ARGUMENTS")).ChildElements(QStringLiteral("ARGUMENT"));
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString value = ArgumentField(call.CallArgs, int(index + 1));
        const QString type = arguments[index].Attribute(QStringLiteral("Datatype"));
        if (FitsType(value, type))
            filled.replace(u'@' + arguments[index].Attribute(QStringLiteral("Name")) + u'@', value);
        else
            ShowText(QStringLiteral("Vrong data type in access of function:") + call.CallName + QStringLiteral("; ") + value +
                     QStringLiteral(" : ") + type);
    }
    return filled;
}

void TZVFunctionCommands::CallModuleFunction(TZVVirtualFunctionItem& call)
{
    XmlNode function;
    if (!m_functions.IsNull()) {
        for (const XmlNode& candidate : m_functions.ChildElements(QStringLiteral("FUNCTION"))) {
            if (candidate.FirstChildElement(QStringLiteral("NAME")).Text().toLower() == call.CallName.toLower()) {
                function = candidate;
                break;
            }
        }
    }
    if (function.IsNull()) {
        const bool keyword = call.CallName == QLatin1String("IF") || call.CallName == QLatin1String("ELSEIF") ||
                             call.CallName == QLatin1String("ENDIF");
        call.CallValue = keyword ? QString() : QString::fromLatin1(kFunctionMissing);
        call.Condition = keyword;
        return;
    }
    const QString pattern = function.FirstChildElement(QStringLiteral("REGULAREXPRESSION")).Text();
    if (!pattern.isEmpty()) {
        TZVRegExpEval evaluator;
        evaluator.SetInput(ArgumentField(call.CallArgs, 1));
        evaluator.SetRegExp(FillPlaceholders(pattern, function, call));
        evaluator.SetFormula(FillPlaceholders(function.FirstChildElement(QStringLiteral("EXPRESSION")).Text(), function, call));
        QString value;
        call.Condition = evaluator.Matches() && evaluator.EvalString(value);
        if (call.Condition)
            call.CallValue = value;
        return;
    }
    const XmlNode code = function.FirstChildElement(QStringLiteral("SC_CODE"));
    call.Condition = false;
    if (code.IsNull())
        return;
    TZVScriptControl script(m_link);
    script.SetScript(code.Text());
    script.SetProcedureName(call.CallName);
    script.SetParams(call.CallArgs);
    call.CallValue = script.Run();
    call.Condition = script.RunSucceeded();
}

} // namespace qor
