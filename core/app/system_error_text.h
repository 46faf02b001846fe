// The reason the system gives for a failed file step, as a message of the program says it: in
// English whatever language the user's desktop speaks, like every other word of the program's
// messages ("No space left on device", never a translation taken from the user's locale).
#pragma once

#include <string>
#include <system_error>

// The system's sentence for `error` (an errno value), without a final full stop.
std::string SystemErrorText(int error);

// The same for an error code of the file system library; a code of another kind says its own text.
std::string SystemErrorText(const std::error_code& ec);
