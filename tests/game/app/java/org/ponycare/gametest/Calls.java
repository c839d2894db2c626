package org.ponycare.gametest;

import java.util.ArrayList;
import java.util.List;

// The requests the host and SDK stand-ins received, in the order they came.
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    private Calls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    // The calls so far, joined with ';', and a fresh start.
    public static synchronized String take() {
        String joined = String.join(";", calls);
        calls.clear();
        return joined;
    }
}
