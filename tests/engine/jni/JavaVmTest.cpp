// A real round trip through the JNI layer: an embedded JVM loads the test library from a class loader of its own
// (as a device loads an app), and Java classes of the test stand in for the host.
//
// The VM runs with -Xcheck:jni, and the fixture checks for exceptions after each of its own calls into the VM, so any
// warning the VM prints comes from the engine's side: a test fails on such a warning.
#include <gtest/gtest.h>

#include <jni.h>

#include <string>

#include "tests/support/EmbeddedJvm.h"

namespace {

constexpr const char* HOST = "org/ponycare/jnitest/TestHost";
constexpr const char* THREE_STRINGS_VOID = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class JavaVmTest : public eng::test::EmbeddedJvm {
protected:
    static void SetUpTestSuite() {
        jobject loader = startVm(PONY_JNI_TEST_JAR);
        ASSERT_NE(loader, nullptr);
        s_natives = loadClass(loader, "org.ponycare.jnitest.NativeCalls");
        s_host = loadClass(loader, "org.ponycare.jnitest.TestHost");
        s_scenarios = loadClass(loader, "org.ponycare.jnitest.Scenarios");
        s_loadOutput = loadLibrary(s_scenarios, PONY_JNI_TEST_LIBRARY);
    }

    void SetUp() override {
        ASSERT_NE(s_natives, nullptr);
        EmbeddedJvm::SetUp();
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
