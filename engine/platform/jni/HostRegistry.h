#pragma once

#include "engine/platform/jni/HostCall.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace eng {

// Where JniHelper's calls go when no Java VM runs (a desktop, the tests): C++ handlers stand in for the host's static
// methods, keyed by class path and method name. A call nobody handles is logged once per method and answers "".
// Calls may come from any thread; handlers and the observer run on the calling thread, outside the registry's lock,
// so they may use the registry themselves.
class HostRegistry final {
public:
    using VoidHandler = std::function<void(const HostCall&)>;
    using StringHandler = std::function<std::string(const HostCall&)>;
    using Observer = std::function<void(const HostCall&)>;

    static HostRegistry& getInstance();

    // A handler replaces any earlier one of the same method.
    void setHandler(const std::string& classPath, const std::string& methodName, VoidHandler handler);
    void setStringHandler(const std::string& classPath, const std::string& methodName, StringHandler handler);
    void removeHandler(const std::string& classPath, const std::string& methodName);
    // Told of every call, handled or not, before its handler runs (the harness records them).
    void setObserver(Observer observer);
    // Forgets handlers, observer and which unhandled methods were already logged.
    void clear();

    // The handler's answer; "" for a void handler or when there is none.
    std::string call(const HostCall& call);

private:
    HostRegistry() = default;

    using Key = std::pair<std::string, std::string>;

    std::mutex m_mutex;
    std::map<Key, StringHandler> m_handlers;
    std::set<Key> m_reported;
    Observer m_observer;
};

}  // namespace eng
