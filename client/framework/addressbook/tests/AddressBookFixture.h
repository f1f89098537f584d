#pragma once

#include "ScriptedDialogs.h"
#include "ZVFrameData.h"

#include <QString>
#include <gtest/gtest.h>

namespace qor::test {

// One embedded demo server for the suite (its address register and groups), a frame data in
// session and scripted message dialogs for each test.
class AddressBookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    // "anna" has no admin level, "admin" is the system administrator.
    void StartSessionAs(const QString& user);

    TZVFrameData m_frameData;
    ScriptedDialogs m_dialogs;
};

// Stores an auto-correction of the frame data's logged-in user on its server.
void AddAutoCorrection(TZVFrameData& frameData, const QString& keySequence, const QString& substitute);

} // namespace qor::test
