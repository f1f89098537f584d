/*
 * Shows a server's stored password policy as five rows below a console node and lets an
 * administrator change it in a dialog. Reading and editing start alike: a facade call fetches the
 * setting as a recordset and PasswordPolicyOf turns that into a policy object. Editing then writes
 * the changed policy back into the same recordset as a compressed blob and sends the recordset to
 * the server. The rows are not updated from the edited object; Refresh reads them from the server
 * again.
 */
#include "PasswordPolicyRootItem.h"

#include "AdminPasswordPolicyFacade.h"
#include "AdminUserClasses.h"
#include "DataSetField.h"
#include "EditPasswordPolicy.h"
#include "PasswordPolicyDocument.h"
#include "TZVADOBlobCompressionStream.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

using namespace AdminUserFacade::Fields;

const QString kPasswordPolicySettingName = QStringLiteral("PasswordPolicy");
const QString kDisabled = QStringLiteral("Disabled");

// Zero stands for a rule that is off, so 8 with "%1 characters" gives "8 characters" while 0 gives
// "Disabled" and ignores the format.
QString RuleText(int value, const QString& format)
{
    return value != 0 ? format.arg(value) : kDisabled;
}

} // namespace

TPasswordPolicyRootItem::TPasswordPolicyRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_module(std::make_unique<TdmPasswordPolicy>())
{
    SetText(QStringLiteral("Password policy"));
    Columns = {{QStringLiteral("Policy"), 300}, {QStringLiteral("Setting"), 200}};
    // The node holds a plain pointer to a menu that m_module owns, so the module has to live as
    // long as the node.
    ContextMenu = m_module->pmPP.get();
    OnResultProperties = [this](TResultItem&) { EditPolicy(); };
    // There is no context object, so the connection lasts as long as miEdit. That is enough to
    // keep the captured node valid, because the node owns the module and the module owns the
    // action.
    QObject::connect(m_module->miEdit, &QAction::triggered, [this] { EditPolicy(); });
}

TPasswordPolicyRootItem::~TPasswordPolicyRootItem() = default;

void TPasswordPolicyRootItem::Populate()
{
    const FacadeDataSet setting = CoAdminPasswordPolicy::CreateRemote(GetServerName())
                                      .Call(GetSessionTicket(), AdminPasswordPolicyFacade::GetSetting,
                                            kPasswordPolicySettingName);
    // A recordset without a row still gives a policy, whose getters return 0 and false, so all
    // five rows then read "Disabled".
    const std::shared_ptr<IPasswordPolicy> policy = PasswordPolicyOf(*setting);
    // The getters give the rules in effect, not the raw text: a minimum age stored beside a
    // maximum age of 0 reads as 0 and shows as "Disabled".
    const std::pair<QString, QString> rules[] = {
        {QStringLiteral("Minimum password length"), RuleText(policy->GetMinPasswordLength(), QStringLiteral("%1 characters"))},
        {QStringLiteral("Maximum password age"), RuleText(policy->GetMaxPasswordAge(), QStringLiteral("%1 days"))},
        {QStringLiteral("Minimum password age"), RuleText(policy->GetMinPasswordAge(), QStringLiteral("%1 days"))},
        {QStringLiteral("Enforce password history"),
         RuleText(policy->GetEnforcePasswordHistory(), QStringLiteral("%1 passwords remembered"))},
        {QStringLiteral("Password must meet complexity requirements"),
         policy->GetComplexPassword() ? QStringLiteral("Enabled") : kDisabled},
    };
    for (const auto& [rule, value] : rules) {
        auto& row = ResultItems().Add<TZVResultItem>();
        row.SetText(rule);
        row.SetSubItems({value});
    }
}

void TPasswordPolicyRootItem::EditPolicy()
{
    try {
        FacadeDataSet setting = CoAdminPasswordPolicy::CreateRemote(GetServerName())
                                    .Call(GetSessionTicket(), AdminPasswordPolicyFacade::GetSetting, kPasswordPolicySettingName);
        const std::shared_ptr<IPasswordPolicy> policy = PasswordPolicyOf(*setting);
        TfrmEditPasswordPolicy dialog;
        // The dialog shares this policy object and writes the rules into it on OK, which is why
        // the same pointer is saved below.
        dialog.SetPolicy(policy);
        if (dialog.exec() != QDialog::Accepted)
            return;
        TZVADOBlobCompressionStream stream;
        stream.open(QIODevice::WriteOnly);
        policy->SaveToStream(stream);
        // On the first save there is no row yet, so one is appended and named. Later saves edit
        // the existing row, which already carries its name.
        if (setting->IsEmpty()) {
            setting->Append();
            setting->FieldByName(kSettingName).SetAsString(kPasswordPolicySettingName);
        } else {
            setting->First();
            setting->Edit();
        }
        stream.SaveToField(setting->FieldByName(kSetting));
        setting->Post();
        CoAdminPasswordPolicy::CreateRemote(GetServerName())
            .Call(GetSessionTicket(), AdminPasswordPolicyFacade::SaveSetting, *setting);
        // Reached once the server has accepted the setting; a refusal arrives as an exception and
        // skips it, leaving the rows as they were.
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

TdmPasswordPolicy::TdmPasswordPolicy() : pmPP(std::make_unique<QMenu>()), miEdit(new QAction(QStringLiteral("Edit"), this))
{
    pmPP->setObjectName(QStringLiteral("pmPP"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    pmPP->addAction(miEdit);
}

// The header only forward declares QMenu, so the destructor that deletes the menu has to be
// defined here, where the type is complete.
TdmPasswordPolicy::~TdmPasswordPolicy() = default;

} // namespace qor
