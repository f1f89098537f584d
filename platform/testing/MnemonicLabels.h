#pragma once

#include "QtPrinters.h"

#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor::test {

// The texts of the labels shown in root whose mnemonic moves the focus nowhere: without a buddy the
// ampersand shows, with a buddy that takes no focus the key does nothing.
inline QStringList MnemonicLabelsWithoutFocus(const QWidget& root)
{
    QStringList texts;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&root) || label->textFormat() == Qt::RichText || QKeySequence::mnemonic(label->text()).isEmpty())
            continue;
        const QWidget* buddy = label->buddy();
        if (!buddy || buddy->focusPolicy() == Qt::NoFocus)
            texts << label->text();
    }
    return texts;
}

// The buddy of the label of that text in root; fails when there is no such label.
inline const QWidget* BuddyOfLabel(const QWidget& root, const QString& text)
{
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (label->text() == text)
            return label->buddy();
    ADD_FAILURE() << "no label " << text.toStdString();
    return nullptr;
}

} // namespace qor::test
