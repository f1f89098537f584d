#include "SilClassTexts.h"

#include "SilDB2.h"

namespace qor {

namespace {

// The text of the first entry of that code, the list asked for through load on first use.
template <typename Info>
QString TextOf(SilDB2* proxy, std::optional<QList<Info>>& infos, QList<Info> (SilDB2::*load)(), QString Info::*code,
               const QString& wanted)
{
    if (!proxy)
        return {};
    if (!infos)
        infos = (proxy->*load)();
    for (const Info& info : *infos)
        if (info.*code == wanted)
            return info.text;
    return {};
}

} // namespace

TSilClassTexts::TSilClassTexts(std::shared_ptr<SilDB2> proxy) : m_proxy(std::move(proxy)) {}

QString TSilClassTexts::LactationGroupText(const QString& group) const
{
    return TextOf(m_proxy.get(), m_lactationGroups, &SilDB2::getLactationGroupInfos, &sil::LactationGroupInfo::lactGroup, group);
}

QString TSilClassTexts::PregnancyCategoryText(const QString& category) const
{
    return TextOf(m_proxy.get(), m_pregnancyCategories, &SilDB2::getPregnancyCategoryInfos, &sil::PregnancyCategoryInfo::category,
                  category);
}

} // namespace qor
