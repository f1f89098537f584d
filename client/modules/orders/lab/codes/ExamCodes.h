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
    // The status of a whole reply, the result status list of replies: an empty name for the code
    // " ", then "Additional order, results completed" "ACO", "Order results completed" "CO" and
    // the other statuses with their texts.
    static INameValuePtr GetReplyStatusCodes();
};

} // namespace qor
