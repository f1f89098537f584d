/*
 * Finds and stores macros in the settings tree, in either the user's list or the common one.
 * Macros lie in context folders and are matched by their GUID, while casebook folders and default
 * entries hold just such GUIDs and refer to them. Lookups leave the tree unchanged and answer with
 * nullptr or an empty text when something is absent; the storing methods create the folders they
 * need. A macro's name is escaped on storing and decoded only for GetMacroName.
 */
#include "MacroStorage.h"

#include "CommandText.h"
#include "RegItem.h"

#include <memory>

namespace qor {
namespace {

const QLatin1String kUserList("dbUserCommandList");
const QLatin1String kCommonList("dbCommonCommandList");
const QLatin1String kMacroEntryPrefix("CommandList");
const QLatin1String kCasebookEntryMark("cmd[");
const QLatin1String kNameKey("Name");
const QLatin1String kGuidKey("GUID");
const QLatin1String kCommandKey("Command");
const QChar kPathDelimiter = u'\\';

QString ListName(bool userList)
{
    return userList ? kUserList : kCommonList;
}

// Empty for an unknown kind.
QString ContextFolderName(int contextKind)
{
    switch (contextKind) {
    case 1:
        return QStringLiteral("ctUser");
    case 2:
        return QStringLiteral("ctCasebook");
    case 3:
        return QStringLiteral("ctPatientAdm");
    default:
        return QString();
    }
}

// Throws for an unknown kind before a path is formed, so the storing methods that call it directly
// fail before they touch the tree.
QString ContextFolderPath(bool userList, int contextKind)
{
    const QString folder = ContextFolderName(contextKind);
    if (folder.isEmpty())
        throw ECommandError(QStringLiteral("Unknown macro context kind %1").arg(contextKind));
    return ListName(userList) + kPathDelimiter + folder;
}

QString CasebookFolderPath(bool userList, int journalTypeID)
{
    // Journal type 5 in the user's list gives "dbUserCommandList\CT[5]".
    return ListName(userList) + kPathDelimiter + QStringLiteral("CT[%1]").arg(journalTypeID);
}

QString DefaultMacroName(int id)
{
    return QStringLiteral("DefaultMacro[%1]").arg(id);
}

const TRegItem* FindContextFolder(const TRegItem& root, bool userList, int contextKind)
{
    // Tested here because ContextFolderPath would throw; a lookup with an unknown kind is meant to
    // find nothing instead.
    if (ContextFolderName(contextKind).isEmpty())
        return nullptr;
    return root.Find(ContextFolderPath(userList, contextKind));
}

// A missing child and an empty value look the same to the caller: both give an empty text.
QString ChildText(const TRegItem& item, const QString& name)
{
    const TRegItem* child = item.Find(name);
    return child ? child->GetValueText() : QString();
}

bool IsMacroEntry(const TRegItem& item)
{
    return item.Name().startsWith(kMacroEntryPrefix, Qt::CaseInsensitive);
}

// The folder's children are reachable for writing through GetChild.
TRegItem* FindMacroEntry(const TRegItem* folder, const QString& macroID)
{
    // An entry without a "GUID" child yields an empty text, which an empty macroID would match, so
    // empty ids are refused up front.
    if (!folder || macroID.isEmpty())
        return nullptr;
    for (int index = 0; index < folder->Count(); ++index) {
        TRegItem* entry = folder->GetChild(index);
        // The prefix test skips the "DefaultMacro[" entries that share the folder. GUIDs match
        // without regard to case, and the first match wins.
        if (IsMacroEntry(*entry) && ChildText(*entry, kGuidKey).compare(macroID, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

TRegItem& EnsureFolder(TRegItem& root, const QString& path)
{
    bool create = true;
    TRegItem* item = root.FindOrAdd(path, create);
    // The flag goes in as true and is read again after the call; the key type is set only if it
    // still holds.
    if (create)
        item->SetDataType(TRegDataType::dtKey);
    return *item;
}

void SetChildText(TRegItem& parent, const QString& name, const QString& text)
{
    bool create = true;
    parent.FindOrAdd(name, create)->SetValue(text);
}

} // namespace

TRegItem* TMactoListCommand::GetCasebookMacroFolder(bool userList, int journalTypeID) const
{
    return m_root.Find(CasebookFolderPath(userList, journalTypeID));
}

QStringList TMactoListCommand::GetCasebookMacroIDs(bool userList, int journalTypeID) const
{
    QStringList macroIDs;
    const TRegItem* folder = GetCasebookMacroFolder(userList, journalTypeID);
    // The folder test stands in the loop condition, so an absent folder gives an empty list.
    for (int index = 0; folder && index < folder->Count(); ++index) {
        const TRegItem* entry = folder->GetChild(index);
        if (entry->Name().contains(kCasebookEntryMark, Qt::CaseInsensitive))
            macroIDs.append(entry->GetValueText());
    }
    return macroIDs;
}

QString TMactoListCommand::GetMacroName(bool userList, int contextKind, const QString& macroID) const
{
    const TRegItem* entry = FindMacroEntry(FindContextFolder(m_root, userList, contextKind), macroID);
    return entry ? DecodeCommandText(ChildText(*entry, kNameKey)) : QString();
}

QString TMactoListCommand::GetDefaultMacroID(bool userList, int contextKind, int id) const
{
    const TRegItem* folder = FindContextFolder(m_root, userList, contextKind);
    return folder ? ChildText(*folder, DefaultMacroName(id)) : QString();
}

TCommandIDRec TMactoListCommand::FindDefaultMacro(int contextKind, int id) const
{
    const QString userDefault = GetDefaultMacroID(true, contextKind, id);
    // An empty user default counts as none, so storing an empty GUID there brings the common
    // default back into effect. The flag in the result tells which list to look the macro up in.
    if (!userDefault.isEmpty())
        return TCommandIDRec{userDefault, true};
    return TCommandIDRec{GetDefaultMacroID(false, contextKind, id), false};
}

void TMactoListCommand::StoreMacro(bool userList, int contextKind, const QString& macroID, const QString& name,
                                   const QString& command)
{
    TRegItem& folder = EnsureFolder(m_root, ContextFolderPath(userList, contextKind));
    TRegItem* entry = FindMacroEntry(&folder, macroID);
    if (!entry) {
        // Entries are recognised by the text before the bracket, so finding this one later does
        // not depend on its number.
        entry = folder.Add(std::make_unique<TRegItem>(kMacroEntryPrefix + QStringLiteral("[]")));
        // The GUID is written for a new entry only; a replaced one keeps the spelling it was
        // stored with.
        SetChildText(*entry, kGuidKey, macroID);
    }
    // The name is escaped because GetMacroCommandString puts it into a "#"-separated text
    // unchanged. The command is stored as it is, since its separators have to keep their meaning.
    SetChildText(*entry, kNameKey, EncodeCommandText(name));
    SetChildText(*entry, kCommandKey, command);
}

void TMactoListCommand::AddCasebookMacro(bool userList, int journalTypeID, const QString& macroID)
{
    // Checked before EnsureFolder; the comparison ignores case, so the same GUID in other letters
    // is not added twice.
    if (GetCasebookMacroIDs(userList, journalTypeID).contains(macroID, Qt::CaseInsensitive))
        return;
    TRegItem& folder = EnsureFolder(m_root, CasebookFolderPath(userList, journalTypeID));
    folder.Add(std::make_unique<TRegItem>(QStringLiteral("cmd[]"), TRegDataType::dtString, macroID));
}

void TMactoListCommand::SetDefaultMacroID(bool userList, int contextKind, int id, const QString& macroID)
{
    SetChildText(EnsureFolder(m_root, ContextFolderPath(userList, contextKind)), DefaultMacroName(id), macroID);
}

QString GetMacroCommandString(const TRegItem& root, bool userList, int contextKind, const QString& macroID)
{
    const TRegItem* entry = FindMacroEntry(FindContextFolder(root, userList, contextKind), macroID);
    if (!entry)
        return QString();
    // The name stays escaped here: "A#B" is stored as "A¤23B" and appears as
    // "MacroName=A¤23B#MacroID=...", so it cannot end its field early. The GUID comes from the
    // entry, not from the argument, and may differ from it in case.
    return QStringLiteral("MacroName=") + ChildText(*entry, kNameKey) + QStringLiteral("#MacroID=") +
           ChildText(*entry, kGuidKey) + u'#' + ChildText(*entry, kCommandKey);
}

} // namespace qor
