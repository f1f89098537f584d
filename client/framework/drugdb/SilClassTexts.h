#pragma once

#include "SilRecords.h"

#include <memory>
#include <optional>

namespace qor {

class SilDB2;

// The drug database's texts of the lactation groups and pregnancy categories, each list asked
// for once, on first use. Without a proxy every text is empty; a failing call is passed on and
// asked again next time.
class TSilClassTexts {
public:
    explicit TSilClassTexts(std::shared_ptr<SilDB2> proxy = nullptr);

    // The text of the first entry of that code; empty when none has it.
    QString LactationGroupText(const QString& group) const;
    QString PregnancyCategoryText(const QString& category) const;

private:
    std::shared_ptr<SilDB2> m_proxy;
    mutable std::optional<QList<sil::LactationGroupInfo>> m_lactationGroups;
    mutable std::optional<QList<sil::PregnancyCategoryInfo>> m_pregnancyCategories;
};

} // namespace qor
