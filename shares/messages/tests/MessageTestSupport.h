#pragma once

#include "QorMessage.h"

#include <gtest/gtest.h>

namespace qor::QorMessage {

// The markup inside <QorMessage><Body>...</Body></QorMessage>: the body documents alone.
inline QString BodyContent(const TXMLQorMessage& message)
{
    QString markup = message.XML();
    const QString head = QStringLiteral("<QorMessage><Body>");
    const QString tail = QStringLiteral("</Body></QorMessage>");
    if (!markup.startsWith(head) || !markup.endsWith(tail))
        return markup;
    return markup.mid(head.size(), markup.size() - head.size() - tail.size());
}

// The message written and read back, as a receiver binds it.
inline TXMLQorMessage RoundTrip(const TXMLQorMessage& message)
{
    return LoadQorMessage(message.XML());
}

// The body content of a new message after fill(body, data) on the body of the given type.
template <class Body, class Data>
QString FilledBody(Body (TXMLBody::*bodyOfType)(), void (*fill)(Body, const Data&), const Data& data)
{
    TXMLQorMessage message = NewQorMessage();
    fill((message.Body().*bodyOfType)(), data);
    return BodyContent(message);
}

// Expects call() to throw Error with a message that contains expected.
template <class Error, class Call>
void ExpectErrorContaining(Call call, const QString& expected)
{
    try {
        call();
        ADD_FAILURE() << "nothing thrown; expected: " << expected.toStdString();
    } catch (const Error& error) {
        EXPECT_TRUE(error.Message().contains(expected)) << error.Message().toStdString();
    }
}

} // namespace qor::QorMessage
