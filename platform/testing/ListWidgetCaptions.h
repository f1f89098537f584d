#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {

// The caption of every item of the list, in order.
inline QStringList ListCaptions(const QListWidget& list)
{
    QStringList captions;
    for (int row = 0; row < list.count(); ++row)
        captions << list.item(row)->text();
    return captions;
}

// The first-column text of every top-level item of the tree, in order.
inline QStringList ListCaptions(const QTreeWidget& list)
{
    QStringList captions;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        captions << list.topLevelItem(row)->text(0);
    return captions;
}

// The captions of the checked items, in order.
inline QStringList CheckedCaptions(const QListWidget& list)
{
    QStringList captions;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->checkState() == Qt::Checked)
            captions << list.item(row)->text();
    return captions;
}

// Makes the one item of that caption the current one, as a click does.
inline void SelectCaption(QListWidget& list, const QString& caption)
{
    const QList<QListWidgetItem*> found = list.findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    list.setCurrentItem(found.first());
}

// Selects exactly the items of those captions.
inline void SelectCaptions(QListWidget& list, const QStringList& captions)
{
    for (int row = 0; row < list.count(); ++row)
        list.item(row)->setSelected(captions.contains(list.item(row)->text()));
}

} // namespace qor::test
