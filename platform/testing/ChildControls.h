#pragma once

#include <QLabel>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace qor::test {

// The child of that class and object name (the control's component name) anywhere below parent.
// Fails the test and throws when there is none, so a missing control never reads as null.
template <typename T>
T* Control(const QObject& parent, const char* name)
{
    T* control = parent.findChild<T*>(QString::fromUtf8(name));
    if (!control) {
        const std::string what = std::string("no ") + T::staticMetaObject.className() + " \"" + name + "\" in " +
                                 parent.metaObject()->className();
        ADD_FAILURE() << what;
        throw std::runtime_error(what);
    }
    return control;
}

// The texts of the labels below parent whose accelerator ("&x") has no control to focus: Qt shows
// such an ampersand as it stands.
inline QStringList LabelsWithoutBuddies(const QObject& parent)
{
    static const QRegularExpression accelerator(QStringLiteral("&[^&\\s]"));
    QStringList texts;
    for (const QLabel* label : parent.findChildren<QLabel*>())
        if (!label->buddy() && label->textFormat() != Qt::RichText && accelerator.match(label->text()).hasMatch())
            texts << label->text();
    return texts;
}

} // namespace qor::test
