/*
 * Sets the handling of two signals with sigaction, from structures that are zeroed and so carry no
 * flags.
 */
#include "engine/core/signals.h"

#include <signal.h>

namespace engine {

void takeOverSignals() {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &byDefault, nullptr);
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignored, nullptr);
}

}  // namespace engine
