/*
 * Bridges C++ to static Java methods, with HostRegistry as the fallback. setJavaVM stores the VM
 * and caches a class loader; from then on getEnv gives each calling thread its environment,
 * attaching the thread if the VM does not know it. callStatic ties the parts together: it gets the
 * environment, finds the class through the cached loader, looks up the method, turns the arguments
 * into jvalues, makes the call and clears what Java threw. Without an environment it hands the
 * same HostCall to HostRegistry.
 */
#include "engine/platform/jni/JniHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/jni/HostRegistry.h"

#include <algorithm>
#include <atomic>

namespace eng {

namespace {

// Atomic because getEnv may read it on one thread while setJavaVM stores it on another.
std::atomic<JavaVM*> s_vm{nullptr};
// The app's class loader and its loadClass, global for the process once setJavaVM has run.
jobject s_classLoader = nullptr;
jmethodID s_loadClass = nullptr;

// Detaches, when its thread ends, a thread that getEnv attached, so the VM does not wait for it at shutdown.
struct ThreadDetacher {
    // Stays null on a thread that was already attached when getEnv ran, so threads that belong to
    // Java are not detached from here.
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local ThreadDetacher s_threadDetacher;

// Tells whether an exception was pending and leaves none behind. Most JNI functions must not be
// called while one is pending, so this runs before the next lookup or call.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// The context class loader of the calling thread: the app's own on a device's main thread (the one that loads the
// library); the system class loader when the thread has none.
jobject currentClassLoader(JNIEnv* env) {
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID currentThread = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getLoader = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jobject thread = env->CallStaticObjectMethod(threadClass, currentThread);
    // The loader is asked for only if currentThread did not throw; the check also clears the
    // exception before anything else is called.
    jobject loader = clearException(env) ? nullptr : env->CallObjectMethod(thread, getLoader);
    if (clearException(env)) {
        loader = nullptr;
    }
    env->DeleteLocalRef(thread);
    env->DeleteLocalRef(threadClass);
    if (!loader) {
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        jmethodID getSystem = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
        loader = env->CallStaticObjectMethod(loaderClass, getSystem);
        if (clearException(env)) {
            loader = nullptr;
        }
        env->DeleteLocalRef(loaderClass);
    }
    return loader;
}

jvalue toJvalue(JNIEnv* env, const HostValue& value, std::vector<jobject>& locals) {
    jvalue out{};
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                out.z = v ? JNI_TRUE : JNI_FALSE;
            } else if constexpr (std::is_same_v<T, int>) {
                out.i = v;
            } else if constexpr (std::is_same_v<T, float>) {
                out.f = v;
            } else if constexpr (std::is_same_v<T, double>) {
                out.d = v;
            } else {
                out.l = env->NewStringUTF(v.c_str());
                locals.push_back(out.l);
            }
        },
        value);
    return out;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    // Stored first, because getEnv on the next line reads it.
    s_vm = vm;
    JNIEnv* env = getEnv();
    if (!env) {
        return;
    }
    if (s_classLoader) {
        env->DeleteGlobalRef(s_classLoader);
    }
    jobject loader = currentClassLoader(env);
    // A local reference is valid only on its own thread and until the native call returns, so the
    // loader needs a global one. The method ID below is not a reference and is kept as it is.
    s_classLoader = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    s_loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    clearException(env);
}

JavaVM* JniHelper::getJavaVM() {
    return s_vm;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = s_vm;
    if (!vm) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) {
        return env;
    }
    if (state != JNI_EDETACHED) {
        return nullptr;
    }
    // The NDK's jni.h declares the first parameter JNIEnv**, the JDK's void**.
#ifdef __ANDROID__
    const jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
    const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (attached != JNI_OK) {
        return nullptr;
    }
    // Reached only when the attach was made here, which makes this thread's detacher responsible
    // for undoing it.
    s_threadDetacher.vm = vm;
    return env;
}

jclass JniHelper::findClass(const std::string& classPath) {
    JNIEnv* env = getEnv();
    if (!env) {
        return nullptr;
    }
    if (s_classLoader && s_loadClass) {
        std::string dotted = classPath;
        // loadClass wants dots where JNI's FindClass wants slashes: "com/example/Host" becomes
        // "com.example.Host". The slashed original is kept for the fallback below.
        std::replace(dotted.begin(), dotted.end(), '/', '.');
        jstring name = env->NewStringUTF(dotted.c_str());
        auto found = static_cast<jclass>(env->CallObjectMethod(s_classLoader, s_loadClass, name));
        env->DeleteLocalRef(name);
        // The exception check comes first so that it runs even when found is null; a
        // ClassNotFoundException left pending would break the FindClass below.
        if (!clearException(env) && found) {
            return found;
        }
    }
    // A class the cached loader cannot see may still belong to the loader of the Java code calling us.
    jclass found = env->FindClass(classPath.c_str());
    return clearException(env) ? nullptr : found;
}

std::string JniHelper::toString(JNIEnv* env, jstring text) {
    if (!env || !text) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return {};
    }
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

std::string JniHelper::callStatic(const HostCall& call, bool returnsString) {
    JNIEnv* env = getEnv();
    if (!env) {
        return HostRegistry::getInstance().call(call);
    }
    jclass classId = findClass(call.classPath);
    if (!classId) {
        return {};
    }
    // A missing method leaves a NoSuchMethodError pending, which has to be cleared before
    // returning to the caller.
    jmethodID method = env->GetStaticMethodID(classId, call.methodName.c_str(), call.signature.c_str());
    if (clearException(env) || !method) {
        env->DeleteLocalRef(classId);
        return {};
    }
    std::vector<jobject> locals;
    std::vector<jvalue> args;
    for (const HostValue& value : call.args) {
        args.push_back(toJvalue(env, value, locals));
    }
    std::string result;
    if (returnsString) {
        auto text = static_cast<jstring>(env->CallStaticObjectMethodA(classId, method, args.data()));
        // Only looks at the exception without clearing it, so that the check after both branches
        // still sees it and logs it. After a throw the returned reference means nothing and the
        // result stays empty.
        if (!env->ExceptionCheck()) {
            result = toString(env, text);
        }
        if (text) {
            env->DeleteLocalRef(text);
        }
    } else {
        env->CallStaticVoidMethodA(classId, method, args.data());
    }
    if (clearException(env)) {
        log("jni: %s.%s threw; its exception was cleared", call.classPath.c_str(), call.methodName.c_str());
    }
    // On a thread attached from native code no Java frame returns to free local references, so
    // they would pile up until the thread detaches.
    for (jobject local : locals) {
        env->DeleteLocalRef(local);
    }
    env->DeleteLocalRef(classId);
    return result;
}

}  // namespace eng

// The entry a Java host runs when it loads the library: keep the VM for every later call.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    eng::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
