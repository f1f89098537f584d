#pragma once

#include <QObject>
#include <QString>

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

} // namespace qor::test
