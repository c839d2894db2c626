package org.ponycare.jnitest;

import java.util.ArrayList;
import java.util.List;

// Stands in for the game's host activity: every static method the native side calls leaves a line here.
public final class TestHost {
    private static final List<String> calls = new ArrayList<>();

    private TestHost() {}

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static void ping() {
        record("ping");
    }

    public static void greet(String name, int count, float ratio, boolean flag, double precise) {
        record("greet " + name + " " + count + " " + ratio + " " + flag + " " + precise);
    }

    public static String hostName() {
        record("hostName");
        return "java host";
    }

    public static String echo(String text) {
        record("echo");
        return text + "!";
    }

    public static String nothing() {
        record("nothing");
        return null;
    }

    public static void refuse() {
        record("refuse");
        throw new IllegalStateException("the host refuses");
    }

    // The calls so far, joined with ';', and a fresh start.
    public static synchronized String takeCalls() {
        String joined = String.join(";", calls);
        calls.clear();
        return joined;
    }
}
