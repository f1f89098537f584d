#pragma once

#include "XmlError.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace qor::Referrals {

inline const QByteArray kUtf8Declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

// A document text that a strict reader must refuse, and a piece of the error it must give.
struct Refusal {
    const char* title;
    const char* document;
    const char* error;
};

inline void ExpectRefused(const std::function<void(const QByteArray&)>& read, const Refusal& refusal)
{
    SCOPED_TRACE(refusal.title);
    try {
        read(QByteArray(refusal.document));
        ADD_FAILURE() << "the document was read";
    } catch (const XmlError& error) {
        EXPECT_TRUE(error.Message().contains(QString::fromUtf8(refusal.error))) << error.Message().toStdString();
    }
}

} // namespace qor::Referrals
