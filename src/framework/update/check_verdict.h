// What the ending of a set's check says of the set. Only the check can name what in a set fails; whatever else ends
// it is the machine's doing, which says nothing of the set: the set then stays staged, and is checked again at the
// next start without being fetched again.
#pragma once

#include <string>

#include "engine/io/program.h"
#include "framework/update/set_check.h"

namespace update {

struct CheckVerdict {
    enum class Kind {
        Passed,
        /// The check named what in the set fails, met its own cap of memory, or spent its processor time.
        Refused,
        /// The machine ended the check, or did not let it run.
        Retried,
        /// It crashed on a fault of its own: the set's doing only if the same program passes the packaged content.
        Crashed,
    };
    Kind kind = Kind::Retried;
    /// For the log: what the check said, or how it ended.
    std::string reason;
};

/// `said` is the last line of what the check wrote.
CheckVerdict judgeCheck(const engine::ProgramEnding& ending, const CheckRun& run, const std::string& said);

/// What a crash on a set says, given the verdict of the same program on the packaged content.
CheckVerdict judgeCrash(const CheckVerdict& crash, const CheckVerdict& packaged);

}  // namespace update
