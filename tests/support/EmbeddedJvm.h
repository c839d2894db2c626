#pragma once

#include <gtest/gtest.h>

#include <jni.h>

#include <string>

namespace eng::test {

// A base for test suites that run against a JVM embedded in the test process, started with -Xcheck:jni.
//
// Every helper checks for an exception after its own call into the VM, so any warning the VM prints comes from the
// code under test: each test captures what is printed while it runs and fails on a warning.
class EmbeddedJvm : public ::testing::Test {
protected:
    // Starts the VM and makes a class loader of the jar the context loader of this thread, as a device's app loader
    // is for the thread that loads the app's library. Returns the loader (a global reference), or nullptr with a
    // failure recorded when the VM does not start.
    static jobject startVm(const char* jarPath);

    // Calls `owner.loadLibrary(String)` with the library's path; returns what the VM printed meanwhile (and prints it).
    static std::string loadLibrary(jclass owner, const char* libraryPath);

    // Each test runs in a local frame of its own, with what it prints captured.
    void SetUp() override;
    void TearDown() override;

    // Fails the test when a Java exception escaped the last call.
    static void settle();
    static jmethodID staticMethod(jclass cls, const char* name, const char* signature);
    static jmethodID method(jclass cls, const char* name, const char* signature);
    static jstring jstr(const char* text);
    static jobject newJarClassLoader(const char* jarPath);
    static jclass loadClass(jobject loader, const char* name);
    // The text of a Java string, "<null>" for none.
    static std::string toString(jobject value);

    static inline JNIEnv* s_env = nullptr;
};

}  // namespace eng::test
