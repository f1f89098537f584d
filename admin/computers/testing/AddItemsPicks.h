#pragma once

#include "ListWidgetCaptions.h"
#include "ZVAddItems.h"

#include <gtest/gtest.h>

// The console tests' answers to the add-items dialog.
namespace qor::test {

// What the dialog offers, in order.
inline QStringList Offered(const TZVAddItems& dialog)
{
    return ListCaptions(dialog.SrcList());
}

// Selects the entries of those names, each offered once, and presses OK.
inline void ChooseAndAccept(TZVAddItems& dialog, const QStringList& names)
{
    for (const QString& name : names) {
        const QList<QListWidgetItem*> lines = dialog.SrcList().findItems(name, Qt::MatchExactly);
        ASSERT_EQ(lines.size(), 1) << name.toStdString();
        lines.first()->setSelected(true);
    }
    dialog.accept();
}

} // namespace qor::test
