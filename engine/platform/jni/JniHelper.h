#pragma once

#include "engine/platform/jni/HostCall.h"

#include <jni.h>

#include <string>

namespace eng {

// The game's way to its Java host. On a device the library's JNI_OnLoad stores the VM, and static Java methods are
// called by class path, name and signature from any thread (a thread the VM does not know is attached on first use
// and detached when it ends). A missing class or method is silent: the pending exception is cleared and nothing
// happens. Without a VM (a desktop, the tests) the same calls go to HostRegistry.
//
// Arguments may be bool, int, float, double and strings; they must match the signature, as in JNI itself.
class JniHelper final {
public:
    JniHelper() = delete;

    // JNI_OnLoad calls this; a host that creates the VM itself may too. Also keeps the calling thread's class loader,
    // so that app classes can be found from native threads, whose own lookups see only the system's classes.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; nullptr without a VM.
    static JNIEnv* getEnv();
    // A local reference to the class ("com/example/Host"), or nullptr (exception cleared) when it is missing.
    static jclass findClass(const std::string& classPath);
    // UTF-8 text of a Java string; "" for null.
    static std::string toString(JNIEnv* env, jstring text);

    template <class... Args>
    static void callStaticVoidMethod(const std::string& classPath, const std::string& methodName,
                                     const std::string& signature, const Args&... args) {
        callStatic({classPath, methodName, signature, {HostValue(args)...}}, false);
    }

    // The method's answer; "" when it returns null, is missing, or throws.
    template <class... Args>
    static std::string callStaticStringMethod(const std::string& classPath, const std::string& methodName,
                                              const std::string& signature, const Args&... args) {
        return callStatic({classPath, methodName, signature, {HostValue(args)...}}, true);
    }

private:
    static std::string callStatic(const HostCall& call, bool returnsString);
};

}  // namespace eng
