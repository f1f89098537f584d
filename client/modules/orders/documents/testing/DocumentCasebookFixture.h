#pragma once

#include "AttachmentPartKinds.h"
#include "DocumentFacadeCasebook.h"

namespace qor::test {

// The document casebook with the module's attachment kinds registered, as the module registers
// them at start.
class DocumentCasebookTest : public DocumentFacadeCasebookTest {
protected:
    void SetUp() override
    {
        DocumentFacadeCasebookTest::SetUp();
        if (IsSkipped())
            return;
        RegisterAttachmentPartKinds();
    }
};

} // namespace qor::test
