#pragma once

#include "SickListSettings.h"

#include <QString>

#include <array>

namespace qor {

// The thirteen positions of the mandatory and extension-copy settings.
using TSickListFlags = TCertificatePointFlags;

// Positions of the mandatory settings.
enum TMandatoryFlag : int {
    mfDiagnosis = 0,
    mfDiagnosisCode = 1,
    mfAnamnes = 2,
    mfStatus = 3,
    mfStatusBasis = 4,
    mfBegransning = 5,
    mfRehab = 6,
    mfWorkStatus = 7,
    mfReducedCapacity = 8,
    mfWorkCapacity = 9,
    mfPrognosis = 10,
    mfTravelAndContact = 11,
    mfOtherInfo = 12,
};

// Positions of the extension-copy settings: the certificate's points 1 to 13.
enum TCopyFlag : int {
    cfSmL = 0,
    cfDiagnosis = 1,
    cfAnamnes = 2,
    cfStatus = 3,
    cfBegransning = 4,
    cfForeskrift = 5,
    cfRehab = 6,
    cfMedbed = 7,
    cfWorkCapacity = 8,
    cfPrognosis = 9,
    cfTravel = 10,
    cfContact = 11,
    cfOtherInfo = 12,
};

// The degrees of reduced work capacity, in the order the certificate lists them.
inline constexpr std::array<int, 4> kSickListDegrees{25, 50, 75, 100};

// One degree of reduced work capacity: its check box and its two dates as shown.
struct TSickListPeriod {
    bool checked = false;
    QString from;
    QString to;
    bool operator==(const TSickListPeriod&) const = default;
};

// The point-6 measures; those with a text field have `hasText`.
inline constexpr int kForeskriftCount = 7;
inline constexpr std::array<bool, kForeskriftCount> kForeskriftHasText{true, false, true, false, true, true, true};

// What the certificate editor holds, point by point. Choices are the document's codes (0 no
// choice); dates are texts in the client's short date format, empty when not set.
struct TSickListCertificateFields {
    bool sml = false;                                     // 1
    QString diagnosis;                                    // 2
    QString diagnosisCode;                                // 2
    QString anamnes;                                      // 3
    QString status;                                       // 4
    std::array<QString, 4> statusDates;                   // 4, empty: its basis is not chosen
    std::array<bool, 4> statusChecked{};                  // 4
    QString begransning;                                  // 5
    std::array<bool, kForeskriftCount> foreskrift{};      // 6
    std::array<QString, kForeskriftCount> foreskriftText; // 6, only where kForeskriftHasText
    int rehab = 0;                                        // 7: 1 "Ja", 2 "Nej", 3 "Går inte att bedöma"
    bool companyHealthCare = false;                       // 7
    int workStatus = 0;                                   // 8: 1 current work, 2 unemployed, 3 parental leave
    QString workingWith;                                  // 8
    std::array<TSickListPeriod, 4> periods;               // 8, by kSickListDegrees
    QString workCapacity;                                 // 9
    int prognosis = 0;                                    // 10: 1 "Ja", 2 "Ja, delvis", 3 "Nej", 4 not assessable
    int travel = 0;                                       // 11: 1 "Ja", 2 "Nej"
    int contactFK = 0;                                    // 12: 1 "Ja", 2 "Nej"
    QString otherInfo;                                    // 13

    bool operator==(const TSickListCertificateFields&) const = default;
};

} // namespace qor
