/*
 * Holds the table that makes wards, rooms and bedplaces work through the same code: for each level
 * its key and parent fields, facade operations and texts. Nodes and dialog pick a level by kind or
 * by name and translate its texts through InPatientText when they show them.
 */
#include "InPatientLevels.h"

#include "AdminInPatientFacade.h"

#include <QCoreApplication>
#include <stdexcept>

namespace qor {

using namespace AdminInPatientFacade;

// The extern declaration in the header gives this constant external linkage, so every user of
// CoAdminInPatient refers to the same object.
const TAdminCoClass kAdminInPatientClass{"CoAdminInPatient", "{1817E65F-BA3C-48DA-901D-E52A62BF15B9}", {"AdminInPatient"}};

namespace {

// The order matters, since lookups use kind minus 1 as the index. Each level's parent field is the
// key field of the level before it. QT_TRANSLATE_NOOP only marks the texts for extraction and
// leaves them untranslated here.
const TInPatientLevel kLevels[] = {
    {1, QStringLiteral("WardID"), QStringLiteral("UnitID"), GetNewWards, GetWard, GetWards, SaveWards,
     QT_TRANSLATE_NOOP("TZVInPatientModule", "New ward"), QT_TRANSLATE_NOOP("TZVInPatientModule", "Edit ward"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Do you want to delete ward: %1 ?"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Ward %1 is in use. Do you want to inactivate the ward ?"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Ward %1 is in use and can not be deleted.")},
    {2, QStringLiteral("RoomID"), QStringLiteral("WardID"), GetNewRooms, GetRoom, GetRooms, SaveRooms,
     QT_TRANSLATE_NOOP("TZVInPatientModule", "New room"), QT_TRANSLATE_NOOP("TZVInPatientModule", "Edit room"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Do you want to delete room: %1 ?"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Room %1 is in use. Do you want to inactivate the room ?"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Room %1 is in use and can not be deleted.")},
    {3, QStringLiteral("BedID"), QStringLiteral("RoomID"), GetNewBeds, GetBed, GetBeds, SaveBeds,
     QT_TRANSLATE_NOOP("TZVInPatientModule", "New bedplace"), QT_TRANSLATE_NOOP("TZVInPatientModule", "Edit bedplace"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Do you want to delete bedplace: %1 ?"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Bedplace %1 is in use. Do you want to inactivate the bedplace ?"),
     QT_TRANSLATE_NOOP("TZVInPatientModule", "Bedplace %1 is in use and can not be deleted.")},
};

} // namespace

// Kind 2 gives entry 1, the rooms. The reference points into a static table, so nodes may keep it.
const TInPatientLevel& InPatientLevel(int kind)
{
    if (kind < 1 || kind > 3)
        throw std::out_of_range("no in-patient level of that kind");
    return kLevels[kind - 1];
}

const TInPatientLevel& WardLevel()
{
    return kLevels[0];
}

const TInPatientLevel& RoomLevel()
{
    return kLevels[1];
}

const TInPatientLevel& BedLevel()
{
    return kLevels[2];
}

// The context must equal the one in the table's markers, or the lookup returns the source text. A
// %1 is left in place for the caller to fill.
QString InPatientText(const char* text)
{
    return QCoreApplication::translate("TZVInPatientModule", text);
}

} // namespace qor
