/*
 * Starts a Java VM inside the test process and wraps the JNI calls that tests need, recording a
 * test failure whenever a call leaves a Java exception behind. startVm comes first, since it fills
 * the shared s_env that the other helpers use; that pointer belongs to the thread that started the
 * VM. Around each test, SetUp and TearDown open and close a frame of local references and capture
 * standard output, where the VM's JNI warnings are looked for.
 */
#include "tests/support/EmbeddedJvm.h"

#include <cstdio>

namespace eng::test {

jobject EmbeddedJvm::startVm(const char* jarPath) {
    JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 1;
    args.options = options;
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&s_env), &args) != JNI_OK) {
        ADD_FAILURE() << "the JVM did not start";
        return nullptr;
    }

    jobject loader = newJarClassLoader(jarPath);
    jclass threadClass = s_env->FindClass("java/lang/Thread");
    jobject thread =
        s_env->CallStaticObjectMethod(threadClass, staticMethod(threadClass, "currentThread", "()Ljava/lang/Thread;"));
    settle();
    // Code that looks classes up through the thread's context loader can now find those in the
    // jar.
    s_env->CallVoidMethod(thread, method(threadClass, "setContextClassLoader", "(Ljava/lang/ClassLoader;)V"), loader);
    settle();
    return loader;
}

// GoogleTest allows one capture of standard output at a time, so this cannot be called between
// SetUp and TearDown, which hold their own.
std::string EmbeddedJvm::loadLibrary(jclass owner, const char* libraryPath) {
    ::testing::internal::CaptureStdout();
    s_env->CallStaticVoidMethod(owner, staticMethod(owner, "loadLibrary", "(Ljava/lang/String;)V"), jstr(libraryPath));
    settle();
    std::string output = ::testing::internal::GetCapturedStdout();
    std::fputs(output.c_str(), stdout);
    return output;
}

void EmbeddedJvm::SetUp() {
    // Makes room for at least 64 local references, which are freed together in TearDown, so a test
    // need not delete its own.
    ASSERT_EQ(s_env->PushLocalFrame(64), JNI_OK);
    ::testing::internal::CaptureStdout();
}

void EmbeddedJvm::TearDown() {
    settle();
    // The null argument carries no reference out of the frame; anything needed by a later test
    // must be a global reference.
    s_env->PopLocalFrame(nullptr);
    const std::string output = ::testing::internal::GetCapturedStdout();
    // The captured text is printed again before it is judged, so a failing test still shows the
    // warning.
    std::fputs(output.c_str(), stdout);
    EXPECT_EQ(output.find("WARNING"), std::string::npos);
}

// The exception has to be cleared as well as reported, because most JNI functions must not be
// called while one is pending. Describing comes first, while there is still something to print.
void EmbeddedJvm::settle() {
    if (s_env->ExceptionCheck()) {
        s_env->ExceptionDescribe();
        s_env->ExceptionClear();
        ADD_FAILURE() << "a Java exception escaped";
    }
}

// A name or signature that does not match raises NoSuchMethodError and gives a null id; settle
// turns that into a test failure.
jmethodID EmbeddedJvm::staticMethod(jclass cls, const char* name, const char* signature) {
    jmethodID id = s_env->GetStaticMethodID(cls, name, signature);
    settle();
    return id;
}

jmethodID EmbeddedJvm::method(jclass cls, const char* name, const char* signature) {
    jmethodID id = s_env->GetMethodID(cls, name, signature);
    settle();
    return id;
}

jstring EmbeddedJvm::jstr(const char* text) {
    jstring value = s_env->NewStringUTF(text);
    settle();
    return value;
}

// Goes from File to URI to URL, then to an array of one URL for the URLClassLoader constructor.
// The step through URI escapes characters that a URL cannot hold: a space in the path becomes %20.
jobject EmbeddedJvm::newJarClassLoader(const char* jarPath) {
    jclass fileClass = s_env->FindClass("java/io/File");
    jobject file = s_env->NewObject(fileClass, method(fileClass, "<init>", "(Ljava/lang/String;)V"), jstr(jarPath));
    settle();
    jobject uri = s_env->CallObjectMethod(file, method(fileClass, "toURI", "()Ljava/net/URI;"));
    settle();
    jclass uriClass = s_env->FindClass("java/net/URI");
    jobject url = s_env->CallObjectMethod(uri, method(uriClass, "toURL", "()Ljava/net/URL;"));
    settle();
    jobjectArray urls = s_env->NewObjectArray(1, s_env->FindClass("java/net/URL"), url);
    settle();
    jclass loaderClass = s_env->FindClass("java/net/URLClassLoader");
    jobject loader = s_env->NewObject(loaderClass, method(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
    settle();
    // A global reference, so the loader outlives any local frame.
    return s_env->NewGlobalRef(loader);
}

// ClassLoader.loadClass wants dots in the name, as in java.lang.String, where FindClass wants
// slashes. When the class is missing the failure is recorded and the result is null.
jclass EmbeddedJvm::loadClass(jobject loader, const char* name) {
    jclass loaderClass = s_env->FindClass("java/lang/ClassLoader");
    jobject found = s_env->CallObjectMethod(
        loader, method(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"), jstr(name));
    settle();
    return static_cast<jclass>(s_env->NewGlobalRef(found));
}

// The object must be a java.lang.String, as the cast is not checked. The text is copied before the
// release, after which the characters may no longer be read.
std::string EmbeddedJvm::toString(jobject value) {
    if (!value) {
        return "<null>";
    }
    const char* chars = s_env->GetStringUTFChars(static_cast<jstring>(value), nullptr);
    std::string result(chars);
    s_env->ReleaseStringUTFChars(static_cast<jstring>(value), chars);
    return result;
}

}  // namespace eng::test
