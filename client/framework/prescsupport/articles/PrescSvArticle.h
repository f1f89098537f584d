#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace qor {

// One article of an aid or provision form: the product with its register data and what is
// prescribed of it. Everything starts empty, 0, false or the null date.
class TZVArticle {
public:
    QString Name;
    QString ArticleNo;
    QString Size;
    QString GroupCode;
    int AidProvRegID = 0; // the article register it comes from
    qint64 Price = 0;     // currency: ten-thousandths, as a dataset's Currency field holds it
    QString Package;
    QString Characteristic;
    QString DD; // consumption text
    int Quantity = 0;
    int Dispenses = 0;
    int Interval = 0;
    QString IntervalPeriod; // "D", "W", "M"
    QString Comment;
    bool Benefit = false;
    QString AssortmentCode;
    QString StrengthText;
    QString QuantityText;
    bool Substitute = false;
    QDateTime DispenseBefore;
    QDateTime ValidPeriod;
};

// Held by reference; freed with the last reference.
using IZVArticle = std::shared_ptr<TZVArticle>;

struct CoArticle {
    static IZVArticle Create() { return std::make_shared<TZVArticle>(); }
};

// A stored aid or provision form to copy into a new form.
struct TAidCopyRec {
    int DataRowID = 0;
    int SortOrder = 0;
    QString RegType; // "A" aids, "P" provisions
};

// The forms the aid overview hands to a new aid editor, in the order they were added.
class TCopyAidList {
public:
    void Add(int dataRowId, int sortOrder, const QString& regType) { m_items.append({dataRowId, sortOrder, regType}); }
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    // index in 0..Count()-1.
    const TAidCopyRec& Items(int index) const { return m_items.at(index); }

private:
    QList<TAidCopyRec> m_items;
};

} // namespace qor
