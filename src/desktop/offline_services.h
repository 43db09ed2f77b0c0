// What stands in for the web services that have no address.
#pragma once

namespace desktop {

/// From now on the running engine answers, in-process, every request whose address is a bare path: with the device's
/// time, with no update, and to anything else that there is nothing there.
void answerOfflineServices();

}  // namespace desktop
