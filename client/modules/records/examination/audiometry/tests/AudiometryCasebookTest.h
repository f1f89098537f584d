/*
 * Gives the audiometry tests one fixture with short ways to the settings, to one row or the
 * patient's rows as the facade returns them to Anna, and to fixed dates.
 */
#pragma once

#include "Audiometric_Data.h"
#include "AudiometryFacade.h"
#include "AudiometryServer.h"
#include "AudiometrySettings.h"
#include "CasebookModuleTest.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

namespace qor::test {

// The audiometry module on the audiometry server's casebook.
class AudiometryCasebookTest : public CasebookModuleTest<AudiometryWorld, TZVAudiometricData> {
protected:
    TZVAudiometrySettings Settings() { return TZVAudiometrySettings(AudiometrySettingsRoot(*m_session.Settings())); }
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), AudiometryFacade::kRows.GetDataRow, id); }
    std::unique_ptr<DataSet> Rows()
    {
        return FacadeProxy::Call(Anna(), AudiometryFacade::kRows.GetDataRows, kPatient, m_primary);
    }
    // Day(3) is 3 March 2022 at 10:00, so a higher day is a newer examination.
    QDateTime Day(int day) const { return {QDate(2022, 3, day), QTime(10, 0)}; }
};

} // namespace qor::test
