#pragma once

#include "AdminFacades.h"
#include "FacadeOp.h"

#include <QString>

namespace qor {

extern const TAdminCoClass kAdminInPatientClass;
using CoAdminInPatient = TAdminCoCreator<kAdminInPatientClass>;

// Images of the ward and room nodes.
inline constexpr int kImageRoom = 24;
inline constexpr int kImageWard = 25;

// One level of a unit's in-patient structure: its records' fields, operations and texts.
struct TInPatientLevel {
    int kind; // 1 ward, 2 room, 3 bedplace
    QString keyField;
    QString parentField;
    const FacadeOp<FacadeDataSet()>& getNew;
    const FacadeOp<FacadeDataSet(int id)>& getOne;
    const FacadeOp<FacadeDataSet(int parentId, bool active)>& getList;
    const FacadeOp<void(FacadeDelta rows)>& save;
    const char* newCaption;
    const char* editCaption;
    const char* deleteQuestion;
    const char* inUseOffer;
    const char* inUseRefusal;
};

// The level of a kind 1 to 3; std::out_of_range for any other.
const TInPatientLevel& InPatientLevel(int kind);
const TInPatientLevel& WardLevel();
const TInPatientLevel& RoomLevel();
const TInPatientLevel& BedLevel();

// A text of the wards' nodes and dialog, translated.
QString InPatientText(const char* text);

} // namespace qor
