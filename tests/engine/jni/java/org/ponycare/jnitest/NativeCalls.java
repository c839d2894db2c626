package org.ponycare.jnitest;

// The test library's native side: each method asks the engine's JNI layer to call back into Java.
public final class NativeCalls {
    private NativeCalls() {}

    public static native boolean vmStored();

    public static native void callVoid(String classPath, String method, String signature);

    public static native String callString(String classPath, String method, String signature);

    // TestHost.greet("Pony", 3, 0.5f, true, 2.25), arguments converted by the engine.
    public static native void greetFromNative();

    public static native String echoFromNative(String text);

    // callVoid from a thread the native side starts and the VM has never seen.
    public static native void callVoidOnNativeThread(String classPath, String method, String signature);

    // Whether a bare FindClass on such a thread sees the class (it should not: only the system's classes).
    public static native boolean plainFindClassOnNativeThread(String classPath);
}
