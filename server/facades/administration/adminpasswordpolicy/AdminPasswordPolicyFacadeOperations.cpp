/*
 * Reads and saves the password policy, a single server setting that travels as a one-row record
 * set. The text is plain in the settings store and zlib-compressed UTF-8 on the wire, so saving
 * unpacks what reading packs. Both directions accept one setting name only.
 */
#include "AdminPasswordPolicyFacade.h"
#include "AdminPasswordPolicyStore.h"
#include "CallContext.h"
#include "DataError.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "PasswordPolicy.h"
#include "Rights.h"
#include "ServerSettings.h"
#include "Session.h"
#include "Zlib.h"

namespace qor {

namespace {

using namespace AdminUserFacade::Fields;

// A policy is a few short lines; anything larger is not one.
constexpr qint64 kPolicyTextLimit = 64 * 1024;

// The comparison ignores case, so callers may vary the spelling; the store is always addressed by
// the constant.
void RequirePolicySettingName(const QString& settingName)
{
    if (settingName.compare(kPasswordPolicySetting, Qt::CaseInsensitive) != 0)
        throw FacadeError(AdminUserFacade::kSettingNotOfferedCode);
}

QString PolicyTextOf(const Field& setting)
{
    // Bytes that do not unpack, or that exceed the limit, raise DataError. It becomes the same
    // facade error as a wrong setting name.
    try {
        return QString::fromUtf8(ZlibDecompress(setting.AsBytes(), kPolicyTextLimit));
    } catch (const DataError&) {
        throw FacadeError(AdminUserFacade::kSettingNotOfferedCode);
    }
}

// The policy is every unit's: a unit administrator is told it is the system administrator's.
void SavePasswordPolicySetting(CallContext& context, const FacadeDataSet& rows)
{
    // Registration admits any administrator, so the higher level is enforced here, before the data
    // is looked at.
    if (context.CurrentSession().adminLevel < kSystemAdminLevel)
        throw FacadeError(AdminUserFacade::kSystemAdminOnlyCode);
    DataSet& setting = *rows;
    if (setting.RecordCount() != 1)
        throw FacadeError(AdminUserFacade::kSettingNotOfferedCode);
    setting.First();
    RequirePolicySettingName(setting.FieldByName(kSettingName).AsString());
    SetServerSetting(context.Db(), QString(kPasswordPolicySetting), PolicyTextOf(setting.FieldByName(kSetting)));
}

} // namespace

std::unique_ptr<DataSet> ReadPasswordPolicySetting(CallContext& context, const QString& settingName)
{
    RequirePolicySettingName(settingName);
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : AdminUserFacade::SettingFields())
        rows->AddFieldDef(def);
    const QString text = ServerSetting(context.Db(), QString(kPasswordPolicySetting));
    // An empty stored text counts as never saved and gives a record set without rows.
    if (!text.isEmpty()) {
        rows->Append();
        rows->FieldByName(kSettingName).SetAsString(QString(kPasswordPolicySetting));
        rows->FieldByName(kSetting).SetAsBytes(ZlibCompress(text.toUtf8()));
        rows->Post();
        // Marks the appended row as unchanged, so the client does not receive it as a pending
        // insert.
        rows->AcceptChanges();
    }
    return rows;
}

void RegisterAdminPasswordPolicyFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(AdminPasswordPolicyFacade::GetSetting, FacadeCaller::Administrator, ReadPasswordPolicySetting);
    dispatcher.Register(AdminPasswordPolicyFacade::SaveSetting, FacadeCaller::Administrator, SavePasswordPolicySetting);
}

} // namespace qor
