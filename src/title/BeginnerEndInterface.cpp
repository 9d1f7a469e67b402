/*
 * Leaves the current screen set by asking the runtime to load MainInterface.
 */
#include "title/BeginnerEndInterface.h"

#include "platform/Runtime.h"

void BeginnerEndInterface::HomepageBtn() { fc::Runtime::Current()->LoadScreenSetAsync("MainInterface"); }
