package org.ponycare.jnitest;

// What the C++ test cannot do alone: load the library the way a host does, and start Java threads.
public final class Scenarios {
    private Scenarios() {}

    public static void loadLibrary(String path) {
        System.load(path);
    }

    public static void callVoidOnJavaThread(String classPath, String method, String signature)
            throws InterruptedException {
        Thread thread = new Thread(() -> NativeCalls.callVoid(classPath, method, signature), "host-worker");
        thread.start();
        thread.join();
    }
}
