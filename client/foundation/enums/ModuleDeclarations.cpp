#include "ModuleDeclarations.h"

namespace qor {

ModuleDeclarationIndex::ModuleDeclarationIndex(std::span<const ModuleDeclaration> declarations)
{
    for (const ModuleDeclaration& declaration : declarations) {
        if (declaration.id > 0 && declaration.id < int(std::size(m_byId)))
            m_byId[declaration.id] = &declaration;
    }
}

const ModuleDeclaration* ModuleDeclarationIndex::ById(int id) const
{
    return id >= 0 && id < int(std::size(m_byId)) ? m_byId[id] : nullptr;
}

const ModuleDeclaration* ModuleDeclarationIndex::ByName(const QString& name) const
{
    for (const ModuleDeclaration* declaration : m_byId) {
        if (declaration && name.compare(QLatin1String(declaration->name), Qt::CaseInsensitive) == 0)
            return declaration;
    }
    return nullptr;
}

} // namespace qor
