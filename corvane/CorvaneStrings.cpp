// The string table of Corvane: texts by number, kept exactly (trailing blanks matter).

#include "corvane/CorvaneStrings.h"

namespace {

// The texts come with the units that quote them, numbers in increasing order; a missing number
// reads as the empty text.
const TStringTableRegistrar kRegistrar(kCorvaneStrings, {});

}  // namespace
