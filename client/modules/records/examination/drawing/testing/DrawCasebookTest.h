#pragma once

#include "CasebookClientTest.h"
#include "DrawServer.h"
#include "Draw_Data.h"
#include "Error.h"

#include <QWidget>

namespace qor::test {

// The drawing server itself with Anna at Norrby in the "Primary care" casebook of patient 4711 on
// the client side, with the drawing module on the casebook party.
class DrawCasebookTest : public TCasebookClientTest<DrawWorld, TZVDrawData> {
protected:
    int CasebookPatientID() const override { return kPatient; }

    // The control of that class and name below parent; qor::Exception without one.
    template <typename Control>
    static Control& Child(QWidget& parent, const char* name)
    {
        auto* control = parent.findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            throw Exception(QStringLiteral("no control %1").arg(QString::fromLatin1(name)));
        return *control;
    }
};

} // namespace qor::test
