/*
 * Maps each user setting of the communication module to one named value below the module's
 * settings path. Getter and setter of a setting share a key constant and hand the work to the base
 * class's typed reads and writes, with the default given at the read.
 */
#include "CommunicationSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

// These are the names under which the values are stored. Renaming one makes values already saved
// under the old name unreachable, and the getter falls back to its default.
const QString kConfOutBox = QStringLiteral("ConfOutBox");
const QString kConfToSend = QStringLiteral("ConfToSend");
const QString kDefaDocHeader = QStringLiteral("DefaDocHeader");
const QString kDefaGenRefHeader = QStringLiteral("DefaGenRefHeader");
const QString kDefaRadResHeader = QStringLiteral("DefaRadResHeader");
const QString kInBoxSortDateIndex = QStringLiteral("InBoxSortDateIndex");
const QString kOutBoxSortDateIndex = QStringLiteral("OutBoxSortDateIndex");
const QString kInBoxSortTimeIndex = QStringLiteral("InBoxSortTimeIndex");
const QString kDefaCaseBook = QStringLiteral("DefaCaseBook");

// Negative so that it cannot meet a real choice: the settings page looks up an item only for
// values from 0 up.
constexpr int kNoneChosen = -1;

} // namespace

TZVCommunicationSettings::TZVCommunicationSettings(TRegItem* settingsRoot)
    : TZVCustomSettings(settingsRoot, ModuleSettingsPath(TModuleID::miCommunication))
{
}

bool TZVCommunicationSettings::GetConfOutBox() const
{
    return ReadBool(kConfOutBox, false);
}

bool TZVCommunicationSettings::GetConfToSend() const
{
    return ReadBool(kConfToSend, false);
}

int TZVCommunicationSettings::GetDefaDocHeader() const
{
    return ReadInteger(kDefaDocHeader, kNoneChosen);
}

int TZVCommunicationSettings::GetDefaGenRefHeader() const
{
    return ReadInteger(kDefaGenRefHeader, kNoneChosen);
}

int TZVCommunicationSettings::GetDefaRadResHeader() const
{
    return ReadInteger(kDefaRadResHeader, kNoneChosen);
}

// The sort choices start at 0 rather than at kNoneChosen, so an item is chosen from the start.
int TZVCommunicationSettings::GetInBoxSortDateIndex() const
{
    return ReadInteger(kInBoxSortDateIndex, 0);
}

int TZVCommunicationSettings::GetOutBoxSortDateIndex() const
{
    return ReadInteger(kOutBoxSortDateIndex, 0);
}

int TZVCommunicationSettings::GetInBoxSortTimeIndex() const
{
    return ReadInteger(kInBoxSortTimeIndex, 0);
}

int TZVCommunicationSettings::GetDefaCaseBook() const
{
    return ReadInteger(kDefaCaseBook, kNoneChosen);
}

void TZVCommunicationSettings::SetConfOutBox(bool confirm)
{
    WriteBool(kConfOutBox, confirm);
}

void TZVCommunicationSettings::SetConfToSend(bool confirm)
{
    WriteBool(kConfToSend, confirm);
}

void TZVCommunicationSettings::SetDefaDocHeader(int headerId)
{
    WriteInteger(kDefaDocHeader, headerId);
}

void TZVCommunicationSettings::SetDefaGenRefHeader(int headerId)
{
    WriteInteger(kDefaGenRefHeader, headerId);
}

void TZVCommunicationSettings::SetDefaRadResHeader(int headerId)
{
    WriteInteger(kDefaRadResHeader, headerId);
}

void TZVCommunicationSettings::SetInBoxSortDateIndex(int index)
{
    WriteInteger(kInBoxSortDateIndex, index);
}

void TZVCommunicationSettings::SetInBoxSortTimeIndex(int index)
{
    WriteInteger(kInBoxSortTimeIndex, index);
}

void TZVCommunicationSettings::SetOutBoxSortDateIndex(int index)
{
    WriteInteger(kOutBoxSortDateIndex, index);
}

// The id is written as given. A -1, which the blank item of the settings page carries, is stored
// too and reads back as none chosen.
void TZVCommunicationSettings::SetDefaCaseBook(int journalTypeId)
{
    WriteInteger(kDefaCaseBook, journalTypeId);
}

} // namespace qor
