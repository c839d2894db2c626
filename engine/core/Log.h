#pragma once

#include <functional>
#include <string>

namespace eng {

// printf-style log line; a newline is added. Goes to standard error on a desktop, to the system log on a device.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests and tools can watch every line; an empty function restores the default output.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace eng
