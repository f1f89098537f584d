/*
 * Links a module's content check to its button on a strip. The strip is held by plain pointer, so
 * it must outlive later Update and Show calls.
 */
#include "ModuleIndicator.h"

#include "ZVImageViewList.h"

namespace qor {

TModuleIndicator::TModuleIndicator(TModuleID moduleId, std::function<bool()> hasContent)
    : m_moduleId(moduleId), m_hasContent(std::move(hasContent))
{
}

void TModuleIndicator::Attach(TZVImageViewList& list, QAction& action)
{
    m_list = &list;
    list.AddModuleButton(m_moduleId, m_hasContent(), action);
}

void TModuleIndicator::Update()
{
    if (m_list)
        m_list->SetModuleButtonVisible(m_moduleId, m_hasContent());
}

void TModuleIndicator::Show()
{
    if (m_list)
        m_list->SetModuleButtonVisible(m_moduleId, true);
}

} // namespace qor
