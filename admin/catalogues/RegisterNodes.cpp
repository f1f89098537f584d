#include "RegisterNodes.h"

#include "AdminImages.h"
#include "DocTypeNodes.h"
#include "StatusCheckNodes.h"
#include "TermModule.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVRegisterModule", text);
}

void ShowAsFolder(TZVScopeItem& node, const QString& caption)
{
    node.SetText(caption);
    node.SetImageIndex(kImageFolder);
    node.SetOpenImageIndex(kImageFolder);
    node.SetHasChildren(true);
}

} // namespace

TZVRegisterRootItem::TZVRegisterRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsFolder(*this, Translated("Registers"));
}

// The catalogue nodes join here in their order, each for the modules it needs, once they exist.
void TZVRegisterRootItem::Populate()
{
    ScopeItems().Add<TZVDocTypeRootItem>();
    ScopeItems().Add<TZVStatusCheckRootItem>();
}

TZVTerminologyRootItem::TZVTerminologyRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowAsFolder(*this, Translated("Terminology"));
    BuildTermUsageFolders(GetServerName(), GetSessionTicket(), ScopeItems());
}

void TZVTerminologyRootItem::Populate()
{
    if (ScopeItems().Count() == 0)
        BuildTermUsageFolders(GetServerName(), GetSessionTicket(), ScopeItems());
}

} // namespace qor
