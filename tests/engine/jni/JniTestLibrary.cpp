// The native half of the JVM round trip: a shared library that Java loads, built on the engine's JNI layer.
#include "engine/platform/jni/JniHelper.h"

#include <jni.h>

#include <string>
#include <thread>

namespace {

// Class paths use slashes here, the form JNI lookups take, not the dots of Java source.
constexpr const char* HOST = "org/ponycare/jnitest/TestHost";

// Must be given the env of the calling thread, since both the env and the jstring belong to it.
std::string text(JNIEnv* env, jstring value) {
    return eng::JniHelper::toString(env, value);
}

}  // namespace

extern "C" {

// Java finds these functions by name: Java_, then package, class and method joined by underscores,
// with extern "C" keeping the name as written. Renaming one side alone breaks the link when Java
// calls it.
JNIEXPORT jboolean JNICALL Java_org_ponycare_jnitest_NativeCalls_vmStored(JNIEnv*, jclass) {
    return eng::JniHelper::getJavaVM() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_ponycare_jnitest_NativeCalls_callVoid(JNIEnv* env, jclass, jstring classPath,
                                                                      jstring method, jstring signature) {
    // No arguments are passed on, whatever the signature says, so a signature with parameters
    // suits only lookups that are expected to fail.
    eng::JniHelper::callStaticVoidMethod(text(env, classPath), text(env, method), text(env, signature));
}

JNIEXPORT jstring JNICALL Java_org_ponycare_jnitest_NativeCalls_callString(JNIEnv* env, jclass, jstring classPath,
                                                                           jstring method, jstring signature) {
    const std::string answer =
        eng::JniHelper::callStaticStringMethod(text(env, classPath), text(env, method), text(env, signature));
    return env->NewStringUTF(answer.c_str());
}

JNIEXPORT void JNICALL Java_org_ponycare_jnitest_NativeCalls_greetFromNative(JNIEnv*, jclass) {
    // The values must match the signature in order and type: String, int (I), float (F), boolean
    // (Z), double (D).
    eng::JniHelper::callStaticVoidMethod(HOST, "greet", "(Ljava/lang/String;IFZD)V", "Pony", 3, 0.5f, true, 2.25);
}

JNIEXPORT jstring JNICALL Java_org_ponycare_jnitest_NativeCalls_echoFromNative(JNIEnv* env, jclass, jstring value) {
    const char* signature = "(Ljava/lang/String;)Ljava/lang/String;";
    const std::string answer = eng::JniHelper::callStaticStringMethod(HOST, "echo", signature, text(env, value));
    return env->NewStringUTF(answer.c_str());
}

JNIEXPORT void JNICALL Java_org_ponycare_jnitest_NativeCalls_callVoidOnNativeThread(JNIEnv* env, jclass,
                                                                                    jstring classPath, jstring method,
                                                                                    jstring signature) {
    // Converted before the thread starts, because env and the jstring references are valid on the
    // calling thread alone. The join keeps these strings alive for as long as the lambda refers to
    // them.
    const std::string path = text(env, classPath);
    const std::string name = text(env, method);
    const std::string sig = text(env, signature);
    std::thread([&] { eng::JniHelper::callStaticVoidMethod(path, name, sig); }).join();
}

JNIEXPORT jboolean JNICALL Java_org_ponycare_jnitest_NativeCalls_plainFindClassOnNativeThread(JNIEnv* env, jclass,
                                                                                              jstring classPath) {
    const std::string path = text(env, classPath);
    bool found = false;
    std::thread([&] {
        JNIEnv* threadEnv = eng::JniHelper::getEnv();
        // On a native thread there is no Java caller whose class loader could be used, so
        // FindClass falls back to the system loader.
        jclass cls = threadEnv->FindClass(path.c_str());
        if (threadEnv->ExceptionCheck()) {
            // A failed lookup leaves an exception pending, and most JNI calls are not allowed
            // until it is cleared.
            threadEnv->ExceptionClear();
        }
        found = cls != nullptr;
        if (cls) {
            // No Java frame returns here to release local references, so this one is dropped by
            // hand.
            threadEnv->DeleteLocalRef(cls);
        }
    }).join();
    return found ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
