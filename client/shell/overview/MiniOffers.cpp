/*
 * Filters modules by their context flags, asks those left for their mini frame list and splits
 * each "variant;caption" entry into an offer.
 */
#include "MiniOffers.h"

#include "ModuleContexts.h"
#include "ModuleRegistry.h"
#include "ZVdaModule.h"

#include <QStringList>

namespace qor {

namespace {

TMiniOffer OfferOf(TZVdaModule& module, const QString& moduleCaption, const QString& item)
{
    // Only the first semicolon splits: "a;b;c" gives variant "a" and caption "b;c".
    const qsizetype separator = item.indexOf(u';');
    const QString variant = separator < 0 ? item : item.left(separator);
    const QString itemCaption = separator < 0 ? QString() : item.mid(separator + 1);
    QString caption = itemCaption;
    // With module caption "Notes", "x; new" becomes "Notes new", "x;new" becomes "new", and "x" or
    // "x; " becomes "Notes".
    if (itemCaption.trimmed().isEmpty())
        caption = moduleCaption;
    else if (itemCaption.startsWith(u' '))
        caption = moduleCaption + itemCaption;
    // The offer holds a plain pointer, so the module must outlive it.
    return {&module, variant, caption, module.GetMiniDefaultSize(variant)};
}

} // namespace

QList<TMiniOffer> MiniOffers(const QList<TZVdaModule*>& modules, ContainerType kind)
{
    QList<TMiniOffer> offers;
    for (TZVdaModule* module : modules) {
        const qor::ModuleContexts contexts = module->ModuleContexts();
        if (!(contexts & kContextMiniPanels) || !(contexts & KindContext(kind)))
            continue;
        QString caption;
        bool visible = true;
        QStringList items;
        module->GetMiniFrameList(kind, caption, visible, items);
        if (!visible)
            continue;
        // One empty item makes the loop below run once, with an empty variant.
        if (items.isEmpty())
            items << QString();
        for (const QString& item : std::as_const(items))
            offers << OfferOf(*module, caption, item);
    }
    return offers;
}

} // namespace qor
