/*
 * Reads the prescription templates from the application server: each read hands one facade
 * operation and its argument to FacadeProxy::Call, together with the session stored at
 * construction. The class is local to this file, so callers reach it only through the interface
 * returned by the factory at the end.
 */
#include "TemplateSource.h"

#include "FacadeProxy.h"
#include "PrescSVTemplatesFacade.h"

namespace qor {

namespace {

class FacadeTemplates final : public TZVTemplateSource {
public:
    explicit FacadeTemplates(FacadeSession session) : m_session(std::move(session)) {}

    FacadeDataSet GetTemplateLists(int userId) override
    {
        return FacadeProxy::Call(m_session, PrescSVTemplatesFacade::GetTemplateLists, userId);
    }

    FacadeDataSet GetTemplateItems(const QString& listIds) override
    {
        return FacadeProxy::Call(m_session, PrescSVTemplatesFacade::GetTemplateItems, listIds);
    }

    FacadeDataSet GetTemplateItem(int itemId) override
    {
        return FacadeProxy::Call(m_session, PrescSVTemplatesFacade::GetTemplateItem, itemId);
    }

private:
    FacadeSession m_session;
};

} // namespace

std::unique_ptr<TZVTemplateSource> FacadeTemplateSource(FacadeSession session)
{
    return std::make_unique<FacadeTemplates>(std::move(session));
}

} // namespace qor
