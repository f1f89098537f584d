#include "ModuleDeclarations.h"

#include "Error.h"

namespace qor {

ModuleDeclarationIndex::ModuleDeclarationIndex(std::span<const ModuleDeclaration> declarations)
{
    for (const ModuleDeclaration& declaration : declarations) {
        const QString name = QString::fromLatin1(declaration.name ? declaration.name : "");
        if (declaration.id < 1 || declaration.id > 255 || name.isEmpty())
            throw Exception(QStringLiteral("The module \"%1\" is declared with the number %2: a module needs a name and "
                                           "a number from 1 to 255")
                                .arg(name)
                                .arg(declaration.id));
        if (const ModuleDeclaration* other = m_byId[declaration.id])
            throw Exception(QStringLiteral("The modules \"%1\" and \"%2\" are declared with one number %3")
                                .arg(QString::fromLatin1(other->name), name)
                                .arg(declaration.id));
        if (ByName(name))
            throw Exception(QStringLiteral("Two modules are declared with the name \"%1\"").arg(name));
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
