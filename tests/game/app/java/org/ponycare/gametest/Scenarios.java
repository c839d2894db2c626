package org.ponycare.gametest;

// Loads the game library the way a host does.
public final class Scenarios {
    private Scenarios() {}

    public static void loadLibrary(String path) {
        System.load(path);
    }
}
