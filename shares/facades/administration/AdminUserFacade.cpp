/*
 * Builds the column layouts for user records, a user's units and stored settings, with text limits
 * taken from the header's size constants, so changing one there changes each column that uses it.
 */
#include "AdminUserFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AdminUserFacade {

using namespace Fields;
using namespace FieldDefBuilders;

QList<FieldDef> UserFields()
{
    return {Integer(kUserID),
            Text(kName, kNameSize),
            Text(kTitle, kTitleSize),
            Text(kInitial, kInitialSize),
            Text(kPhoneNumber, kContactSize),
            Text(kMobilePhone, kContactSize),
            Text(kEmail, kContactSize),
            Text(kPager, kContactSize),
            Text(kUserName, kUserNameSize),
            Flag(kActive),
            Flag(kSystemAdmin),
            Flag(kWinUser),
            Flag(kPwNeverExpires),
            Flag(kPwMustChange),
            Flag(kSSO)};
}

QList<FieldDef> UnitFields()
{
    // The unit name shares kNameSize with the user's name, so resizing one resizes both.
    return {Integer(kUnitID), Text(kName, kNameSize)};
}

QList<FieldDef> SettingFields()
{
    return {Text(kSettingName, kSettingNameSize), Bytes(kSetting)};
}

} // namespace qor::AdminUserFacade
