// A real round trip through the JNI layer: an embedded JVM loads the test library from a class loader of its own
// (as a device loads an app), and Java classes of the test stand in for the host.
//
// The VM runs with -Xcheck:jni, and this file checks for exceptions after each of its own calls into the VM, so any
// warning the VM prints comes from the engine's side: a test fails on such a warning.
#include <gtest/gtest.h>

#include <jni.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* HOST = "org/ponycare/jnitest/TestHost";
constexpr const char* THREE_STRINGS_VOID = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class JavaVmTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&s_env), &args), JNI_OK);

        // The test classes live only in this loader; like a device's app loader, it is the context loader of the
        // thread that loads the library.
        jobject loader = newJarClassLoader(PONY_JNI_TEST_JAR);
        jclass threadClass = s_env->FindClass("java/lang/Thread");
        jobject thread = s_env->CallStaticObjectMethod(
            threadClass, staticMethod(threadClass, "currentThread", "()Ljava/lang/Thread;"));
        settle();
        s_env->CallVoidMethod(thread, method(threadClass, "setContextClassLoader", "(Ljava/lang/ClassLoader;)V"),
                              loader);
        settle();
        s_natives = loadClass(loader, "org.ponycare.jnitest.NativeCalls");
        s_host = loadClass(loader, "org.ponycare.jnitest.TestHost");
        s_scenarios = loadClass(loader, "org.ponycare.jnitest.Scenarios");

        ::testing::internal::CaptureStdout();
        s_env->CallStaticVoidMethod(s_scenarios, staticMethod(s_scenarios, "loadLibrary", "(Ljava/lang/String;)V"),
                                    jstr(PONY_JNI_TEST_LIBRARY));
        settle();
        s_loadOutput = ::testing::internal::GetCapturedStdout();
        std::fputs(s_loadOutput.c_str(), stdout);
    }

    void SetUp() override {
        ASSERT_NE(s_natives, nullptr);
        ASSERT_EQ(s_env->PushLocalFrame(64), JNI_OK);
        ::testing::internal::CaptureStdout();
    }

    void TearDown() override {
        settle();
        s_env->PopLocalFrame(nullptr);
        const std::string output = ::testing::internal::GetCapturedStdout();
        std::fputs(output.c_str(), stdout);
        EXPECT_EQ(output.find("WARNING"), std::string::npos);
    }

    // Fails the test when a Java exception escaped the last call.
    static void settle() {
        if (s_env->ExceptionCheck()) {
            s_env->ExceptionDescribe();
            s_env->ExceptionClear();
            ADD_FAILURE() << "a Java exception escaped";
        }
    }

    static jmethodID staticMethod(jclass cls, const char* name, const char* signature) {
        jmethodID id = s_env->GetStaticMethodID(cls, name, signature);
        settle();
        return id;
    }

    static jmethodID method(jclass cls, const char* name, const char* signature) {
        jmethodID id = s_env->GetMethodID(cls, name, signature);
        settle();
        return id;
    }

    static jstring jstr(const char* text) {
        jstring value = s_env->NewStringUTF(text);
        settle();
        return value;
    }

    static jobject newJarClassLoader(const char* jarPath) {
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
        return s_env->NewGlobalRef(loader);
    }

    static jclass loadClass(jobject loader, const char* name) {
        jclass loaderClass = s_env->FindClass("java/lang/ClassLoader");
        jobject found = s_env->CallObjectMethod(
            loader, method(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"), jstr(name));
        settle();
        return static_cast<jclass>(s_env->NewGlobalRef(found));
    }

    static std::string toString(jobject value) {
        if (!value) {
            return "<null>";
        }
        const char* chars = s_env->GetStringUTFChars(static_cast<jstring>(value), nullptr);
        std::string result(chars);
        s_env->ReleaseStringUTFChars(static_cast<jstring>(value), chars);
        return result;
    }

    static std::string takeHostCalls() {
        jmethodID takeCalls = staticMethod(s_host, "takeCalls", "()Ljava/lang/String;");
        jobject calls = s_env->CallStaticObjectMethod(s_host, takeCalls);
        settle();
        return toString(calls);
    }

    // NativeCalls.<nativeMethod>(classPath, name, signature), or the same on a Java thread from Scenarios.
    static void callVoidVia(jclass owner, const char* via, const char* classPath, const char* name,
                            const char* signature) {
        s_env->CallStaticVoidMethod(owner, staticMethod(owner, via, THREE_STRINGS_VOID), jstr(classPath), jstr(name),
                                    jstr(signature));
        settle();
    }

    static void callVoid(const char* classPath, const char* name, const char* signature) {
        callVoidVia(s_natives, "callVoid", classPath, name, signature);
    }

    static std::string callString(const char* classPath, const char* name, const char* signature) {
        jobject answer = s_env->CallStaticObjectMethod(
            s_natives,
            staticMethod(s_natives, "callString",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
            jstr(classPath), jstr(name), jstr(signature));
        settle();
        return toString(answer);
    }

    static inline JNIEnv* s_env = nullptr;
    // What the VM printed while the library loaded (and its JNI_OnLoad ran).
    static inline std::string s_loadOutput;
    static inline jclass s_natives = nullptr;
    static inline jclass s_host = nullptr;
    static inline jclass s_scenarios = nullptr;
};

TEST_F(JavaVmTest, LoadingTheLibraryStoresTheVmWithoutJniWarnings) {
    EXPECT_EQ(s_loadOutput.find("WARNING"), std::string::npos);
    const jboolean stored = s_env->CallStaticBooleanMethod(s_natives, staticMethod(s_natives, "vmStored", "()Z"));
    settle();
    EXPECT_TRUE(stored);
}

TEST_F(JavaVmTest, VoidCallsReachTheHostWithTheirArguments) {
    callVoid(HOST, "ping", "()V");
    EXPECT_EQ(takeHostCalls(), "ping");

    s_env->CallStaticVoidMethod(s_natives, staticMethod(s_natives, "greetFromNative", "()V"));
    settle();
    EXPECT_EQ(takeHostCalls(), "greet Pony 3 0.5 true 2.25");
}

TEST_F(JavaVmTest, StringCallsBringTheHostsAnswerBack) {
    EXPECT_EQ(callString(HOST, "hostName", "()Ljava/lang/String;"), "java host");
    EXPECT_EQ(callString(HOST, "nothing", "()Ljava/lang/String;"), "");

    jobject echoed = s_env->CallStaticObjectMethod(
        s_natives, staticMethod(s_natives, "echoFromNative", "(Ljava/lang/String;)Ljava/lang/String;"), jstr("Pöny"));
    settle();
    EXPECT_EQ(toString(echoed), "Pöny!");
    EXPECT_EQ(takeHostCalls(), "hostName;nothing;echo");
}

TEST_F(JavaVmTest, MissingClassesMethodsAndThrowingMethodsAreSilent) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {"org/ponycare/jnitest/NoSuchHost", "ping", "()V"},
        {HOST, "noSuchMethod", "()V"},
        {HOST, "ping", "(I)V"},
        {"", "ping", "()V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.method + c.signature);
        callVoid(c.classPath, c.method, c.signature);
        EXPECT_EQ(callString(c.classPath, c.method, "()Ljava/lang/String;"), "");
        EXPECT_EQ(takeHostCalls(), "");
    }

    callVoid(HOST, "refuse", "()V");
    EXPECT_EQ(takeHostCalls(), "refuse");

    callVoid(HOST, "ping", "()V");
    EXPECT_EQ(takeHostCalls(), "ping");
}

TEST_F(JavaVmTest, CallsWorkFromJavaThreadsAndFromNativeThreads) {
    callVoidVia(s_scenarios, "callVoidOnJavaThread", HOST, "ping", "()V");
    EXPECT_EQ(takeHostCalls(), "ping");

    // A native thread's own lookups see only the system's classes; the loader kept at load time finds the host.
    const jboolean plainFound = s_env->CallStaticBooleanMethod(
        s_natives, staticMethod(s_natives, "plainFindClassOnNativeThread", "(Ljava/lang/String;)Z"), jstr(HOST));
    settle();
    EXPECT_FALSE(plainFound);
    callVoidVia(s_natives, "callVoidOnNativeThread", HOST, "ping", "()V");
    callVoidVia(s_natives, "callVoidOnNativeThread", HOST, "ping", "()V");
    EXPECT_EQ(takeHostCalls(), "ping;ping");
}

}  // namespace
