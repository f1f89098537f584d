/*
 * Lets the shared template dialog save an international drug template. SetTemplate wraps the
 * template in an adapter that answers the dialog's questions about ids and name. When the dialog
 * saves, the adapter passes the same template to SavePrescIntTemplate with the manager the dialog
 * hands it.
 */
#include "FormManageTemplateInt.h"

#include "PrescIntTemplateStore.h"

namespace qor {

namespace {

class TPrescIntTemplateSource final : public ITemplateSource {
public:
    // Expects a template that is not null: the getters use it unchecked, so SetTemplate tests for
    // null first.
    explicit TPrescIntTemplateSource(IZVPrescTemplateInt prescTemplate) : m_template(std::move(prescTemplate)) {}

    int ItemID() const override { return m_template->GetItemID(); }
    int ParentItemID() const override { return m_template->GetParentItemID(); }
    QString Name() const override { return m_template->GetName(); }
    void SetName(const QString& name) override { m_template->SetName(name); }
    int Save(TPrescTemplateManager& manager, int itemId, const TTemplateFolder* folder) override
    {
        return SavePrescIntTemplate(manager, m_template, itemId, folder);
    }

private:
    IZVPrescTemplateInt m_template;
};

} // namespace

TZVFormManageTemplateInt::TZVFormManageTemplateInt(QWidget* owner, TTemplateUser user)
    : TZVFormManageTemplate(owner, PrescIntTemplateManager(std::move(user)), false)
{
}

void TZVFormManageTemplateInt::SetTemplate(IZVPrescTemplateInt prescTemplate)
{
    // Without a template the source is null too, and the dialog only manages lists;
    // SaveTemplate(-1) then gives -1.
    SetTemplateSource(prescTemplate ? std::make_unique<TPrescIntTemplateSource>(std::move(prescTemplate)) : nullptr);
}

} // namespace qor
