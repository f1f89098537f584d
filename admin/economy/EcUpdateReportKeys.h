#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

// The keys an economy report definition (UTF-8 XML) names: the articles of its row and then its
// column conditions, the items of their item tests and of its output cells, each in order.
struct TEcReportKeys {
    QList<int> articles;
    QList<int> items;
};
TEcReportKeys EcReportKeys(const QByteArray& definition);

// Why the definition cannot be imported where only the keys the tests accept exist: a line per
// condition that names a missing article or item, then "Items missing " and "Articles missing "
// with each missing key as ":key:". Empty when nothing is missing. XmlError for a definition that
// is not one.
QString EcReportMissingKeys(const QByteArray& definition, const std::function<bool(int)>& hasArticle,
                            const std::function<bool(int)>& hasItem);

} // namespace qor
