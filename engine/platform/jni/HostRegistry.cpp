/*
 * Keeps handlers in one map guarded by a mutex, and call() copies what it needs under the lock
 * before running anything. Void handlers are stored as string handlers, so both kinds share one
 * lookup and one call path.
 */
#include "engine/platform/jni/HostRegistry.h"

#include "engine/core/Log.h"

namespace eng {

HostRegistry& HostRegistry::getInstance() {
    static HostRegistry registry;
    return registry;
}

void HostRegistry::setHandler(const std::string& classPath, const std::string& methodName, VoidHandler handler) {
    // The wrapper answers "" for the void handler. The lock is taken in setStringHandler(); taking
    // it here too would deadlock, as the mutex is not recursive.
    setStringHandler(classPath, methodName, [handler = std::move(handler)](const HostCall& call) {
        handler(call);
        return std::string();
    });
}

void HostRegistry::setStringHandler(const std::string& classPath, const std::string& methodName,
                                    StringHandler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[{classPath, methodName}] = std::move(handler);
}

void HostRegistry::removeHandler(const std::string& classPath, const std::string& methodName) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.erase({classPath, methodName});
}

void HostRegistry::setObserver(Observer observer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

void HostRegistry::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.clear();
    m_reported.clear();
    m_observer = nullptr;
}

std::string HostRegistry::call(const HostCall& call) {
    // Copies keep the functions alive while they run, even if one removes itself or another thread
    // calls clear(). A handler removed after the lookup can still finish this call.
    Observer observer;
    StringHandler handler;
    bool firstMiss = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        observer = m_observer;
        Key key{call.classPath, call.methodName};
        const auto found = m_handlers.find(key);
        if (found != m_handlers.end()) {
            handler = found->second;
        } else {
            // insert() reports true only for a new key. The signature is not part of the key, so
            // overloads of one method share a single log line.
            firstMiss = m_reported.insert(std::move(key)).second;
        }
    }
    if (firstMiss) {
        log("host: nothing handles %s.%s%s", call.classPath.c_str(), call.methodName.c_str(), call.signature.c_str());
    }
    if (observer) {
        observer(call);
    }
    return handler ? handler(call) : std::string();
}

}  // namespace eng
