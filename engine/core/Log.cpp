/*
 * Formats a line into a stack buffer, then hands it to the installed sink or the platform's
 * default output.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace eng {

namespace {

std::mutex s_sinkMutex;
LogSink s_sink;

}  // namespace

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(s_sinkMutex);
    s_sink = std::move(sink);
}

void log(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 2047 characters plus the terminating null.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(s_sinkMutex);
    if (s_sink) {
        // Runs with the mutex held, so a sink must not call log or setLogSink.
        s_sink(buffer);
        return;
    }
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, "pony", "%s", buffer);
#else
    std::fprintf(stderr, "%s\n", buffer);
#endif
}

}  // namespace eng
