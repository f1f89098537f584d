/*
 * Stores test documents through the document facade, each with an optional follow-up, for the
 * suites derived from it. Add saves the document first because the follow-up record needs the id
 * that the save returns. Follow-up dates are day offsets from Today(), so expectations hold on
 * whatever day the tests run.
 */
#pragma once

#include "Clock.h"
#include "DocumentCasebookFixture.h"
#include "QtPrinters.h"

#include <optional>

namespace qor::test {

// The document casebook with documents stored with their direction, marks and follow-up as the
// document editor stores them.
class DocWatchTest : public DocumentCasebookTest {
protected:
    // A Doc given only a name is incoming with nothing pending. Tests pass "O" for outgoing and
    // "N" for what the overview groups under "Other".
    struct Doc {
        QString name;
        QString direction = QStringLiteral("I");
        bool tbValidated = false;
        bool tbConfirmed = false;
        bool tbAnswered = false;
        QString priority = QString();
    };
    // Follow{-3, -1} began three days ago and was due yesterday; an empty dueDays leaves the due
    // date unset.
    struct Follow {
        int fromDays = 0; // from today
        std::optional<int> dueDays;
        bool byAnna = true; // else no tracker
    };

    // Returns the id of the stored document. Without a follow-up no watch record is written at
    // all.
    int Add(const Doc& doc, std::optional<Follow> follow = std::nullopt)
    {
        using namespace DocumentFacade::Fields;
        auto [document, attachments, address, person] = FacadeProxy::Call(Session(), DocumentFacade::GetNewDocument);
        document->Append();
        document->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatientId);
        document->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_journalType);
        document->FieldByName(kDocName).SetAsString(doc.name);
        document->FieldByName(kDirection).SetAsString(doc.direction);
        document->FieldByName(kValidated).SetAsString(QStringLiteral("U"));
        document->FieldByName(kVPrio).SetAsString(doc.priority);
        document->FieldByName(kTBValidated).SetAsBoolean(doc.tbValidated);
        document->FieldByName(kTBConfirmed).SetAsBoolean(doc.tbConfirmed);
        document->FieldByName(kTBAnswered).SetAsBoolean(doc.tbAnswered);
        document->Post();
        const int id = FacadeProxy::Call(Session(), DocumentFacade::SaveDocument, *document, *attachments, *address, *person);
        if (follow) {
            auto watch = FacadeProxy::Call(Session(), DocumentFacade::GetDocWatch, id);
            watch->Append();
            watch->FieldByName(kDataRowId).SetAsInteger(id);
            if (follow->byAnna)
                watch->FieldByName(kUserId).SetAsInteger(m_userDataId);
            // Start of day keeps the time of the run out of the stored date.
            watch->FieldByName(kWatchFrom).SetAsDateTime(Today().addDays(follow->fromDays).startOfDay());
            if (follow->dueDays)
                watch->FieldByName(kDoneBefore).SetAsDateTime(Today().addDays(*follow->dueDays).startOfDay());
            watch->Post();
            FacadeProxy::Call(Session(), DocumentFacade::SaveDocWatch, *watch);
        }
        return id;
    }
};

} // namespace qor::test
