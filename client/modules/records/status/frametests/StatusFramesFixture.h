#pragma once

#include "DataSet.h"
#include "DateUtils.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OccasionTemplates.h"
#include "StatusCasebookTest.h"
#include "StatusCheckFacade.h"
#include "PostedMessages.h"

#include <gtest/gtest.h>

namespace qor::test {

// A day in the short form the frames show.
inline QString Short(const QDate& day)
{
    return DateToShortStr(day);
}

// The status casebook with the occasion-template co-class and the session's user known to the
// frame data: frames of the module opened on the party, status checks added, the bus messages
// posted.
class StatusFramesTest : public StatusCasebookTest {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        StatusCasebookTest::RegisterFacades(dispatcher);
        RegisterOccasionTemplateFacade(dispatcher);
    }

    void SetUp() override
    {
        StatusCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_frameData.user.SetID(m_annaUserId);
        m_frameData.user.SetDataID(m_annaDataId);
    }

    // The frame's control of that name; a failure when it has none.
    template <typename Control>
    static Control* Find(QWidget& frame, const char* name)
    {
        auto* control = frame.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // A new status check of the patient from that template on that day in Anna's session; its
    // DataRowID.
    int AddCheck(int templateId, const QString& templateName, const QDateTime& dataDate, const QList<StatusItemValue>& values,
                 const QString& comment = {})
    {
        auto [row, items] = FacadeProxy::Call(Anna(), StatusCheckFacade::GetNewStatusCheck);
        row->Append();
        row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
        row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
        row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(dataDate);
        row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_annaDataId);
        row->FieldByName(StatusCheckFacade::Fields::kSectionID).SetAsInteger(templateId);
        row->FieldByName(StatusCheckFacade::Fields::kSectionName).SetAsString(templateName);
        row->FieldByName(StatusCheckFacade::Fields::kComment).SetAsString(comment);
        row->Post();
        FillStatusItems(Db(), *items, values);
        return FacadeProxy::Call(Anna(), StatusCheckFacade::SaveStatusCheck, *row, *items, false);
    }
    int AddLung(const QDate& day, const QString& breath, const QString& rate, const QString& comment = {})
    {
        return AddCheck(m_lung, QStringLiteral("Lung status"), day.startOfDay().addSecs(9 * 3600),
                        {{QStringLiteral("Breath sounds"), breath}, {QStringLiteral("Respiratory rate"), rate}}, comment);
    }
    // The ids of the patient's status checks the server keeps, ascending.
    QList<int> StoredChecks()
    {
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), StatusCheckFacade::GetPatientStatusChecks, kPatient, m_primary);
        rows->SetSort(QStringLiteral("DataRowID ASC"));
        QList<int> ids;
        for (rows->First(); !rows->Eof(); rows->Next())
            ids << rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        return ids;
    }

    PostedMessages m_posted;
};

} // namespace qor::test
