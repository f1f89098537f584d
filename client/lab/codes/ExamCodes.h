#pragma once

#include "NameValue.h"

namespace qor {

// The fixed code lists of laboratory work, each a new name/value list: the name is the text shown,
// the value the code stored in lab rows and messages.
struct CoExamCodes {
    // The status of a result line: an empty name for the code " ", then "Final results" "F",
    // "Preliminary results" "P", "Unverified results" "U", "Additional results" "A",
    // "Sample in lab - results pending" "I", "Correction of previously transmitted result" "C".
    static INameValuePtr GetResultStatusCodes();
    // The priority of an order: "Routine" "R", "Urgent" "S".
    static INameValuePtr GetPriorityCodes();
    // The status of a whole reply: an empty name for the code " ", then the codes ACO, CO, PCO,
    // NA, PA, PPA, O, I, U, P, A, X, C and D, each shown as itself.
    static INameValuePtr GetReplyStatusCodes();
};

} // namespace qor
