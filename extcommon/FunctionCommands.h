#pragma once

#include "FacadeOp.h"
#include "XmlNode.h"

#include <QString>
#include <QStringList>

namespace qor {

class IIntSrvLink;
class TZVVirtualTree;
struct TZVVirtualFunctionItem;

inline constexpr auto kFunctionMissing = "[FUNCTION MISSING]";
inline constexpr auto kIniFileMissingMessage = "Can´t find the inifile! :";

// The module variables: "name=value" entries, names compared without regard to case.
class TModuleVariables {
public:
    bool Exists(const QString& name) const { return IndexOf(name) >= 0; }
    QString Value(const QString& name) const;
    // Declares the variable unless it exists; false when it did.
    bool Declare(const QString& name, const QString& value);
    // Sets an existing variable; an empty value removes it. False when it did not exist.
    bool Set(const QString& name, const QString& value);
    const QStringList& Entries() const { return m_entries; }

private:
    qsizetype IndexOf(const QString& name) const;
    QStringList m_entries;
};

// Evaluates the calls of the module function language: the built-in commands (names beginning
// "Qor_" or "_") and the module's own functions (the template's FUNCTION elements: regular
// expression functions and script functions).
class TZVFunctionCommands {
public:
    TZVFunctionCommands(XmlNode functions, TModuleVariables& variables, bool miniMode, IIntSrvLink* link);

    void DispatchCommand(TZVVirtualTree& tree, int position);

private:
    using Command = void (TZVFunctionCommands::*)(TZVVirtualTree&, int, TZVVirtualFunctionItem&);

    void CallModuleFunction(TZVVirtualFunctionItem& call);
    // The function argument's placeholder filled where the value fits its type.
    QString FillPlaceholders(const QString& text, const XmlNode& function, const TZVVirtualFunctionItem& call) const;

    void Exit(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void Alert(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void Query(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void KeyInput(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void ReadIniFile(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void NewFile(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void AddToFile(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void StringReplace(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void Compare(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void DimVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void SetVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void AddToVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void AddIntegerToVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void GetVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void ExecMiniModule(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void And(TZVVirtualTree& tree, int position, TZVVirtualFunctionItem& call);
    void Or(TZVVirtualTree& tree, int position, TZVVirtualFunctionItem& call);
    void Not(TZVVirtualTree& tree, int position, TZVVirtualFunctionItem& call);
    void HttpEncode(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void ReportQuery(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void ReportQueryAddToVariable(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    FacadeDataSet RunReportQuery(const TZVVirtualFunctionItem& call) const;
    void FileExists(TZVVirtualTree&, int, TZVVirtualFunctionItem& call);
    void Repeat(TZVVirtualTree& tree, int position, TZVVirtualFunctionItem& call);

    static const QList<std::pair<QString, Command>>& Commands();

    XmlNode m_functions;
    TModuleVariables& m_variables;
    bool m_miniMode;
    IIntSrvLink* m_link;
};

// Field n (from 1) of a call's arguments split at "|"; not trimmed, empty when missing.
QString ArgumentField(const QString& arguments, int number);
// The items of a list separated by "," and blanks; double quotes enclose an item holding either.
QStringList DelimitedItems(const QString& text);

} // namespace qor
